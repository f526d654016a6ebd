// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli sheet: a worksheet file answered line by line, as the
// window's Worksheet pane answers it.
#include <cstdio>
#include <string>
#include <vector>

#include "base/Translate.h"
#include "sheet/Worksheet.h"
#include "tools/cli/Cli.h"
#include "tools/cli/Phrases.h"

namespace {

// Answers a worksheet from a file or standard input and prints it as text or as one JSON object a
// line. The command sorts its arguments, reads and checks the text, and only then opens a session,
// whose catalogue and number preferences the worksheet is built with. Setting the lines gives the
// answers, which are then printed by index. The JSON helpers build each object in a string, so a
// line is written out whole.
const char* KindWord(sheet::LineAnswer::Kind kind) {
    // There is no default label, so a compiler can warn when a kind is added and not handled here;
    // a value outside the enumeration still gets a word.
    switch (kind) {
        case sheet::LineAnswer::Kind::Empty:
            return "empty";
        case sheet::LineAnswer::Kind::Comment:
            return "comment";
        case sheet::LineAnswer::Kind::Answer:
            return "answer";
        case sheet::LineAnswer::Kind::Definition:
            return "definition";
        case sheet::LineAnswer::Kind::Fault:
            return "fault";
    }
    return "fault";
}

// Puts the comma first, so the object must already hold a member; that is why the callers write
// the first one by hand. The value goes through the JSON string writer, but the name is copied as
// it is and must need no escaping.
void AppendField(std::string& out, const char* name, std::string_view value) {
    out.append(",\"").append(name).append("\":");
    AppendJsonString(out, value);
}

// One object a line: its number, text and kind; an answer's text, value,
// unit and reading, a definition's name, a note, the lines it uses; a
// fault's reason and the character to blame.
std::string JsonLine(const sheet::Worksheet& s, std::size_t i) {
    const sheet::LineAnswer& a = s.Answer(i);
    std::string out = "{\"line\":" + std::to_string(i + 1) + ",\"input\":";
    AppendJsonString(out, s.Line(i));
    AppendField(out, "kind", KindWord(a.kind));
    if (!a.name.empty())
        AppendField(out, "name", a.name);
    if (a.kind == sheet::LineAnswer::Kind::Answer ||
        a.kind == sheet::LineAnswer::Kind::Definition) {
        // The value is a JSON number, so it cannot go through AppendField, which writes strings.
        out += ",\"value\":";
        AppendJsonNumber(out, a.value);
        AppendField(out, "unit", a.unit);
        AppendField(out, "text", a.answer);
        AppendField(out, "reading", a.reading);
    }
    if (a.kind == sheet::LineAnswer::Kind::Fault) {
        out += ",\"error\":{\"kind\":\"fault\"";
        AppendField(out, "message", a.reason);
        // npos marks a fault with no single place to blame, and the member is then left out.
        // Unlike line numbers, the position is printed without adding 1.
        if (a.position != std::string::npos)
            out += ",\"position\":" + std::to_string(a.position);
        out += '}';
    }
    if (!a.note.empty())
        AppendField(out, "note", a.note);
    if (!a.uses.empty()) {
        out += ",\"uses\":[";
        for (std::size_t u = 0; u < a.uses.size(); ++u) {
            if (u != 0)
                out += ',';
            // Lines are held from 0 and shown from 1, as in the line member: uses of 0 and 2 are
            // printed as [1,3].
            out += std::to_string(a.uses[u] + 1);
        }
        out += ']';
    }
    out += '}';
    return out;
}

std::string ReadAll(std::FILE* in) {
    std::string text;
    char buffer[65536];
    // Reads until fread returns 0. The size is tested after each block, so the text can exceed the
    // limit by one buffer at most, and that excess is what lets the reader of the text see that it
    // is too large.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
        text.append(buffer, n);
        if (text.size() > sheet::kMaxSheetFileSize)
            break;  // refused as too large; the rest is not read
    }
    return text;
}

int RunSheet(CliContext& c) {
    bool json = false;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        if (c.args[i] == "--") {
            // The "--" is copied along with what follows it, because FileOperand needs to see it:
            // from "-- -a.txt" it then returns the file "-a.txt", where "-a.txt" alone would be
            // refused as an unknown option.
            rest.insert(rest.end(), c.args.begin() + static_cast<std::ptrdiff_t>(i), c.args.end());
            break;
        }
        if (c.args[i] == "--json")
            json = true;
        else
            rest.push_back(c.args[i]);
    }
    std::string error;
    std::optional<std::string> file;
    if (rest.size() == 1 && rest[0] == "-")
        file = "-";
    else
        file = FileOperand(rest, error);
    if (!file) {
        c.err << "vardimo-cli: sheet: " << Tr("%1; usage: vardimo-cli sheet [--json] FILE|-", error)
              << '\n';
        return kExitUsage;
    }
    const sheet::SheetFileResult read =
        *file == "-" ? sheet::ReadSheetText(ReadAll(stdin), Tr("standard input"))
                     : sheet::ReadSheetFile(*file);
    // Input that cannot be used is reported here, before the catalogue is built.
    if (!read.ok) {
        c.err << "vardimo-cli: sheet: " << read.reason << '\n';
        return kExitFailure;
    }
    auto opened = c.Open(kCliCatalogue | Session::kPreferences);
    const Preferences& prefs = opened->Prefs();
    // The point, unless --locale-numbers asks for the locale's mark.
    sheet::Worksheet s(opened->Catalog(), prefs.format, prefs.precision, c.mark);
    s.SetLines(read.lines);
    if (json) {
        for (std::size_t i = 0; i < s.LineCount(); ++i)
            c.out << JsonLine(s, i) << '\n';
    } else {
        c.out << Lines{sheet::SheetAsText(s)};
    }
    // A single faulty line makes the status 1, although the other lines have been answered and
    // printed by now.
    return s.AnyFault() ? kExitFailure : kExitOk;
}

}  // namespace

VARDIMO_CLI_COMMAND(
    "sheet",
    TrNoop("  sheet [--json] FILE|-\n"
           "      Answers a worksheet: a UTF-8 text file (- for standard input) of unit\n"
           "      expressions, one a line. \"name = expression\" names a line's answer\n"
           "      for the lines below it (the name hides a unit or function of its\n"
           "      spelling), ans is the answer of the line above, \"to UNIT\" ends a\n"
           "      line with the unit wanted, and # starts a comment. Prints every line\n"
           "      with its answer after \"=\", or the reason it has none after \"!\"; a\n"
           "      line that fails leaves the others answered. Example: of the lines\n"
           "      \"d = 25 mm\", \"area = pi * (d/2)^2\" and\n"
           "      \"flow = 2 m/s * area to L/min\" the third answers 58.904862 L/min.\n"
           "      --json prints one object a line: line, input, kind (empty, comment,\n"
           "      answer, definition, fault), name, value, unit, text, reading, note,\n"
           "      uses (the lines whose names it uses) and for a fault error with its\n"
           "      message and position (a byte of the line). A binary file, one not in\n"
           "      UTF-8 or with a line longer than 4096 bytes is refused. Exit status\n"
           "      0; 1 when a line failed or the file cannot be read; 2 for bad\n"
           "      arguments."),
    RunSheet);
