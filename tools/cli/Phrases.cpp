// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/Phrases.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "base/TerminalText.h"
#include "base/Translate.h"
#include "catalogue/BuiltinNameTables.h"
#include "catalogue/PhraseOutcome.h"

namespace {

// Turns a phrase into a PhraseAnswer and writes it as plain text or as one JSON object.
// PhraseAnswerer::Answer asks the phrase reader first, may then ask the expression reader, and
// fills the answer from whichever of the two is to be used. WriteAnswer sends results to standard
// output and explains failures on standard error. AnswerLines repeats this for each line of a
// stream, rejecting unreadable lines before they reach a reader, and sums up the outcome in one
// exit status.
std::string ReadingText(const PhraseReading& reading) {
    std::string text;
    for (const PhraseTerm& term : reading.terms) {
        if (!text.empty())
            text += " + ";
        text.append(term.number).append(" ").append(term.unit->name);
    }
    for (std::size_t i = 0; i < reading.targets.size(); ++i)
        text.append(i == 0 ? " to " : " ").append(reading.targets[i]->name);
    return text;
}

const char* KindWord(PhraseReading::Kind kind, int faultCode) {
    switch (kind) {
        case PhraseReading::Kind::Ambiguous:
            return "ambiguous";
        case PhraseReading::Kind::Unknown:
            return "unknown";
        default:
            // Any other kind lands here, and the fault code alone decides the word: non-zero gives
            // "fault", zero gives "refused".
            return faultCode != 0 ? "fault" : "refused";
    }
}

}  // namespace

// A JSON string: controls (C0, DEL, C1) as \u00XX, so that no reader of the
// output meets them raw; a byte that is no part of UTF-8 as U+FFFD, since
// JSON text is UTF-8.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto escape = [&](unsigned code) {
        out += "\\u00";
        out += kHex[code >> 4];
        out += kHex[code & 0xf];
    };
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8SequenceLength(text, at);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            escape(c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (length == 0) {
            out += "\\ufffd";
        } else if (length == 2 && c == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0) {
            escape(static_cast<unsigned char>(text[at + 1]));
        } else {
            out.append(text.substr(at, length));
        }
        at += length == 0 ? 1 : length;
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    // The shortest digits that read back as the same double; JSON has no
    // NaN or infinity, so such a value is null and its text says which.
    char number[32];
    // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
    // no terminating NUL, hence the append by pointer range.
    const auto written = std::to_chars(number, number + sizeof number, value);
    if (std::isfinite(value) && written.ec == std::errc())
        out.append(number, written.ptr);
    else
        out += "null";
}

namespace {

void AppendJsonField(std::string& out, std::string_view name, std::string_view value) {
    // Starts with a comma, so a field must already stand before it in the same object. The name is
    // not escaped and must need no escaping.
    out.append(",\"").append(name).append("\":");
    AppendJsonString(out, value);
}

std::string JsonLine(std::size_t line, std::string_view input, const PhraseAnswer& a) {
    // A phrase from the command line has no line number.
    std::string out = "{";
    if (line != 0)
        out.append("\"line\":").append(std::to_string(line)).append(",");
    // Present in every object, which is why the fields after it can all begin with a comma:
    // {"line":3,"input":"1 m to ft","value":...
    out += "\"input\":";
    AppendJsonString(out, input);
    if (a.ok) {
        out += ",\"value\":";
        AppendJsonNumber(out, a.value);
        AppendJsonField(out, "unit", a.unit);
        AppendJsonField(out, "text", a.text);
        AppendJsonField(out, "category", a.category);
        AppendJsonField(out, "reading", a.reading);
    } else {
        out += ",\"error\":{\"kind\":";
        AppendJsonString(out, a.kind);
        AppendJsonField(out, "message", a.message);
        if (!a.candidates.empty()) {
            out += ",\"candidates\":[";
            for (std::size_t i = 0; i < a.candidates.size(); ++i) {
                if (i != 0)
                    out += ',';
                AppendJsonString(out, a.candidates[i]);
            }
            out += ']';
        }
        out += '}';
    }
    out += "}";
    return out;
}

PhraseAnswer Failure(const char* kind, std::string message) {
    PhraseAnswer a;
    a.kind = kind;
    a.message = std::move(message);
    a.status = kExitFailure;
    return a;
}

}  // namespace

// The unit-expression reader's answer, or its question about a word.
PhraseAnswer FromExpression(const ExpressionReading& e, const PhraseOptions& options) {
    PhraseAnswer a;
    // Every kind but Answer is treated as a question about a word; Answer calls this only for
    // Answer and Ambiguous.
    if (e.kind != ExpressionReading::Kind::Answer) {
        a.kind = "ambiguous";
        a.message = e.message;
        for (const WordCandidate& candidate : e.candidates)
            a.candidates.push_back(candidate.meaning.label);
        a.hint = Tr("write the full name");
        a.status = kExitUsage;
        return a;
    }
    a.ok = true;
    a.text = ExpressionResultText(e, options.format, options.precision);
    a.value = e.value;
    // A target unit from the catalogue gives its own name; without one, the unit text of the
    // reading is used. The category may likewise be empty, and JSON then still carries the field
    // as "".
    a.unit = e.to != nullptr ? e.to->name : e.unit;
    a.category = e.category != nullptr ? e.category->name : "";
    a.reading = e.reading;
    return a;
}

// expressions_ is built from *names_, so the class must declare names_ before it: members are
// initialised in declaration order, whatever the order of this list.
PhraseAnswerer::PhraseAnswerer(const UnitCatalog& catalog, const PhraseOptions& options)
    : reader_(PhraseReaderOf(catalog, BuiltinNames())),
      names_(UnitNamesOf(catalog, BuiltinNames())),
      expressions_(*names_, options.format, options.precision),
      options_(options) {}

PhraseAnswer PhraseAnswerer::Answer(std::string_view phrase) const {
    // The one call that reads a phrase: every answer of the command line
    // comes through here.
    const PhraseReading reading = reader_.Read(phrase, options_.category);
    const bool phraseAnswers = reading.kind == PhraseReading::Kind::Conversion;
    // With a category chosen, a conversion the phrase reader found stands without asking the
    // expression reader, which is not given the category.
    if (options_.category == nullptr || !phraseAnswers) {
        const ExpressionReading e = expressions_.Read(phrase);
        const bool answers = e.kind == ExpressionReading::Kind::Answer;
        // The expression reader wins when it has an answer and the phrase reader has none or a
        // different one. Its question also wins over anything but the phrase reader's own
        // question, even over a finished conversion. When both agree, the phrase reader's answer
        // is kept.
        if ((answers &&
             !(phraseAnswers && SameAnswer(reading, e, options_.format, options_.precision))) ||
            (e.kind == ExpressionReading::Kind::Ambiguous &&
             reading.kind != PhraseReading::Kind::Ambiguous))
            return FromExpression(e, options_);
    }
    PhraseAnswer a;
    if (reading.kind != PhraseReading::Kind::Conversion) {
        a.kind = KindWord(reading.kind, reading.faultCode);
        a.message = reading.message;
        for (const PhraseCandidate& candidate : reading.candidates)
            a.candidates.push_back(candidate.label);
        if (reading.kind == PhraseReading::Kind::Ambiguous) {
            // front() and back() need at least one candidate, so an ambiguous reading must bring
            // some. --category is suggested only if these two differ in category, since it could
            // not separate units of the same one.
            const bool acrossCategories = reading.candidates.front().choice.category !=
                                          reading.candidates.back().choice.category;
            a.hint = acrossCategories ? Tr("choose with --category, or write the full name")
                                      : Tr("write the full name");
        }
        // A reading with a fault code counts as a failed operation (1); an ambiguous, unknown or
        // refused phrase counts as bad usage (2).
        a.status = reading.faultCode != 0 ? kExitFailure : kExitUsage;
        return a;
    }
    a.ok = true;
    a.text = PhraseResultText(reading, options_.format, options_.precision);
    // With several targets, value and unit describe the first one only. With none, the source unit
    // is converted to itself.
    const UnitEntry& unit = reading.targets.empty() ? *reading.From() : *reading.targets.front();
    a.value = ConvertBetween(*reading.From(), unit, reading.quantity);
    a.unit = unit.name;
    a.category = reading.category->name;
    a.reading = ReadingText(reading);
    return a;
}

void WriteAnswer(CliContext& c, const PhraseOptions& options, std::size_t line,
                 std::string_view input, const PhraseAnswer& answer) {
    // In JSON mode a failure is written here too, and its message still goes to standard error
    // below, so standard output has one object per answered line.
    if (options.json)
        c.out << JsonLine(line, input, answer) << '\n';
    else if (answer.ok)
        c.out << Lines{answer.text} << '\n';
    if (answer.ok && options.explain && !options.json)
        c.out << Tr("read as:") << ' ' << Lines{answer.reading} << '\n';
    if (answer.ok)
        return;
    // Batch lines are named by number, so that a script can match them up:
    // "line N: " in every language.
    const std::string where =
        line == 0 ? "vardimo-cli convert: " : "line " + std::to_string(line) + ": ";
    c.err << Lines{where} << Lines{answer.message} << '\n';
    for (const std::string& candidate : answer.candidates)
        c.err << "  " << candidate << '\n';
    if (!answer.hint.empty())
        c.err << answer.hint << '\n';
}

int AnswerLines(CliContext& c, const PhraseAnswerer& answerer, const PhraseOptions& options,
                std::FILE* in) {
    bool failed = false;
    std::string line;
    line.reserve(kMaxInputLine);
    for (std::size_t number = 1;; ++number) {
        // The line's first kMaxInputLine bytes; past those it is only counted.
        line.clear();
        std::size_t length = 0;
        bool nul = false;
        int ch = 0;
        // Reads on to the line break even past the limit, so that the rest of a long line is not
        // taken for the next one. getc_unlocked takes no lock: no other thread may use the stream
        // meanwhile.
        while ((ch = getc_unlocked(in)) != EOF && ch != '\n') {
            nul |= ch == 0;
            if (length++ < kMaxInputLine)
                line += static_cast<char>(ch);
        }
        // Ends only when nothing came before the end of input, so a last line without a line break
        // is still answered.
        if (ch == EOF && length == 0)
            break;
        // In a line cut at the limit, the last byte kept is not the line's end, so a CR there is
        // left alone.
        if (length <= kMaxInputLine && !line.empty() && line.back() == '\r') {
            line.pop_back();  // a file written with CR LF line ends
            --length;
        }
        // Blank lines and lines starting with # are skipped but keep their number. A line too long
        // to be held whole is not taken as blank, as text may follow the part that was kept.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos && length <= kMaxInputLine)
            continue;
        if (first != std::string::npos && line[first] == '#')
            continue;
        PhraseAnswer answer;
        // Length is tested first: cutting a line can split a UTF-8 sequence, which would otherwise
        // be reported as an encoding error.
        if (length > kMaxInputLine)
            answer = Failure("too-long",
                             Tr("longer than %1 bytes; not read", std::to_string(kMaxInputLine)));
        else if (nul)
            answer = Failure("nul", Tr("holds a NUL byte"));
        else if (!IsUtf8(line))
            answer = Failure("encoding", Tr("not UTF-8 text"));
        else
            answer = answerer.Answer(line);
        // A line that was not read is not echoed in JSON either.
        const bool readable = length <= kMaxInputLine && !nul;
        WriteAnswer(c, options, number, readable ? std::string_view(line) : std::string_view(),
                    answer);
        // One failed line does not stop the batch; it makes the final status 1, whatever status
        // the answer itself carries.
        failed |= !answer.ok;
        c.out.Flush();
        c.err.Flush();
    }
    return failed ? kExitFailure : kExitOk;
}
