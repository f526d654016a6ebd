// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/SheetRecovery.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

// Turns a recovery copy into bytes and back, and works out when the next copy is due.
// EncodeRecovery writes the magic line, the header lines, an empty line and the raw text;
// DecodeRecovery reads them back in that order. No file is touched here: the path functions only
// build names. RecoveryClock is told of edits and writes, and DueIn turns the two times it keeps
// into a wait.
constexpr std::string_view kMagic = "Vardimo worksheet recovery 1";

// A path may hold any byte but NUL; a line break in it would end its header
// line.
std::string EscapeLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Undoes EscapeLine. A backslash at the very end, or before any other character than the three
// written there, gives nothing, and DecodeRecovery then refuses the whole copy.
std::optional<std::string> UnescapeLine(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// The whole text must be the number: "12" reads, while "12x" stops before the end and fails, as
// does a value too large for Int.
template <class Int>
bool ReadInteger(std::string_view text, Int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Reads "size mtimeNs inode". Empty is how EncodeRecovery writes no stamp; a malformed one also
// reads as none, without failing the copy.
std::optional<FileStamp> ReadStamp(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    FileStamp stamp;
    const std::size_t a = text.find(' ');
    // Without a first space b is npos too, so one test below covers both. In "5 70 9" a is 1 and b
    // is 4, and the middle slice is "70".
    const std::size_t b = a == std::string_view::npos ? a : text.find(' ', a + 1);
    if (b == std::string_view::npos || !ReadInteger(text.substr(0, a), stamp.size) ||
        !ReadInteger(text.substr(a + 1, b - a - 1), stamp.mtimeNs) ||
        !ReadInteger(text.substr(b + 1), stamp.inode))
        return std::nullopt;
    return stamp;
}

}  // namespace

std::filesystem::path DefaultRecoveryFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG path is to be ignored, as the desktop's base directories say.
    if (xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "Vardimo";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the folder is then relative to the working directory.
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "Vardimo";
}

std::filesystem::path RecoveryFile(const std::filesystem::path& folder) {
    return folder / "worksheet-recovery.txt";
}

std::string EncodeRecovery(const SheetRecovery& recovery) {
    std::string out;
    out.reserve(recovery.text.size() + 256);
    out.append(kMagic).append("\n");
    out.append("file=").append(EscapeLine(recovery.file.string())).append("\n");
    out.append("modified=").append(recovery.modified ? "1" : "0").append("\n");
    out.append("stamp=");
    if (recovery.stamp) {
        out.append(std::to_string(recovery.stamp->size)).append(" ");
        out.append(std::to_string(recovery.stamp->mtimeNs)).append(" ");
        out.append(std::to_string(recovery.stamp->inode));
    }
    out.append("\n");
    out.append("orderly-end=").append(recovery.orderlyEnd ? "1" : "0").append("\n");
    out.append("\n");
    // The text goes last and unescaped: the decoder takes everything after the first empty line,
    // so it may hold line breaks and empty lines of its own.
    out.append(recovery.text);
    return out;
}

std::optional<SheetRecovery> DecodeRecovery(std::string_view bytes) {
    SheetRecovery recovery;
    bool first = true;
    while (true) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;  // the header never ended: not a copy of ours
        const std::string_view line = bytes.substr(0, end);
        // Dropped before the line is looked at, so that when the empty line ends the loop, bytes
        // holds just the text.
        bytes.remove_prefix(end + 1);
        if (first) {
            if (line != kMagic)
                return std::nullopt;
            first = false;
            continue;
        }
        if (line.empty())
            break;
        // The first "=" splits, so a path that holds one stays whole in the value.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = line.substr(0, eq);
        const std::string_view value = line.substr(eq + 1);
        if (name == "file") {
            std::optional<std::string> path = UnescapeLine(value);
            if (!path)
                return std::nullopt;
            recovery.file = *path;
        } else if (name == "modified") {
            recovery.modified = value == "1";
        } else if (name == "stamp") {
            recovery.stamp = ReadStamp(value);
        } else if (name == "orderly-end") {
            recovery.orderlyEnd = value == "1";
        }
        // A name this version does not know is left for a later one.
    }
    recovery.text = bytes;
    return recovery;
}

void RecoveryClock::Edited(Clock::time_point now) {
    // Set by the first edit since the last write only; later edits must not move it, or steady
    // typing would put the copy off for ever.
    if (!firstUnwritten_)
        firstUnwritten_ = now;
    lastEdit_ = now;
}

void RecoveryClock::Written() {
    firstUnwritten_.reset();
}

std::optional<std::chrono::milliseconds> RecoveryClock::DueIn(Clock::time_point now) const {
    if (!firstUnwritten_)
        return std::nullopt;
    // The earlier limit wins. One edit at 0 ms is due at 300; with another at 700 the idle limit
    // would be 1000, so the copy is due at 850.
    const Clock::time_point due = std::min(*firstUnwritten_ + kMaxDelay, lastEdit_ + kIdleDelay);
    if (due <= now)
        return std::chrono::milliseconds(0);
    // Rounded up: a timer that fires a little early finds the copy due.
    return std::chrono::ceil<std::chrono::milliseconds>(due - now);
}
