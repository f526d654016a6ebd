// SPDX-License-Identifier: GPL-3.0-or-later

// Splitting a phrase into numbers, unit words and operators, and the
// expression grammar over them. Juxtaposition binds tighter than * and /,
// so "100 km / 2 h" is a speed and "J/kg K" is J/(kg·K); within a run of
// juxtaposed words a number after a unit starts a new term of a sum
// ("5 ft 11 in", "1 h 30 min").
#include <algorithm>
#include <array>
#include <cstring>
#include <numbers>

#include "base/NumberText.h"
#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "catalogue/UnitExpressionParts.h"
#include "catalogue/UnitSpelling.h"

namespace unit_expression {

namespace {

// Turns a typed phrase into tokens and then a token range into a tree of nodes. The lexer walks
// the phrase once from left to right, and a later step may still change the last token, as when a
// fraction joins the whole number before it. The parser reads tokens by recursive descent, one
// method per level of binding, and refers to nodes and tokens by index, so a tree has meaning only
// beside the token list it was built from. Unit words keep all their meanings here; choosing among
// them is left to whoever evaluates the tree.
constexpr std::array<const char*, 14> kFunctions = {
    "sqrt", "cbrt", "sin", "cos",   "tan", "asin", "acos",
    "atan", "ln",   "log", "log10", "exp", "abs",  "log2",
};

struct Symbol {
    std::string_view text;
    Tok kind;
};
// The first match wins, so a longer symbol must stand before its own prefix: "->" before "-" and
// "**" before "*". In the other order "**" would become two Times tokens and "->" would start with
// a Minus.
constexpr Symbol kSymbols[] = {
    {"->", Tok::Keyword}, {"→", Tok::Keyword}, {"**", Tok::Caret}, {"+", Tok::Plus},
    {"-", Tok::Minus},    {"−", Tok::Minus},   {"*", Tok::Times},  {"·", Tok::Times},
    {"⋅", Tok::Times},    {"×", Tok::Times},   {"∙", Tok::Times},  {"/", Tok::Divide},
    {"÷", Tok::Divide},   {"^", Tok::Caret},   {"(", Tok::Open},   {")", Tok::Close},
};

// A superscript digit or minus at `at`: its value (10 for the minus) and length.
int Superscript(std::string_view p, std::size_t at, std::size_t& length) {
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵",
                                              "⁶", "⁷", "⁸", "⁹", "⁻"};
    // The byte length differs between these characters (two for ¹ ² ³, three for the others in
    // UTF-8), so it is measured per match. `length` is left untouched when nothing matches.
    for (int d = 0; d <= 10; ++d) {
        if (p.substr(at).starts_with(kDigits[d])) {
            length = std::strlen(kDigits[d]);
            return d;
        }
    }
    return -1;
}

const Symbol* SymbolAt(std::string_view p, std::size_t at) {
    for (const Symbol& s : kSymbols) {
        if (p.substr(at).starts_with(s.text))
            return &s;
    }
    return nullptr;
}

// Where a unit word may end: at the end, a space, an operator, a digit
// (m2, 5ft11in) or a superscript.
bool WordMayEndAt(std::string_view p, std::size_t e) {
    // The end of the phrase is tested first because the other tests read p[e]; `e` may equal the
    // size but not exceed it.
    if (e == p.size() || IsSpace(p[e]) || IsDigit(p[e]))
        return true;
    std::size_t length = 0;
    return SymbolAt(p, e) != nullptr || Superscript(p, e, length) >= 0 || p[e] == ',';
}

// A name with an operator in it ("m/s") followed by a power is read as its
// parts, so that "m/s^2" is m/s², not (m/s)².
bool Compound(std::string_view name) {
    // The middle dot is several bytes long, so it is searched as a string; in find_first_of each
    // of its bytes would count as a character of its own.
    return name.find_first_of("/*^") != std::string_view::npos ||
           name.find("·") != std::string_view::npos;
}
bool PowerFollows(std::string_view p, std::size_t e) {
    std::size_t length = 0;
    return e < p.size() && (p[e] == '^' || p.substr(e).starts_with("**") || IsDigit(p[e]) ||
                            Superscript(p, e, length) >= 0);
}

// A unit or number juxtaposed after a name with an operator in it ("J/kg K")
// binds tighter than the name's own "/": the name is read as its parts.
bool FactorFollows(std::string_view p, std::size_t e) {
    // Only something after a gap counts as a factor here; a digit or a power sign that touches the
    // name is the business of PowerFollows.
    std::size_t i = e;
    while (i < p.size() && IsSpace(p[i]))
        ++i;
    if (i == e || i == p.size())
        return false;
    std::size_t j = i;
    while (j < p.size() && IsAlpha(p[j]))
        ++j;
    const std::string word = AsciiLower(p.substr(i, j - i));
    // These words continue the phrase without multiplying: in "km/h to m/s" the name km/h stays
    // whole, while in "J/kg K" the K makes it fall apart into J, / and kg K.
    if (word == "to" || word == "as" || word == "in" || word == "per")
        return false;
    // An operator after the gap is no factor, but an opening bracket is one, although it is in the
    // symbol table too.
    return SymbolAt(p, i) == nullptr || p[i] == '(';
}

// Tells the keyword "in" from the inch. After a unit, a closing bracket or a power the quantity
// may be complete, as in "5 ft in cm"; after a number, as in "11 in", a unit is still due.
bool EndsQuantity(const std::vector<Token>& tokens) {
    if (tokens.empty())
        return false;
    const Tok k = tokens.back().kind;
    return k == Tok::Word || k == Tok::Close || k == Tok::PowerAfter;
}

// Holds the position in the phrase and the little context that reading needs. Each reading method
// either consumes text and moves i_ or returns false with i_ unchanged, which lets Run try them in
// turn.
class Lexer {
  public:
    Lexer(std::string_view p, const UnitNames& names, std::vector<Token>& tokens,
          ExpressionReading& r)
        : p_(p), names_(names), tokens_(tokens), r_(r) {}
    bool Run();

  private:
    void Number();
    bool VulgarFraction();
    bool Superscripts();
    bool Word();
    bool StandaloneWord(std::size_t end);
    void TrailingDigit();
    // Adds a token that spans i_ to `end` and moves i_ there. Callers fill in the number, power or
    // text afterwards through tokens_.back(), so nothing may be pushed in between.
    void Push(Tok kind, std::size_t end) {
        Token t;
        t.kind = kind;
        t.at = i_;
        t.end = end;
        tokens_.push_back(std::move(t));
        i_ = end;
    }

    std::string_view p_;
    const UnitNames& names_;
    std::vector<Token>& tokens_;
    ExpressionReading& r_;
    std::size_t i_ = 0;
    // Set once a target has been introduced; from then on "in" is the inch, so that "to ft in"
    // names two units.
    bool keyword_ = false;
    bool space_ = false;  // a space came before the current token
};

bool Lexer::Run() {
    while (i_ < p_.size()) {
        if (IsSpace(p_[i_])) {
            ++i_;
            space_ = true;
            // Skips the reset of space_ at the bottom of the loop, so the flag survives until the
            // next token has been read.
            continue;
        }
        // A point starts a number only with a digit behind it, as in ".5". Numbers go first, so
        // that the 5 of "5½" is already a token when VulgarFraction looks for it.
        if (IsDigit(p_[i_]) || (p_[i_] == '.' && i_ + 1 < p_.size() && IsDigit(p_[i_ + 1]))) {
            Number();
        } else if (VulgarFraction()) {
        } else if (Superscripts()) {
        } else if (const Symbol* s = SymbolAt(p_, i_)) {
            keyword_ = keyword_ || s->kind == Tok::Keyword;
            Push(s->kind, i_ + s->text.size());
        } else if (!Word()) {
            return false;
        }
        space_ = false;
    }
    return true;
}

void Lexer::Number() {
    std::size_t used = 0;
    std::size_t j = i_;
    while (j < p_.size() && IsDigit(p_[j]))
        ++j;
    // True when neither a point nor an e follows the digits. For ".5" the digit loop stops at once
    // on the point, so this is false and ParseDouble decides how far the number goes.
    const bool digitsOnly = j == p_.size() || (p_[j] != '.' && p_[j] != 'e' && p_[j] != 'E');
    const double value = ParseDouble(p_.substr(i_), &used);
    std::size_t end = i_ + used;
    // "5eV" is 5 electronvolt, not a broken exponent.
    if (digitsOnly)
        end = j;
    Token t;
    t.kind = Tok::Number;
    t.at = i_;
    t.number = digitsOnly ? ParseDouble(p_.substr(i_, j - i_)) : value;
    t.integer = digitsOnly;
    // "1/2" without spaces is one number, so "1/2 m" is half a metre, whereas "1 / 2 m" goes
    // through the grammar and is 1/(2 m).
    if (digitsOnly && end + 1 < p_.size() && p_[end] == '/' && IsDigit(p_[end + 1])) {
        std::size_t k = end + 1;
        while (k < p_.size() && IsDigit(p_[k]))
            ++k;
        // A point after the second digits means a decimal divisor: "1/2.5" is left as 1, / and 2.5
        // for the parser to divide.
        if (k == p_.size() || p_[k] != '.') {
            t.number /= ParseDouble(p_.substr(end + 1, k - end - 1));
            t.fraction = true;
            end = k;
        }
    }
    t.end = end;
    i_ = end;
    Token* previous = tokens_.empty() ? nullptr : &tokens_.back();
    // "10 1/2": a whole number and a fraction are one number.
    if (t.fraction && space_ && previous != nullptr && previous->kind == Tok::Number &&
        previous->integer && !previous->fraction) {
        // For "10 1/2" the token 10 becomes 10.5 and its end moves past the fraction, so the text
        // cut out by at and end is still what was typed. The fraction flag keeps a second fraction
        // from joining.
        previous->number += t.number;
        previous->fraction = true;
        previous->end = t.end;
        return;
    }
    tokens_.push_back(std::move(t));
}

// ½, ⅜: a fraction of its own, or of the whole number before it ("5½ in").
bool Lexer::VulgarFraction() {
    struct Vulgar {
        std::string_view text;
        double value;
    };
    static constexpr Vulgar kVulgar[] = {
        {"½", 1.0 / 2}, {"⅓", 1.0 / 3}, {"⅔", 2.0 / 3}, {"¼", 1.0 / 4}, {"¾", 3.0 / 4},
        {"⅕", 1.0 / 5}, {"⅛", 1.0 / 8}, {"⅜", 3.0 / 8}, {"⅝", 5.0 / 8}, {"⅞", 7.0 / 8},
    };
    for (const Vulgar& v : kVulgar) {
        if (!p_.substr(i_).starts_with(v.text))
            continue;
        Token* previous = tokens_.empty() ? nullptr : &tokens_.back();
        // Spaces do not matter here, so "5 ½" joins just as "5½" does, both giving 5.5. A decimal
        // or a number that already has a fraction is left alone, and the sign becomes a number of
        // its own.
        if (previous != nullptr && previous->kind == Tok::Number && previous->integer &&
            !previous->fraction) {
            previous->number += v.value;
            previous->fraction = true;
            previous->end = i_ + v.text.size();
            i_ = previous->end;
            return true;
        }
        Push(Tok::Number, i_ + v.text.size());
        tokens_.back().number = v.value;
        tokens_.back().fraction = true;
        return true;
    }
    return false;
}

// Reads a whole run of superscripts as one power: "⁻¹" gives -1 and "¹²" gives 12.
bool Lexer::Superscripts() {
    std::size_t length = 0;
    if (Superscript(p_, i_, length) < 0)
        return false;
    std::size_t j = i_;
    int sign = 1;
    int value = 0;
    bool digits = false;
    for (int d; (d = Superscript(p_, j, length)) >= 0; j += length) {
        // A minus counts only once and before any digit. A later one ends the run and starts the
        // next token, so "²⁻¹" becomes two powers applied one after the other.
        if (d == 10 && !digits && sign == 1) {
            sign = -1;
        } else if (d < 10) {
            // Capped at each step, so a long run cannot overflow the int: "¹²³" goes 1, 12, then
            // 123 cut to 99.
            value = std::min(value * 10 + d, 99);
            digits = true;
        } else {
            break;
        }
    }
    Push(Tok::PowerAfter, j);
    // A minus without digits leaves the power at 1, which changes nothing.
    tokens_.back().power = digits ? sign * value : 1;
    return true;
}

// sq ft, cubic feet, m squared, per, and the keywords that introduce a target.
bool Lexer::StandaloneWord(std::size_t end) {
    const std::string word = AsciiLower(p_.substr(i_, end - i_));
    const bool last = end == p_.size();
    // "to" and "as" introduce a target wherever they stand, but "in" has to earn it: a quantity
    // before it, no keyword yet and something after it. Thus "5 ft in cm" has a keyword, while the
    // "in" of "5 ft 11 in" and of "to ft in" is an inch.
    if (word == "to" || word == "as" ||
        (word == "in" && EndsQuantity(tokens_) && !keyword_ && !last)) {
        keyword_ = true;
        Push(Tok::Keyword, end);
        return true;
    }
    if (word == "pi") {
        Push(Tok::Number, end);
        tokens_.back().number = std::numbers::pi;
        return true;
    }
    if (word == "per") {
        Push(Tok::Divide, end);
        return true;
    }
    int power = 0;
    if (word == "sq" || word == "square" || word == "cu" || word == "cubic")
        power = word.starts_with("s") ? 2 : 3;
    if (power != 0) {
        Push(Tok::PowerBefore, end);
        tokens_.back().power = power;
        return true;
    }
    if (word == "squared" || word == "cubed") {
        Push(Tok::PowerAfter, end);
        tokens_.back().power = word == "squared" ? 2 : 3;
        return true;
    }
    return false;
}

// Tries π, then a function name, then the longest known unit name, then the fixed words, and at
// last takes the text as an unknown unit. The order settles which reading wins when several would
// fit.
bool Lexer::Word() {
    if (p_.substr(i_).starts_with("π")) {
        Push(Tok::Number, i_ + std::string_view("π").size());
        tokens_.back().number = std::numbers::pi;
        return true;
    }
    std::size_t letters = i_;
    while (letters < p_.size() && IsAlpha(p_[letters]))
        ++letters;
    const std::string_view run = p_.substr(i_, letters - i_);
    // A function needs its bracket right behind it, and its case must match; the bracket itself is
    // left to become the next token, which Primary relies on.
    if (letters < p_.size() && p_[letters] == '(' &&
        std::find(kFunctions.begin(), kFunctions.end(), run) != kFunctions.end()) {
        Push(Tok::Function, letters);
        tokens_.back().text = std::string(run);
        return true;
    }
    // The longest known name from here.
    const std::size_t limit = std::min(p_.size(), i_ + names_.LongestName());
    std::size_t end = 0;
    std::vector<UnitMeaning> meanings;
    // Goes from the longest candidate down, so a name made of several words is found before its
    // first word alone. `end` is kept apart from `e`, which the loop has already lowered once more
    // by the time it stops.
    for (std::size_t e = limit; e > i_ && meanings.empty(); --e) {
        if (WordMayEndAt(p_, e) && (e == p_.size() || !IsSpace(p_[e - 1])) &&
            !(Compound(p_.substr(i_, e - i_)) && (PowerFollows(p_, e) || FactorFollows(p_, e)))) {
            meanings = names_.Find(p_.substr(i_, e - i_));
            end = e;
        }
    }
    const bool wholeRun = letters > i_ && WordMayEndAt(p_, letters);
    // A fixed word such as "in" or "sq" goes before a unit name no longer than the run of letters,
    // but a longer known name that merely begins with it wins. If StandaloneWord declines, the
    // unit stands.
    if ((meanings.empty() || end <= letters) && wholeRun && StandaloneWord(letters))
        return true;
    if (meanings.empty()) {
        // Unknown: the reader offers near names of the right dimension.
        end = i_ + 1;
        // One byte is taken whatever it is, so the lexer moves on; after it the word runs to the
        // next possible end, and "foo/bar" gives foo, / and bar.
        while (end < p_.size() && !WordMayEndAt(p_, end))
            ++end;
    }
    Push(Tok::Word, end);
    // Push has already moved i_, so the start comes from the token.
    tokens_.back().text = std::string(p_.substr(tokens_.back().at, end - tokens_.back().at));
    tokens_.back().meanings = std::move(meanings);
    TrailingDigit();
    return true;
}

// m2, ft3: one digit right after a name that ends in a letter is its power.
void Lexer::TrailingDigit() {
    const Token& word = tokens_.back();
    if (i_ + 1 > p_.size() || i_ >= p_.size() || !IsDigit(p_[i_]) || word.text.empty() ||
        !IsAlpha(word.text.back()))
        return;
    const std::size_t after = i_ + 1;
    // With a further digit or a letter behind it, the digit belongs to a new number: the first 1
    // in "5ft11in" starts 11 and is not a power of ft.
    if (after < p_.size() &&
        (IsAlpha(p_[after]) || IsDigit(p_[after]) || p_[after] == '.' || p_[after] == '/'))
        return;
    // Read before Push, which moves i_ past the digit.
    const int power = p_[i_] - '0';
    Push(Tok::PowerAfter, after);
    tokens_.back().power = power;
}

// Each level calls the one that binds tighter: Sum, Product, Chain, Unary, PowerOf, Primary. Each
// returns a node index, or -1 once fault_ is set, and a caller that gets -1 must pass it on
// without building a node.
class Parser {
  public:
    Parser(const std::vector<Token>& tokens, std::size_t begin, std::size_t end, Parsed& out,
           Fault& fault)
        : t_(tokens), at_(begin), end_(end), out_(out), fault_(fault) {}
    bool Run();

  private:
    int Sum();
    int Product();
    int Chain();
    int Unary(bool signAllowed);
    int PowerOf();
    int Primary();
    bool StartsPrimary() const {
        if (at_ >= end_)
            return false;
        const Tok k = t_[at_].kind;
        return k == Tok::Number || k == Tok::Word || k == Tok::Open || k == Tok::Function ||
               k == Tok::PowerBefore;
    }
    // Searches the whole subtree, so a bracketed quantity counts as having a unit too.
    bool HasUnit(int node) const {
        const Node& n = out_.nodes[static_cast<std::size_t>(node)];
        return n.kind == Node::Kind::Unit || (n.left >= 0 && HasUnit(n.left)) ||
               (n.right >= 0 && HasUnit(n.right));
    }
    // A currency sign written before its number.
    bool SignBefore(int node) const {
        const Node& n = out_.nodes[static_cast<std::size_t>(node)];
        if (n.kind != Node::Kind::Unit)
            return false;
        const std::string& text = t_[n.token].text;
        return text == "$" || text == "€" || text == "£" || text == "¥";
    }
    // Returns an index and not a reference, because adding a node may move the vector. A number or
    // function name is therefore set through nodes.back() straight after the call.
    int Make(Node::Kind kind, int left, int right, std::size_t token) {
        Node n;
        n.kind = kind;
        n.left = left;
        n.right = right;
        n.token = token;
        out_.nodes.push_back(std::move(n));
        return static_cast<int>(out_.nodes.size() - 1);
    }
    int Fail(std::string message) {
        // The first fault is kept, since it lies nearest the cause. At the end of the tokens there
        // is no position to give, so npos stands for none.
        if (fault_.message.empty()) {
            fault_.message = std::move(message);
            fault_.at = at_ < t_.size() ? t_[at_].at : std::string::npos;
        }
        return -1;
    }

    const std::vector<Token>& t_;
    std::size_t at_;
    std::size_t end_;
    Parsed& out_;
    Fault& fault_;
    int depth_ = 0;
};

bool Parser::Run() {
    out_.root = Sum();
    // Sum stops at the first token it cannot use. Anything left over before end_ is an error, and
    // a stray closing bracket gets a message of its own.
    if (out_.root >= 0 && at_ < end_)
        Fail(t_[at_].kind == Tok::Close ? Tr("A ')' without its '('") : Tr("Unexpected here"));
    return fault_.message.empty();
}

// Builds to the left, so 10 - 3 - 2 is (10 - 3) - 2 = 5.
int Parser::Sum() {
    int left = Product();
    while (left >= 0 && at_ < end_ && (t_[at_].kind == Tok::Plus || t_[at_].kind == Tok::Minus)) {
        const std::size_t op = at_++;
        const int right = Product();
        if (right < 0)
            return -1;
        left = Make(t_[op].kind == Tok::Plus ? Node::Kind::Add : Node::Kind::Subtract, left, right,
                    op);
    }
    return left;
}

int Parser::Product() {
    int left = Chain();
    while (left >= 0 && at_ < end_ && (t_[at_].kind == Tok::Times || t_[at_].kind == Tok::Divide)) {
        const std::size_t op = at_++;
        const int right = Chain();
        if (right < 0)
            return -1;
        left = Make(t_[op].kind == Tok::Times ? Node::Kind::Multiply : Node::Kind::Divide, left,
                    right, op);
    }
    return left;
}

// In "1 h 30 min 15 s", `term` grows to 1 h; the 30 moves it into `sum` and starts a new term; the
// 15 makes `sum` 1 h + 30 min; the last term is added at the end. Without a unit before it a
// number just multiplies.
int Parser::Chain() {
    const std::size_t first = at_;
    int term = Unary(true);
    int sum = -1;
    while (term >= 0 && StartsPrimary()) {
        const std::size_t next = at_;
        const bool newTerm = t_[next].kind == Tok::Number && HasUnit(term);
        const int item = Unary(false);
        if (item < 0)
            return -1;
        // The test is on the bare sign alone: in "$5" the term is still only the sign, whereas
        // after "5 $" it is a product and a further number starts a new term. The number goes
        // left, the shape "5 $" has.
        if (newTerm && SignBefore(term)) {
            term = Make(Node::Kind::Multiply, item, term, next);  // $5 is 5 $
        } else if (newTerm) {
            sum = sum < 0 ? term : Make(Node::Kind::Add, sum, term, first);
            term = item;
        } else {
            term = Make(Node::Kind::Multiply, term, item, next);
        }
    }
    if (term < 0)
        return -1;
    return sum < 0 ? term : Make(Node::Kind::Add, sum, term, first);
}

// The sign is taken before the power, so -2^2 is -(2^2) = -4. A plus leaves no node behind.
int Parser::Unary(bool signAllowed) {
    if (signAllowed && at_ < end_ && (t_[at_].kind == Tok::Minus || t_[at_].kind == Tok::Plus)) {
        const std::size_t op = at_++;
        const int operand = Unary(true);
        if (operand < 0 || t_[op].kind == Tok::Plus)
            return operand;
        return Make(Node::Kind::Negate, operand, -1, op);
    }
    return PowerOf();
}

int Parser::PowerOf() {
    int base = Primary();
    while (base >= 0 && at_ < end_) {
        if (t_[at_].kind == Tok::PowerAfter) {
            const int exponent = Make(Node::Kind::Number, -1, -1, at_);
            out_.nodes.back().number = t_[at_].power;
            base = Make(Node::Kind::Power, base, exponent, at_++);
        } else if (t_[at_].kind == Tok::Caret) {
            const std::size_t op = at_++;
            // The exponent may have a sign and takes further powers with it, so 2^3^2 is 2^(3^2) =
            // 512 and "s^-1" works.
            const int exponent = Unary(true);
            if (exponent < 0)
                return -1;
            base = Make(Node::Kind::Power, base, exponent, op);
        } else {
            break;
        }
    }
    return base;
}

int Parser::Primary() {
    if (at_ >= end_)
        return Fail(at_ > 0 && at_ - 1 < t_.size() ? Tr("Something must follow this")
                                                   : Tr("Type a number and a unit"));
    // Limits recursion through brackets, functions and words such as "sq": a number inside 63
    // brackets is the 64th level and passes, inside 64 it is refused. The count is not lowered on
    // failure, as the parse is over by then.
    if (++depth_ > 64)
        return Fail(Tr("Too deeply nested"));
    const Token& t = t_[at_];
    int node = -1;
    if (t.kind == Tok::Number) {
        node = Make(Node::Kind::Number, -1, -1, at_++);
        out_.nodes.back().number = t.number;
    } else if (t.kind == Tok::Word) {
        node = Make(Node::Kind::Unit, -1, -1, at_++);
    } else if (t.kind == Tok::Open || t.kind == Tok::Function) {
        const std::size_t open = at_++;
        if (t.kind == Tok::Function)
            ++at_;  // the lexer saw its '('
        const int inner = Sum();
        if (inner < 0)
            return -1;
        if (at_ >= end_ || t_[at_].kind != Tok::Close) {
            // Moved back so that Fail points at the opening bracket and not at the place where the
            // closing one was missed.
            at_ = open;
            return Fail(Tr("This '(' is never closed"));
        }
        ++at_;
        node = t.kind == Tok::Open ? inner : Make(Node::Kind::Function, inner, -1, open);
        if (t.kind == Tok::Function)
            out_.nodes.back().function = t.text;
    } else if (t.kind == Tok::PowerBefore) {
        const std::size_t op = at_++;
        // Takes only the next factor, so "100 sq ft" is 100·(ft²) and the number is not squared.
        const int base = PowerOf();
        if (base < 0)
            return -1;
        const int exponent = Make(Node::Kind::Number, -1, -1, op);
        out_.nodes.back().number = t.power;
        node = Make(Node::Kind::Power, base, exponent, op);
    } else {
        return Fail(t.kind == Tok::Close ? Tr("A ')' without its '('")
                                         : Tr("An operator where a number or a unit belongs"));
    }
    --depth_;
    return node;
}

}  // namespace

bool Lex(std::string_view phrase, const UnitNames& names, std::vector<Token>& tokens,
         ExpressionReading& r) {
    return Lexer(phrase, names, tokens, r).Run();
}

// `begin` and `end` select a part of the list, but the nodes keep indices into the whole of it, so
// source and target trees can share one token vector and one pick.
bool Parse(const std::vector<Token>& tokens, std::size_t begin, std::size_t end, Parsed& out,
           Fault& fault) {
    return Parser(tokens, begin, end, out, fault).Run();
}

}  // namespace unit_expression
