// SPDX-License-Identifier: GPL-3.0-or-later

// Sheet files: a UTF-8 text of the lines only, answers never written into
// it. Reading refuses anything that is no such text before a line is kept,
// so that a sheet opened by mistake (a picture, a document in another
// encoding) is named as what it is, not shown as rubbish.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/TerminalText.h"
#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "sheet/Worksheet.h"

namespace sheet {

namespace {

SheetFileResult Refused(const std::string& name, std::string why, std::size_t line = 0) {
    SheetFileResult r;
    r.reason =
        line != 0 ? Tr("%1, line %2: %3", name, std::to_string(line), why) : name + ": " + why;
    r.line = line;
    return r;
}

// A control byte but tab and the line ends: no text file holds one.
bool IsBinaryByte(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f;
}

}  // namespace

SheetFileResult ReadSheetText(std::string_view text, const std::string& name) {
    if (text.size() > kMaxSheetFileSize)
        return Refused(
            name, Tr("larger than %1 MiB; not a sheet", std::to_string(kMaxSheetFileSize >> 20)));
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);  // a byte order mark some editors write
    // A binary file is named as one even where an earlier line is no UTF-8
    // either (a picture's signature).
    const auto binary = std::find_if(text.begin(), text.end(), [](char c) {
        return IsBinaryByte(static_cast<unsigned char>(c));
    });
    if (binary != text.end()) {
        const auto before = text.substr(0, static_cast<std::size_t>(binary - text.begin()));
        return Refused(
            name, Tr("a binary file (a control byte in it), not a sheet"),
            static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1);
    }
    SheetFileResult r;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        ++number;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!IsUtf8(line))
            return Refused(name, Tr("not UTF-8 text"), number);
        if (line.size() > kMaxSheetLineLength)
            return Refused(name, Tr("longer than %1 bytes", std::to_string(kMaxSheetLineLength)),
                           number);
        r.lines.emplace_back(line);
    }
    r.ok = true;
    return r;
}

SheetFileResult ReadSheetFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Refused(path, std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Refused(path, Tr("not a file"));
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxSheetFileSize) {
        ::close(fd);
        return Refused(
            path, Tr("larger than %1 MiB; not a sheet", std::to_string(kMaxSheetFileSize >> 20)));
    }
    std::string text;
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // The file may grow while it is read: what fstat saw is read, and a byte
    // more tells whether there is more than the limit.
    while (true) {
        if (got == text.size())
            text.resize(std::min(text.size() + 65536, kMaxSheetFileSize + 1));
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Refused(path, std::strerror(error));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
        if (got > kMaxSheetFileSize)
            break;
    }
    ::close(fd);
    text.resize(got);
    return ReadSheetText(text, path);
}

namespace {

std::string Padded(std::string_view text, std::size_t width) {
    std::string out(text);
    const std::size_t shown = CharacterCount(text);
    if (shown < width)
        out.append(width - shown, ' ');
    return out;
}

// A CSV field, quoted; one that a spreadsheet would take for a formula is
// written after a ' so that opening the file runs nothing.
void AppendCsvField(std::string& out, std::string_view field) {
    out += '"';
    if (!field.empty() &&
        std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos)
        out += '\'';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string SheetAsText(const Worksheet& sheet) {
    // Answers stand in one column after the widest line, up to a point.
    constexpr std::size_t kWidest = 40;
    std::size_t width = 0;
    for (std::size_t i = 0; i < sheet.LineCount(); ++i) {
        const LineAnswer& a = sheet.Answer(i);
        if (a.kind != LineAnswer::Kind::Empty && a.kind != LineAnswer::Kind::Comment)
            width = std::max(width, std::min(kWidest, CharacterCount(sheet.Line(i))));
    }
    std::string out;
    for (std::size_t i = 0; i < sheet.LineCount(); ++i) {
        const LineAnswer& a = sheet.Answer(i);
        switch (a.kind) {
            case LineAnswer::Kind::Empty:
            case LineAnswer::Kind::Comment:
                out += sheet.Line(i);
                break;
            case LineAnswer::Kind::Answer:
            case LineAnswer::Kind::Definition:
                out += Padded(sheet.Line(i), width) + "  = " + a.answer;
                if (!a.note.empty())
                    out += "  (" + a.note + ")";
                break;
            case LineAnswer::Kind::Fault:
                out += Padded(sheet.Line(i), width) + "  ! " + a.reason;
                break;
        }
        out += '\n';
    }
    return out;
}

std::string SheetAsCsv(const Worksheet& sheet, char separator) {
    std::string out;
    const char* header[] = {"line", "text", "name", "answer", "reason", "note"};
    for (std::size_t i = 0; i < std::size(header); ++i) {
        if (i != 0)
            out += separator;
        AppendCsvField(out, header[i]);
    }
    out += "\r\n";
    for (std::size_t i = 0; i < sheet.LineCount(); ++i) {
        const LineAnswer& a = sheet.Answer(i);
        const std::string number = std::to_string(i + 1);
        const std::string_view fields[] = {number,   sheet.Line(i), a.name,
                                           a.answer, a.reason,      a.note};
        for (std::size_t f = 0; f < std::size(fields); ++f) {
            if (f != 0)
                out += separator;
            AppendCsvField(out, fields[f]);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace sheet
