// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet's lines and their answers. Each line keeps what its last
// reading depended on: for every word in it that could be a name, the line
// that defined that name above it and the version of that line's value. A
// change of text walks the whole sheet once, rebuilding the names in scope
// line by line, and reads again only the lines whose text or dependencies
// changed; a line's version moves only when the value it gives its
// dependants changes, so an edit that leaves a value as it was stops there.
#include "sheet/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"
#include "sheet/LineText.h"
#include "sheet/SheetNames.h"

namespace sheet {

namespace {

// What a line's reading depended on: one entry per word that could be a
// name (the defining line's id and version, or 0 when no line defines it).
struct Dependency {
    std::uint64_t id = 0;
    std::uint64_t version = 0;
    bool operator==(const Dependency&) const = default;
};

struct SheetLine {
    std::string text;
    std::uint64_t id = 0;  // the same while the text stays
    LineParts parts;
    std::vector<std::string> candidates;  // words that could be names, "ans" among them

    bool read = false;  // read since its text was set
    std::vector<Dependency> dependencies;
    bool currency = false;             // a currency unit was among its words
    std::vector<std::uint64_t> uses;   // ids of the lines whose names it used
    std::string unknown;               // the word no unit and no name, when that failed it
    std::string nearNames;             // "; did you mean …?" for that word
    std::optional<std::string> hides;  // a definition's note on what its name hides
    struct {
        std::string name;
        std::uint64_t id = 0;
    } failed;  // the name whose line failed, when that failed this one

    // What the line gives its dependants: its quantity, when it answered.
    bool answered = false;
    UnitMeaning meaning;
    std::uint64_t version = 0;
    LineAnswer answer;
};

bool SameValue(const SheetLine& a, bool answered, const UnitMeaning& m) {
    if (a.answered != answered)
        return false;
    if (!answered)
        return true;
    const UnitMeaning& o = a.meaning;
    return o.factor == m.factor && o.dimension == m.dimension && o.absolute == m.absolute &&
           o.shownUnit == m.shownUnit && o.shownFactor == m.shownFactor &&
           o.shownZero == m.shownZero;
}

// The reader ends a message with " (at character N)" of the expression it
// was given; the sheet names the character of the line instead.
std::string WithoutPlace(std::string message) {
    // The place as the reader wrote it, in the user's language: the text
    // before its number.
    const std::string_view place = Tr(" (at character %1)");
    const std::size_t at = message.rfind(place.substr(0, place.find("%1")));
    if (at != std::string::npos && message.back() == ')')
        message.erase(at);
    return message;
}

std::string AtCharacter(std::string_view line, std::size_t position) {
    if (position >= line.size())
        return {};
    return Tr(" (at character %1)", std::to_string(CharacterCount(line.substr(0, position)) + 1));
}

// The word of an expression at a byte: up to a space or an operator.
std::string WordAt(std::string_view e, std::size_t at) {
    std::size_t end = at;
    while (end < e.size() && e[end] != ' ' && e[end] != '\t' &&
           std::string_view("+-*/^()").find(e[end]) == std::string_view::npos)
        ++end;
    return std::string(e.substr(at, end - at));
}

std::string Number(std::size_t index) {
    return std::to_string(index + 1);
}

std::string FailedReason(std::string_view name, std::size_t line) {
    return Tr("'%1' has no value: line %2 has no answer", name, Number(line));
}

}  // namespace

struct Worksheet::State {
    const UnitCatalog& catalog;
    int format;
    int precision;
    DecimalMark mark;
    std::unique_ptr<CatalogUnitNames> catalogNames;
    std::vector<SheetLine> lines;
    std::uint64_t nextId = 1;
    std::uint64_t nextVersion = 1;

    // Walk state: the names in scope at the line being read, and the line
    // ans stands for.
    std::unordered_map<std::string_view, std::size_t> scope;
    std::optional<std::size_t> previous;
    // Definitions anywhere in the sheet, built when a line needs them.
    std::unordered_map<std::string_view, std::vector<std::size_t>> everywhere;
    bool everywhereBuilt = false;

    std::unique_ptr<SheetNames> names;
    std::unique_ptr<UnitExpressionReader> reader;

    State(const UnitCatalog& c, int f, int p, DecimalMark m)
        : catalog(c), format(f), precision(p), mark(m) {}

    // The catalogue's names are indexed when a line is first read: with
    // 100,000 custom units the index is some 40 ms and 20 MB, which a window
    // whose sheet is empty or only comments never needs.
    void Ready() {
        if (!catalogNames)
            catalogNames = std::make_unique<CatalogUnitNames>(catalog);
        if (!names) {
            names = std::make_unique<SheetNames>(
                *catalogNames, [this](std::string_view name, SheetNames::Bound& bound) {
                    return Bind(name, bound);
                });
        }
        if (!reader)
            reader = std::make_unique<UnitExpressionReader>(*names, format, precision, mark);
    }
    // After a change of the catalogue: built again when next read.
    void Rebuild() {
        reader.reset();
        names.reset();
        catalogNames.reset();
    }

    // The line a word stands for at the line being read: ans, or the
    // nearest definition above.
    std::optional<std::size_t> DefiningLine(std::string_view word) const {
        if (word == "ans")
            return previous;
        if (auto it = scope.find(word); it != scope.end())
            return it->second;
        return std::nullopt;
    }

    bool Bind(std::string_view name, SheetNames::Bound& bound) const {
        const std::optional<std::size_t> line = DefiningLine(name);
        if (!line)
            return false;
        bound.line = *line;
        bound.meaning = lines[*line].answered ? &lines[*line].meaning : nullptr;
        return true;
    }

    Dependency DependencyOf(std::string_view word) const {
        const std::optional<std::size_t> line = DefiningLine(word);
        if (!line)
            return {};
        return {lines[*line].id, lines[*line].version};
    }

    void SetLine(SheetLine& line, std::string text) {
        line = SheetLine();
        line.text = std::move(text);
        line.id = nextId++;
        line.parts = SplitLine(line.text);
        const std::string_view e = std::string_view(line.text).substr(
            line.parts.expressionAt, line.parts.expressionEnd - line.parts.expressionAt);
        if (line.parts.kind == LineParts::Kind::Expression ||
            line.parts.kind == LineParts::Kind::Definition)
            line.candidates = NameCandidates(e);
        line.answer.kind = line.parts.kind == LineParts::Kind::Comment ? LineAnswer::Kind::Comment
                                                                       : LineAnswer::Kind::Empty;
        line.answer.name = line.parts.name;
    }

    std::vector<std::size_t> Walk(std::size_t changedFrom, std::size_t changedTo, bool all,
                                  bool currency);
    void Read(std::size_t index);
    std::string Note(std::size_t index);
    std::string UnknownReason(std::size_t index);
    void BuildEverywhere();
    bool Reaches(std::string_view from, std::string_view target, std::size_t below,
                 std::unordered_set<std::string_view>& seen, std::size_t& via);
};

// Reads one line with the names in scope; keeps its answer and what it gives.
void Worksheet::State::Read(std::size_t index) {
    SheetLine& line = lines[index];
    const std::string_view text = line.text;
    Ready();
    LineAnswer a;
    a.kind = LineAnswer::Kind::Fault;
    a.name = line.parts.name;
    line.unknown.clear();
    line.nearNames.clear();
    line.failed = {};
    line.uses.clear();
    line.currency = false;
    bool answered = false;
    UnitMeaning meaning;
    if (line.parts.kind == LineParts::Kind::Fault) {
        a.reason = line.parts.fault + AtCharacter(text, line.parts.position);
        a.position = line.parts.position;
    } else {
        const std::size_t at = line.parts.expressionAt;
        const std::string_view e = text.substr(at, line.parts.expressionEnd - at);
        names->BeginLine();
        const ExpressionReading r = reader->Read(e);
        line.currency = names->Currency();
        const SheetNames::Use* failedName = nullptr;
        for (const SheetNames::Use& use : names->Used()) {
            line.uses.push_back(lines[use.bound.line].id);
            a.uses.push_back(use.bound.line);
            if (use.bound.meaning == nullptr && failedName == nullptr)
                failedName = &use;
        }
        if (failedName != nullptr) {
            const std::size_t place = FindName(e, failedName->name);
            a.position = place == std::string_view::npos ? std::string::npos : at + place;
            line.failed = {failedName->name, lines[failedName->bound.line].id};
            a.reason = FailedReason(line.failed.name, failedName->bound.line);
        } else if (r.kind == ExpressionReading::Kind::Answer) {
            answered = true;
            a.kind = line.parts.kind == LineParts::Kind::Definition ? LineAnswer::Kind::Definition
                                                                    : LineAnswer::Kind::Answer;
            a.answer = r.answer;
            a.value = r.value;
            a.unit = r.unit;
            a.reading = r.reading;
            meaning.name = line.parts.name.empty() ? "ans" : line.parts.name;
            meaning.label = meaning.name;
            meaning.quantity = true;
            meaning.dimension = r.dimension;
            meaning.absolute = r.absolute;
            meaning.factor = r.si;
            if (r.reciprocal)
                meaning.dimension = Power(r.dimension, -1).value_or(r.dimension);
            if (!r.unit.empty() && r.unitFactor > 0 && std::isfinite(r.unitFactor)) {
                meaning.shownUnit = r.unit;
                meaning.shownFactor = r.unitFactor;
                meaning.shownZero = r.unitZero;
                meaning.factor = r.value * r.unitFactor + (r.absolute ? r.unitZero : 0);
            }
        } else if (r.kind == ExpressionReading::Kind::Unknown) {
            a.position = r.position == std::string::npos ? r.position : at + r.position;
            line.unknown = r.position < e.size() ? WordAt(e, r.position) : std::string();
            std::string near;
            for (const WordCandidate& c : r.candidates) {
                if (c.offset != r.position)
                    continue;
                near += near.empty() ? "" : ", ";
                near += c.meaning.label;
            }
            line.nearNames = near.empty() ? near : Tr("; did you mean %1?", near);
        } else {
            a.reason = WithoutPlace(r.message);
            a.position = r.position == std::string::npos ? r.position : at + r.position;
            a.reason += AtCharacter(text, a.position);
        }
    }
    std::sort(line.uses.begin(), line.uses.end());
    line.uses.erase(std::unique(line.uses.begin(), line.uses.end()), line.uses.end());
    std::sort(a.uses.begin(), a.uses.end());
    a.uses.erase(std::unique(a.uses.begin(), a.uses.end()), a.uses.end());
    if (!SameValue(line, answered, meaning) || line.version == 0)
        line.version = nextVersion++;
    line.answered = answered;
    line.meaning = std::move(meaning);
    line.answer = std::move(a);
    line.read = true;
}

// What a definition hides or replaces from its line on.
std::string Worksheet::State::Note(std::size_t index) {
    SheetLine& line = lines[index];
    const std::string& name = line.parts.name;
    if (auto it = scope.find(name); it != scope.end())
        return Tr("'%1' of line %2 is replaced from here on", name, Number(it->second));
    // What the catalogue has of the name's spelling, looked up once.
    if (!line.hides) {
        std::string hidden;
        Ready();
        const std::vector<UnitMeaning> units = catalogNames->Find(name);
        const std::size_t shown = std::min<std::size_t>(units.size(), 3);
        if (shown == 1)
            hidden = Tr("'%1' hides the unit %2 from here on", name, units[0].name);
        else if (shown == 2)
            hidden = Tr("'%1' hides the units %2 and %3 from here on", name, units[0].name,
                        units[1].name);
        else if (shown == 3)
            hidden = Tr("'%1' hides the units %2, %3 and %4 from here on", name, units[0].name,
                        units[1].name, units[2].name);
        else if (IsUnitFunction(name))
            hidden = Tr("'%1' hides the function %1 from here on", name);
        else if (name == "pi")
            hidden = Tr("'%1' hides the number pi from here on", name);
        line.hides = hidden;
    }
    return *line.hides;
}

void Worksheet::State::BuildEverywhere() {
    if (everywhereBuilt)
        return;
    everywhere.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].parts.kind == LineParts::Kind::Definition)
            everywhere[lines[i].parts.name].push_back(i);
    }
    everywhereBuilt = true;
}

// Whether a definition of `from` below line `below` uses `target`, itself or
// through other names defined below; via is the line of from's definition.
bool Worksheet::State::Reaches(std::string_view from, std::string_view target, std::size_t below,
                               std::unordered_set<std::string_view>& seen, std::size_t& via) {
    if (!seen.insert(from).second)
        return false;
    const auto it = everywhere.find(from);
    if (it == everywhere.end())
        return false;
    for (std::size_t line : it->second) {
        if (line <= below)
            continue;
        for (const std::string& word : lines[line].candidates) {
            std::size_t deeper = 0;
            if (word == target || Reaches(word, target, below, seen, deeper)) {
                via = line;
                return true;
            }
        }
    }
    return false;
}

// Why a word is unknown: a cycle, a name defined only below, or no name at all.
std::string Worksheet::State::UnknownReason(std::size_t index) {
    const SheetLine& line = lines[index];
    const std::string& word = line.unknown;
    const std::string& own = line.parts.name;
    const std::string place = AtCharacter(line.text, line.answer.position);
    if (word == "ans")
        return Tr("ans: no line above has an answer") + place;
    if (!own.empty() && word == own)
        return Tr("A cycle: '%1' is used on the line that defines it", own) + place;
    BuildEverywhere();
    const auto it = everywhere.find(word);
    const auto below = it == everywhere.end()
                           ? std::vector<std::size_t>::const_iterator()
                           : std::upper_bound(it->second.begin(), it->second.end(), index);
    if (it != everywhere.end() && below != it->second.end()) {
        std::unordered_set<std::string_view> seen;
        std::size_t via = 0;
        if (!own.empty() && Reaches(word, own, index, seen, via))
            return Tr("A cycle: '%1' uses '%2' (line %3), which leads back to '%1'", own, word,
                      Number(via)) +
                   place;
        return Tr("'%1' is defined only below, on line %2: a name is usable on the lines after "
                  "its own",
                  word, Number(*below)) +
               place;
    }
    return Tr("'%1' is no unit and no name defined above", word) + line.nearNames + place;
}

std::vector<std::size_t> Worksheet::State::Walk(std::size_t changedFrom, std::size_t changedTo,
                                                bool all, bool currency) {
    std::vector<std::size_t> changed;
    scope.clear();
    previous.reset();
    everywhereBuilt = false;
    std::size_t longest = 0;
    bool anyChange = false;
    bool anyRead = false;
    for (const SheetLine& line : lines) {
        longest = std::max(longest, line.parts.name.size());
        anyRead = anyRead || (line.parts.kind != LineParts::Kind::Empty &&
                              line.parts.kind != LineParts::Kind::Comment);
    }
    if (anyRead) {
        Ready();
        names->Lengthen(std::max<std::size_t>(longest, 3));
    }
    std::vector<Dependency> now;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SheetLine& line = lines[i];
        const bool fresh = i >= changedFrom && i < changedTo;
        const LineParts::Kind kind = line.parts.kind;
        if (kind == LineParts::Kind::Empty || kind == LineParts::Kind::Comment) {
            if (fresh)
                changed.push_back(i);
            continue;
        }
        now.clear();
        for (const std::string& word : line.candidates)
            now.push_back(DependencyOf(word));
        if (all)
            line.hides.reset();
        if (!line.read || all || (currency && line.currency) || now != line.dependencies) {
            const LineAnswer before = line.answer;
            Read(i);
            line.dependencies = now;
            if (kind == LineParts::Kind::Definition)
                line.answer.note = Note(i);
            if (!line.unknown.empty())
                line.answer.reason = UnknownReason(i);
            if (fresh || !(line.answer == before))
                changed.push_back(i);
            anyChange = true;
        } else if (kind == LineParts::Kind::Definition) {
            // The note names what the name hides or replaces above it, which
            // an edit above may change without changing this line's value.
            std::string note = Note(i);
            if (note != line.answer.note) {
                line.answer.note = std::move(note);
                changed.push_back(i);
            }
        }
        if (kind == LineParts::Kind::Definition)
            scope[lines[i].parts.name] = i;
        previous = i;
    }
    // The reasons that name other lines (a failed line above, a cycle, a
    // name defined only below) follow any edit, as do the line numbers of
    // what each line uses.
    const bool shifted = changedFrom < changedTo || anyChange;
    std::unordered_map<std::uint64_t, std::size_t> indexOf;
    if (shifted) {
        indexOf.reserve(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            indexOf.emplace(lines[i].id, i);
    }
    for (std::size_t i = 0; shifted && i < lines.size(); ++i) {
        SheetLine& line = lines[i];
        if (line.uses.empty() && line.unknown.empty())
            continue;
        LineAnswer before = line.answer;
        if (!line.unknown.empty())
            line.answer.reason = UnknownReason(i);
        if (line.failed.id != 0) {
            const auto failed = indexOf.find(line.failed.id);
            if (failed != indexOf.end())
                line.answer.reason = FailedReason(line.failed.name, failed->second);
        }
        line.answer.uses.clear();
        for (std::uint64_t id : line.uses) {
            if (auto it = indexOf.find(id); it != indexOf.end())
                line.answer.uses.push_back(it->second);
        }
        std::sort(line.answer.uses.begin(), line.answer.uses.end());
        if (!(line.answer == before))
            changed.push_back(i);
    }
    // Their keys are views of the lines' names, which the next edit moves.
    scope.clear();
    everywhere.clear();
    everywhereBuilt = false;
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

Worksheet::Worksheet(const UnitCatalog& catalog, int format, int precision, DecimalMark mark)
    : state_(std::make_unique<State>(catalog, format, precision, mark)) {}

Worksheet::~Worksheet() = default;

std::vector<std::size_t> Worksheet::SetText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return SetLines(std::move(lines));
}

std::vector<std::size_t> Worksheet::SetLines(std::vector<std::string> lines) {
    std::vector<SheetLine>& old = state_->lines;
    // The lines kept at the start and at the end; those between are new.
    std::size_t head = 0;
    while (head < old.size() && head < lines.size() && old[head].text == lines[head])
        ++head;
    std::size_t tail = 0;
    while (tail < old.size() - head && tail < lines.size() - head &&
           old[old.size() - 1 - tail].text == lines[lines.size() - 1 - tail])
        ++tail;
    std::vector<SheetLine> next;
    next.reserve(lines.size());
    for (std::size_t i = 0; i < head; ++i)
        next.push_back(std::move(old[i]));
    for (std::size_t i = head; i < lines.size() - tail; ++i) {
        next.emplace_back();
        state_->SetLine(next.back(), std::move(lines[i]));
    }
    for (std::size_t i = old.size() - tail; i < old.size(); ++i)
        next.push_back(std::move(old[i]));
    const bool sameCount = next.size() == old.size();
    old = std::move(next);
    const std::size_t changedTo = lines.size() - tail;
    if (head == changedTo && sameCount)
        return {};
    return state_->Walk(head, changedTo, false, false);
}

std::vector<std::size_t> Worksheet::RatesChanged() {
    state_->Rebuild();
    return state_->Walk(0, 0, false, true);
}

std::vector<std::size_t> Worksheet::CatalogueChanged() {
    state_->Rebuild();
    return state_->Walk(0, 0, true, false);
}

std::vector<std::size_t> Worksheet::SetFormat(int format, int precision, DecimalMark mark) {
    state_->format = format;
    state_->precision = precision;
    state_->mark = mark;
    state_->reader.reset();
    return state_->Walk(0, 0, true, false);
}

std::size_t Worksheet::LineCount() const {
    return state_->lines.size();
}
std::string_view Worksheet::Line(std::size_t index) const {
    return state_->lines.at(index).text;
}
const LineAnswer& Worksheet::Answer(std::size_t index) const {
    return state_->lines.at(index).answer;
}
bool Worksheet::AnyFault() const {
    return std::any_of(state_->lines.begin(), state_->lines.end(), [](const SheetLine& line) {
        return line.answer.kind == LineAnswer::Kind::Fault;
    });
}

}  // namespace sheet
