// SPDX-License-Identifier: GPL-3.0-or-later

// Files the program writes outside the settings store (custom-conversion
// exports, sheets, the sheet's recovery copy and its exports), written whole
// or not at all, and the stamp that tells whether a file changed since it
// was read or written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Into a fresh file next to the target, synced, then renamed over it, and
// the folder synced: a failure at any point (a kill, a power cut) leaves the
// old file (or none) and never a partial one. False, with the reason naming
// the file in error, when it could not be done.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& error);

// Size, modification time and inode: a rename over the file (another editor's
// save) changes the inode even when size and time happen to match.
struct FileStamp {
    std::int64_t size = -1;
    std::int64_t mtimeNs = -1;
    std::uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};
// Nothing when the file cannot be looked at (missing, no permission).
std::optional<FileStamp> StampOf(const std::filesystem::path& file);
