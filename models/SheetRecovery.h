// SPDX-License-Identifier: GPL-3.0-or-later

// The recovery copy of the sheet being typed: what it holds, how it is
// written to and read from its one file in the user's data folder, and when
// it is due. It is what makes a crash, a kill or a power cut lose at most the
// last second of typing, and what the next start reopens.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "models/AtomicFile.h"

struct SheetRecovery {
    std::string text;            // the sheet's lines as the editor holds them
    std::filesystem::path file;  // the file it was opened from or saved as; empty: none
    bool modified = false;       // it differs from that file (or there is none)
    // Of the file when it was last read or written, for the question whether
    // another program changed it since.
    std::optional<FileStamp> stamp;
    // The program wrote this copy as it ended in order; false after a crash
    // or a kill.
    bool orderlyEnd = false;
};

// $XDG_DATA_HOME/Vardimo, or ~/.local/share/Vardimo when it is unset.
std::filesystem::path DefaultRecoveryFolder();
// The file in a recovery folder.
std::filesystem::path RecoveryFile(const std::filesystem::path& folder);

// A header of "name=value" lines, an empty line, then the text as it is.
std::string EncodeRecovery(const SheetRecovery& recovery);
// Nothing when the bytes are not such a copy (another program's file, a
// later format): the caller then starts with an empty sheet and leaves the
// file alone until the next write.
std::optional<SheetRecovery> DecodeRecovery(std::string_view bytes);

// When the copy is due while the user types. An edit is written at the latest
// kMaxDelay after it was made (a steady typist's copies go out about once a
// second), and kIdleDelay after the last key when typing stops.
class RecoveryClock {
  public:
    using Clock = std::chrono::steady_clock;
    // Under a second, so that the copy's own write (an fsync) and a late timer
    // still keep every edit older than a second.
    static constexpr std::chrono::milliseconds kMaxDelay{850};
    static constexpr std::chrono::milliseconds kIdleDelay{300};

    void Edited(Clock::time_point now);
    void Written();
    bool Pending() const { return firstUnwritten_.has_value(); }
    // How long from now until the copy is due: zero when it is due now;
    // nothing when every edit is written.
    std::optional<std::chrono::milliseconds> DueIn(Clock::time_point now) const;

  private:
    std::optional<Clock::time_point> firstUnwritten_;
    Clock::time_point lastEdit_;
};
