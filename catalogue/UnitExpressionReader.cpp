// SPDX-License-Identifier: GPL-3.0-or-later

// The reader's driver: split the phrase, parse the quantity and its target,
// then try every pick of the words' meanings. The picks that make sense
// decide: one answer when they agree, the candidates when they do not.
#include "base/Translate.h"
#include "catalogue/UnitExpression.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8Text.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpressionParts.h"

using namespace unit_expression;

namespace {

// More readings than this and the phrase is refused rather than tried.
constexpr std::size_t kMostPicks = 4096;

// Puts the expression into words for one pick, as a check on how it was understood. Numbers read
// as empty text and vanish together with their operator, so "98.6 F" leaves just the name of the
// unit.
std::string NodeReading(const Parsed& parsed, int index, const Pick& pick) {
    if (index < 0)
        return {};
    const Node& n = parsed.nodes[static_cast<std::size_t>(index)];
    const std::string a = NodeReading(parsed, n.left, pick);
    const std::string b = NodeReading(parsed, n.right, pick);
    // With one side empty the other stands alone, without the operator.
    auto joined = [&](const char* op) { return a.empty() ? b : b.empty() ? a : a + op + b; };
    switch (n.kind) {
        case Node::Kind::Number:
            return {};
        case Node::Kind::Unit:
            return pick.Meaning(n.token).name;
        case Node::Kind::Negate:
            return a;
        case Node::Kind::Add:
            return joined(" + ");
        case Node::Kind::Subtract:
            return joined(" − ");
        case Node::Kind::Multiply:
            return joined("·");
        case Node::Kind::Divide:
            if (b.empty())
                return a;
            // A divisor without a unit has already been dropped above. A unit below the line with
            // none above gets a 1, as in "1/second", and a composite divisor is bracketed, so that
            // a/(b·c) does not read as a/b·c.
            return (a.empty() ? "1" : a) + "/" +
                   (b.find_first_of("·/ ") != std::string::npos ? "(" + b + ")" : b);
        case Node::Kind::Power: {
            const Node* e = &parsed.nodes[static_cast<std::size_t>(n.right)];
            double sign = 1;
            // "s^-1" carries a Negate node around its exponent, while "s⁻¹" has the negative
            // number itself; taking the Negate off brings both to the same text.
            if (e->kind == Node::Kind::Negate) {
                sign = -1;
                e = &parsed.nodes[static_cast<std::size_t>(e->left)];
            }
            const double p = sign * e->number;
            if (a.empty())
                return a;
            // Only a whole number below 1000 is spelled out, which also keeps the conversion to
            // int in range. Any other exponent, such as 0.5 or a bracketed sum, is shown as "n".
            const bool simple = e->kind == Node::Kind::Number &&
                                e->number == std::floor(e->number) && std::abs(e->number) < 1000;
            return a.find_first_of("·/ ") != std::string::npos
                       ? "(" + a + ")^" + (simple ? std::to_string(static_cast<int>(p)) : "n")
                   : simple && p == 2 ? a + "²"
                   : simple && p == 3
                       ? a + "³"
                       : a + "^" + (simple ? std::to_string(static_cast<int>(p)) : "n");
        }
        case Node::Kind::Function:
            return n.function + "(" + a + ")";
    }
    return {};
}

// Joins the labels with commas and a final "or": three of them give "a, b or c".
std::string Listed(const std::vector<WordCandidate>& candidates) {
    std::string text;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0)
            text += i + 1 == candidates.size() ? Tr(" or ") : ", ";
        text += candidates[i].meaning.label;
    }
    return text;
}

// Turns a byte offset into a character count from 1. An offset at or past the end, npos included,
// gives no text, so faults without a position can be passed in as well.
std::string Where(std::string_view phrase, std::size_t at) {
    if (at >= phrase.size())
        return {};
    return Tr(" (at character %1)", std::to_string(CharacterCount(phrase.substr(0, at)) + 1));
}

std::size_t Readings(const std::vector<Token>& tokens) {
    std::size_t picks = 1;
    for (const Token& t : tokens) {
        // Cut back after each multiplication, so the product cannot overflow; callers only compare
        // it with a much smaller limit.
        if (t.meanings.size() > 1)
            picks = std::min<std::size_t>(picks * t.meanings.size(), 1 << 20);
    }
    return picks;
}

// `choice` has one entry per token, so it can be indexed like the token list; for tokens with no
// meanings the entry stays 0 and is not used.
struct Tried {
    std::vector<std::size_t> choice;
    Outcome outcome;
};

// Every pick of the words' meanings, answered; false when there are too many.
bool TryAll(std::string_view phrase, const std::vector<Token>& tokens, const Parsed& source,
            const Target& target, const UnitNames& names, int format, int precision,
            std::vector<Tried>& tried) {
    std::vector<std::size_t> open;
    std::size_t picks = 1;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].meanings.size() > 1) {
            open.push_back(i);
            picks *= tokens[i].meanings.size();
            // Tested after each factor, so the product stays small, and before any pick has been
            // answered.
            if (picks > kMostPicks)
                return false;
        }
    }
    std::vector<std::size_t> choice(tokens.size(), 0);
    // Counts through the picks with n as a number of mixed base, one digit per ambiguous word.
    // With 2 and 3 meanings there are 6 picks, and n = 5 gives 5 % 2 = 1 and then 2 % 3 = 2.
    // Without ambiguous words the loop runs once, so `tried` is not empty on success.
    for (std::size_t n = 0; n < picks; ++n) {
        std::size_t rest = n;
        for (std::size_t i : open) {
            choice[i] = rest % tokens[i].meanings.size();
            rest /= tokens[i].meanings.size();
        }
        // Pick only refers to `choice`, which the next round overwrites; that is why Tried keeps a
        // copy.
        Pick pick{tokens, choice};
        tried.push_back({choice, Answer(phrase, source, target, pick, names, format, precision)});
        Outcome& o = tried.back().outcome;
        // An infinite or undefined value is turned into a fault here, so that such a pick does not
        // compete with the sensible ones.
        if (o.ok && !std::isfinite(o.value)) {
            o.ok = false;
            o.fault = {Tr("No finite answer: a number is too large, or divided by zero"), 0};
        }
    }
    return true;
}

// Compares all picks with the first. Equal text is not enough, because rounding can hide a
// difference: 1000 and 1000.002 in SI units may print alike, but differ by far more than the 1e-9
// allowed there. Two zeros agree.
bool Agree(const std::vector<const Tried*>& valid) {
    return std::all_of(valid.begin(), valid.end(), [&](const Tried* t) {
        const Outcome& a = t->outcome;
        const Outcome& b = valid.front()->outcome;
        return a.answer == b.answer && a.dimension == b.dimension &&
               std::abs(a.si - b.si) <= 1e-12 * std::max(std::abs(a.si), std::abs(b.si));
    });
}

// The first word whose meaning the sensible picks differ in, with those meanings.
void AskAbout(const std::vector<Token>& tokens, const std::vector<const Tried*>& valid,
              ExpressionReading& r) {
    // Asks about one word at a time; the choice comes back to Read as an offset and a label, and a
    // further word can be asked about then.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::vector<std::size_t> seen;
        for (const Tried* t : valid) {
            if (std::find(seen.begin(), seen.end(), t->choice[i]) == seen.end())
                seen.push_back(t->choice[i]);
        }
        if (seen.size() < 2)
            continue;
        // Puts the candidates in the order of the word's own meanings, whatever order the picks
        // were tried in.
        std::sort(seen.begin(), seen.end());
        r.kind = ExpressionReading::Kind::Ambiguous;
        for (std::size_t m : seen)
            r.candidates.push_back({tokens[i].at, tokens[i].meanings[m]});
        r.message = Tr("'%1' is %2?", tokens[i].text, Listed(r.candidates));
        return;
    }
}

bool UsesWeak(const std::vector<Token>& tokens, const Tried& t) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Numbers and operators have no meanings and must be skipped before the index is used.
        if (!tokens[i].meanings.empty() && tokens[i].meanings[t.choice[i]].weak)
            return true;
    }
    return false;
}

// The form's category, pair and input for a number in one unit converted to
// one unit of the same category.
void FormPair(std::string_view phrase, const Parsed& source, const Target& target, const Pick& pick,
              ExpressionReading& r) {
    const Node& root = source.nodes[static_cast<std::size_t>(source.root)];
    const Node* number = nullptr;
    const Node* unit = nullptr;
    // "5 km" parses as a product with the number on the left and the unit on the right, and the
    // parser puts "$5" into the same shape. Longer quantities have another root or other children
    // and drop out below.
    if (root.kind == Node::Kind::Multiply) {
        number = &source.nodes[static_cast<std::size_t>(root.left)];
        unit = &source.nodes[static_cast<std::size_t>(root.right)];
    }
    double sign = 1;
    // In "-40 F" the sign binds to the number, giving Negate(40) times F, so it is found on the
    // left side.
    if (number != nullptr && number->kind == Node::Kind::Negate) {
        sign = -1;
        number = &source.nodes[static_cast<std::size_t>(number->left)];
    }
    // `unit` is set whenever `number` is, so testing `number` first guards both.
    if (number == nullptr || number->kind != Node::Kind::Number || unit->kind != Node::Kind::Unit ||
        r.mixed || r.reciprocal)
        return;
    const UnitMeaning& from = pick.Meaning(unit->token);
    const UnitEntry* to = nullptr;
    if (target.written) {
        const Parsed& t = target.parsed;
        if (!target.expression ||
            t.nodes[static_cast<std::size_t>(t.root)].kind != Node::Kind::Unit)
            return;
        const UnitMeaning& m = pick.Meaning(t.nodes[static_cast<std::size_t>(t.root)].token);
        // The form converts within one category, so a pair across two is left to the text answer.
        if (m.category != from.category)
            return;
        to = m.unit;
    }
    if (from.unit == nullptr || (target.written && to == nullptr) || from.unit->inverse ||
        (to != nullptr && to->inverse))
        return;
    r.category = from.category;
    r.from = from.unit;
    r.to = to;
    r.input = sign * number->number;
    const Token& typed = pick.tokens[number->token];
    // Takes the number as typed, so "10 1/2" stays that and does not become 10.5. The minus is a
    // token of its own and has to be put back.
    r.inputText =
        (sign < 0 ? "-" : "") + std::string(phrase.substr(typed.at, typed.end - typed.at));
}

void Decide(const std::vector<Token>& tokens, const Parsed& source, const Target& target,
            std::vector<Tried>& tried, std::string_view phrase, ExpressionReading& r) {
    std::vector<const Tried*> valid;
    for (const Tried& t : tried) {
        if (t.outcome.ok)
            valid.push_back(&t);
    }
    // When no pick works, the fault of the first one speaks for all. TryAll has left at least one
    // entry, so front() exists.
    if (valid.empty()) {
        const Fault& fault = tried.front().outcome.fault;
        r.kind = ExpressionReading::Kind::Refused;
        r.message = fault.message + Where(phrase, fault.at);
        r.position = fault.at;
        return;
    }
    if (!Agree(valid)) {
        // A reading taken only when asked for gives way to the others.
        std::vector<const Tried*> strong;
        // Weak readings give way only when there is a disagreement, and only if something remains
        // without them; otherwise the question is asked with the weak ones included.
        for (const Tried* t : valid) {
            if (!UsesWeak(tokens, *t))
                strong.push_back(t);
        }
        if (!strong.empty())
            valid = strong;
    }
    if (!Agree(valid)) {
        AskAbout(tokens, valid, r);
        return;
    }
    // The picks agree by now, so the first can stand for the rest.
    const Tried& t = *valid.front();
    Pick pick{tokens, t.choice};
    r.kind = ExpressionReading::Kind::Answer;
    r.answer = t.outcome.answer;
    r.value = t.outcome.value;
    r.unit = t.outcome.unit;
    r.mixed = t.outcome.mixed;
    r.targeted = target.written;
    r.reciprocal = t.outcome.reciprocal;
    r.dimension = t.outcome.dimension;
    r.reading = ReadingText(source, target, pick);
    FormPair(phrase, source, target, pick, r);
    if (r.reciprocal)
        r.reading += Tr(" (through the reciprocal)");
}

// A list target: unit words only, and a fraction step last ("ft in 1/16").
void ReadList(const std::vector<Token>& tokens, std::size_t begin, Target& target) {
    // Runs even when the target has parsed as an expression: "ft in" is both a product and a list
    // of two words, and both forms are kept in `target`.
    for (std::size_t i = begin; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Tok::Word) {
            target.list.push_back(i);
        } else if (t.kind == Tok::Number && t.fraction && i + 1 == tokens.size() &&
                   target.list.size() >= 1 && t.number > 0 && t.number <= 1) {
            const double steps = 1 / t.number;
            // The step must be one over a whole number: 1/16 gives 16, while 3/8 gives 2.67 and
            // the list is dropped. The upper limit keeps the conversion to int in range.
            if (steps != std::floor(steps) || steps > 1e6) {
                target.list.clear();
                return;
            }
            target.step = static_cast<int>(steps);
        } else {
            target.list.clear();
            return;
        }
    }
    // A single word without a step is an ordinary unit such as "cm" and no list, but "in 1/16"
    // remains one.
    if (target.list.size() < 2 && target.step == 0)
        target.list.clear();
}

struct Setting {
    const UnitNames& names;
    int format;
    int precision;
};

// The near names of an unknown word that make sense in the rest of the phrase.
void Suggest(std::string_view phrase, std::vector<Token>& tokens, std::size_t unknown,
             const Parsed* source, const Target& target, const Setting& s, ExpressionReading& r) {
    Token& word = tokens[unknown];
    r.kind = ExpressionReading::Kind::Unknown;
    for (const UnitMeaning& m : s.names.Near(word.text, 40)) {
        if (r.candidates.size() == 5)
            break;
        // With many readings of the other words, the near names go unfiltered.
        bool fits = source == nullptr || Readings(tokens) > 64;
        if (!fits) {
            // The trees hold token indices, so changing the token is enough to evaluate them with
            // this name; nothing is parsed again.
            word.meanings = {m};
            std::vector<Tried> tried;
            fits = TryAll(phrase, tokens, *source, target, s.names, s.format, s.precision, tried) &&
                   std::any_of(tried.begin(), tried.end(),
                               [](const Tried& t) { return t.outcome.ok; });
        }
        if (fits)
            r.candidates.push_back({word.at, m});
    }
    // Takes the last name tried out again, so the token counts as unknown once more.
    word.meanings.clear();
    r.message = r.candidates.empty()
                    ? Tr("Unknown unit '%1'", word.text)
                    : Tr("Unknown unit '%1'; did you mean %2?", word.text, Listed(r.candidates));
}

// "98.6 F → C = 37 C": the quantity and the target as typed, and the answer.
std::string Shown(std::string_view phrase, const std::vector<Token>& tokens, std::size_t end,
                  const Target& target, const std::string& answer) {
    // `end` is the index of the keyword, or the token count without one. It must be at least 1,
    // and a written target needs a token after the keyword; ReadTokens has checked both.
    const std::size_t sourceEnd = tokens[end - 1].end;
    std::string shown(phrase.substr(tokens.front().at, sourceEnd - tokens.front().at));
    if (target.written)
        shown.append(" → ").append(
            phrase.substr(tokens[end + 1].at, tokens.back().end - tokens[end + 1].at));
    return shown + " = " + answer;
}

ExpressionReading ReadTokens(std::string_view phrase, std::vector<Token>& tokens,
                             const UnitNames& names, int format, int precision) {
    ExpressionReading r;
    const Setting setting{names, format, precision};
    Target target;
    std::size_t end = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // The first keyword splits the phrase; a second, as in "5 ft to cm to m", is refused,
        // since there would be no telling which target counts.
        if (tokens[i].kind == Tok::Keyword && target.written) {
            r.message = Tr("Only one target") + Where(phrase, tokens[i].at);
            r.position = tokens[i].at;
            return r;
        }
        if (tokens[i].kind == Tok::Keyword) {
            target.written = true;
            target.keyword = i;
            end = i;
        }
    }
    // Catches a phrase with nothing before its keyword too, such as "to cm".
    if (tokens.empty() || end == 0) {
        r.message = Tr("Type a number and a unit, such as \"5 ft 11 in to cm\"");
        return r;
    }
    if (target.written && end + 1 == tokens.size()) {
        r.message = Tr("Nothing follows '%1': write the unit to convert to",
                       phrase.substr(tokens[end].at, tokens[end].end - tokens[end].at));
        return r;
    }
    Parsed source;
    Fault fault;
    const bool parsed = Parse(tokens, 0, end, source, fault);
    if (target.written) {
        Fault targetFault;
        target.expression = Parse(tokens, end + 1, tokens.size(), target.parsed, targetFault);
        ReadList(tokens, end + 1, target);
        // A fault in the quantity is reported before one in the target, and the target's counts
        // only when it is neither an expression nor a list.
        if (fault.message.empty() && !target.expression && target.list.empty())
            fault = targetFault;
    }
    const auto unknown = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) {
        return t.kind == Tok::Word && t.meanings.empty();
    });
    // Comes before the syntax faults, so that a misspelled unit is answered with near names even
    // when the phrase does not parse.
    if (unknown != tokens.end()) {
        // True when this is the one unknown word. With a second one, a trial would look up a
        // meaning in an empty list, so Suggest gets no source and does not filter.
        const bool others = std::count_if(tokens.begin(), tokens.end(), [](const Token& t) {
                                return t.kind == Tok::Word && t.meanings.empty();
                            }) == 1;
        Suggest(phrase, tokens, static_cast<std::size_t>(unknown - tokens.begin()),
                parsed && others && fault.message.empty() ? &source : nullptr, target, setting, r);
        return r;
    }
    if (!fault.message.empty()) {
        r.message = fault.message + Where(phrase, fault.at);
        r.position = fault.at;
        return r;
    }
    std::vector<Tried> tried;
    // From here each word has at least one meaning, which Pick::Meaning relies on.
    if (!TryAll(phrase, tokens, source, target, names, format, precision, tried)) {
        r.message = Tr("Too many words with several meanings: write some units by name");
        return r;
    }
    Decide(tokens, source, target, tried, phrase, r);
    if (r.kind == ExpressionReading::Kind::Answer)
        r.shown = Shown(phrase, tokens, end, target, r.answer);
    return r;
}

}  // namespace

namespace unit_expression {

std::string ReadingText(const Parsed& source, const Target& target, const Pick& pick) {
    std::string text = NodeReading(source, source.root, pick);
    if (!target.written)
        return text;
    std::string to;
    if (target.expression)
        to = NodeReading(target.parsed, target.parsed.root, pick);
    // "to ft in" also parses as a product and would read as foot·inch. The dot gives that away,
    // and the names are then listed with spaces instead.
    if (!target.list.empty() && (to.empty() || to.find("·") != std::string::npos)) {
        to.clear();
        for (std::size_t word : target.list)
            to += (to.empty() ? "" : " ") + pick.Meaning(word).name;
    }
    return text + " → " + to;
}

}  // namespace unit_expression

UnitExpressionReader::UnitExpressionReader(const UnitNames& names, int format, int precision)
    : names_(names), format_(format), precision_(precision) {}

ExpressionReading UnitExpressionReader::Read(std::string_view phrase,
                                             std::span<const WordChoice> choices) const {
    ExpressionReading r;
    if (phrase.size() > kMaxExpressionLength) {
        r.message = Tr("The phrase is too long (at most %1 characters)",
                       std::to_string(kMaxExpressionLength));
        return r;
    }
    // No-break and thin spaces (pasted numbers carry them) as plain ones, byte
    // for byte, so that every offset stays the phrase's own.
    std::string text(phrase);
    for (std::string_view space : {"\u00a0", "\u2009", "\u202f"}) {
        // Each space becomes as many plain ones as it has bytes, two for the no-break space and
        // three for the others.
        for (std::size_t at = text.find(space); at != std::string::npos; at = text.find(space, at))
            text.replace(at, space.size(), space.size(), ' ');
    }
    // From here `phrase` views the local copy, so nothing that outlives this call may keep a view
    // into it.
    phrase = text;
    std::vector<Token> tokens;
    if (!Lex(phrase, names_, tokens, r)) {
        r.message += Where(phrase, r.position);
        return r;
    }
    // Applies answers given to earlier questions, before any picks are counted, so the same word
    // is not asked about again. The offset must come from this same phrase, since it is matched
    // against the start of the token.
    for (const WordChoice& c : choices) {
        for (Token& t : tokens) {
            if (t.kind != Tok::Word || t.at != c.offset)
                continue;
            std::vector<UnitMeaning> kept;
            for (const UnitMeaning& m : t.meanings) {
                if (m.label == c.label)
                    kept.push_back(m);
            }
            // A label that fits none of the meanings is ignored; an emptied list would turn the
            // word into an unknown unit.
            if (!kept.empty())
                t.meanings = std::move(kept);
        }
    }
    return ReadTokens(phrase, tokens, names_, format_, precision_);
}
