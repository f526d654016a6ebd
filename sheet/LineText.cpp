// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/LineText.h"

#include <algorithm>
#include <array>

#include "base/Translate.h"

namespace sheet {

namespace {

// Sorts a worksheet line into its kind and finds the words in its expression that could be names,
// without evaluating anything. SplitLine cuts the line at the first '#', then at its one '=', and
// checks the left side with IsSheetName before taking it as a definition. NameCandidates and
// FindName scan text with the same character tests, so all of them agree on which characters a
// name is made of.
bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsNamePart(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9');
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Words the reader gives a meaning of its own in every place ("to" starts a
// target, "sq" squares): a name spelt so could never be used.
constexpr std::array<std::string_view, 11> kReaderWords = {
    "to", "as", "in", "per", "sq", "square", "cu", "cubic", "squared", "cubed", "ans"};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsSheetName(std::string_view text) {
    return !text.empty() && IsNameStart(text.front()) &&
           std::all_of(text.begin(), text.end(), IsNamePart);
}

LineParts SplitLine(std::string_view line) {
    LineParts p;
    // With no '#', find gives npos and min turns that into the line's length, so hash <
    // line.size() below means a comment is there.
    const std::size_t hash = std::min(line.find('#'), line.size());
    const std::string_view code = line.substr(0, hash);
    if (Trim(code).empty()) {
        p.kind = hash < line.size() ? LineParts::Kind::Comment : LineParts::Kind::Empty;
        return p;
    }
    p.expressionEnd = hash;
    const std::size_t equals = code.find('=');
    if (equals == std::string_view::npos) {
        p.kind = LineParts::Kind::Expression;
        return p;
    }
    p.kind = LineParts::Kind::Fault;
    // Trim only narrows the view, so name still points into line and subtracting the data pointers
    // gives its byte offset.
    const std::string_view name = Trim(code.substr(0, equals));
    if (code.find('=', equals + 1) != std::string_view::npos) {
        p.fault = Tr("One '=' a line: name = expression");
        p.position = code.find('=', equals + 1);
        return p;
    }
    if (!IsSheetName(name)) {
        p.fault = name.empty() ? std::string(Tr("A name must come before '='"))
                               : Tr("'%1' is no name: letters, digits and _, a letter first", name);
        p.position = name.empty() ? equals : static_cast<std::size_t>(name.data() - line.data());
        return p;
    }
    if (std::find(kReaderWords.begin(), kReaderWords.end(), name) != kReaderWords.end()) {
        p.fault = Tr("'%1' is a word of the reader's own: choose another name", name);
        p.position = static_cast<std::size_t>(name.data() - line.data());
        return p;
    }
    if (Trim(code.substr(equals + 1)).empty()) {
        p.fault = Tr("Nothing follows '=': write what %1 is", name);
        p.position = equals;
        return p;
    }
    p.kind = LineParts::Kind::Definition;
    p.name = std::string(name);
    // For "x = 2 # c" the name is "x", expressionAt 3 and expressionEnd 6, so the expression keeps
    // its blanks.
    p.expressionAt = equals + 1;
    return p;
}

std::vector<std::string> NameCandidates(std::string_view e) {
    std::vector<std::string> out;
    auto add = [&](std::string_view word) {
        if (std::find(out.begin(), out.end(), word) == out.end())
            out.emplace_back(word);
    };
    for (std::size_t i = 0; i < e.size(); ++i) {
        // A letter after a digit starts a stretch of its own: "a2b3" gives a, a2b, a2b3, b and b3.
        if (!IsNameStart(e[i]) || (i > 0 && IsNameStart(e[i - 1])))
            continue;
        std::size_t j = i;
        while (j < e.size() && IsNamePart(e[j])) {
            // Only the first digit of a run ends a shorter candidate: "a12" gives a and a12, not
            // a1.
            if (j > i && e[j] >= '0' && e[j] <= '9' && !(e[j - 1] >= '0' && e[j - 1] <= '9'))
                add(e.substr(i, j - i));
            ++j;
        }
        add(e.substr(i, j - i));
    }
    return out;
}

std::size_t FindName(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        // Searching "ab + a" for "a" passes over 0, where b follows, and returns 5.
        const bool startsName = at == 0 || !IsNamePart(text[at - 1]);
        const std::size_t end = at + word.size();
        if (startsName && (end == text.size() || !IsNamePart(text[end])))
            return at;
    }
    return std::string_view::npos;
}

}  // namespace sheet
