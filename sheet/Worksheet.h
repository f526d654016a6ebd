// SPDX-License-Identifier: GPL-3.0-or-later

// A worksheet: lines of unit expressions that may name their answers and
// use the names of the lines above. Each line is one of
//   empty or blank
//   # a comment                      (a '#' ends every line's expression)
//   expression [to UNIT]             an answer
//   name = expression [to UNIT]      a definition: name is the answer's quantity
// A name is an ASCII identifier ([A-Za-z_][A-Za-z0-9_]*, case counts) and is
// usable on every later line; defined again, the later lines use the new one.
// It hides a unit, a function or pi of the same spelling from its line on.
// `ans` is the answer of the nearest line above that is no comment or blank.
// A line that cannot be answered gets its reason; every other line answers.
//
// Interface changes are noted here, newest last:
//   (none yet)
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/NumberText.h"

class UnitCatalog;

namespace sheet {

// A sheet file's lines are at most this many bytes (without the line end).
inline constexpr std::size_t kMaxSheetLineLength = 4096;
// A sheet file is at most this many bytes.
inline constexpr std::size_t kMaxSheetFileSize = 64u << 20;

struct LineAnswer {
    enum class Kind { Empty, Comment, Answer, Definition, Fault };
    Kind kind = Kind::Empty;
    std::string name;    // the name a `name = expression` line defines
    std::string answer;  // formatted as the output box formats: "58.904862 L/min"
    double value = 0;    // the number of the answer, in `unit`
    std::string unit;    // empty for a plain number
    std::string reason;  // a Fault's reason, in words
    std::size_t position = std::string::npos;  // byte in the line to blame, when one is
    std::string reading;                       // how the line was read (shown on hover)
    std::string note;                          // "'d' hides the unit day from here on"
    std::vector<std::size_t> uses;  // lines whose names (or ans) this line uses, ascending
    bool operator==(const LineAnswer&) const = default;
};

class Worksheet {
  public:
    // format and precision: as the output box formats a number (see
    // FormatResult); mark: the decimal mark lines are read and answered with
    // (with the comma, "1,5 m" and max(1,5; 2)). The catalogue must outlive
    // the sheet; its names are read once here (and again by RatesChanged or
    // CatalogueChanged).
    Worksheet(const UnitCatalog& catalog, int format, int precision,
              DecimalMark mark = DecimalMark::Point);
    ~Worksheet();
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    // The whole sheet's text (lines split on \n, a trailing \r dropped).
    // Recomputes only the lines that changed and every line that depends on
    // them; returns the indices (ascending) of the lines whose answers
    // changed, lines new at an index among them.
    std::vector<std::size_t> SetText(std::string_view text);
    // The lines themselves, as from a file (no line ends in them).
    std::vector<std::size_t> SetLines(std::vector<std::string> lines);
    // The catalogue's currency factors changed: the lines that use a
    // currency, and their dependants, are recomputed.
    std::vector<std::size_t> RatesChanged();
    // Units or categories were added or removed: every line is recomputed.
    std::vector<std::size_t> CatalogueChanged();
    // A new format, precision or decimal mark of numbers: every line is read
    // and answered again.
    std::vector<std::size_t> SetFormat(int format, int precision,
                                       DecimalMark mark = DecimalMark::Point);

    std::size_t LineCount() const;
    std::string_view Line(std::size_t index) const;
    const LineAnswer& Answer(std::size_t index) const;
    // Whether some line is a Fault.
    bool AnyFault() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Reading a sheet file: the lines (line ends dropped), or a reason in words
// naming the path and, where one is to blame, the line. Refuses a file that
// is binary (a NUL or another control byte but tab and the line ends),
// invalid UTF-8, a line longer than kMaxSheetLineLength, or larger than
// kMaxSheetFileSize. "-" is no special name here.
struct SheetFileResult {
    bool ok = false;
    std::vector<std::string> lines;
    std::string reason;
    std::size_t line = 0;  // 1-based line to blame, 0 when none is
};
SheetFileResult ReadSheetFile(const std::string& path);
// The same checks over text already read (standard input).
SheetFileResult ReadSheetText(std::string_view text, const std::string& name);

// The sheet with its answers, one output line per line: an answered line
// as "line  = answer" (and "  (note)" when it has one), a failed one as
// "line  ! reason", the answers in one column; empty and comment lines as
// they are. And as CSV: a header row, then one row per line (line number,
// text, name, answer, reason, note), every field quoted, rows ended by
// CR LF, fields separated by `separator` (';' where the decimal comma is in
// use); a field a spreadsheet would take for a formula starts with a '.
std::string SheetAsText(const Worksheet& sheet);
std::string SheetAsCsv(const Worksheet& sheet, char separator);

}  // namespace sheet
