// SPDX-License-Identifier: GPL-3.0-or-later

// Both phrase readers on arbitrary text. Besides crashes, leaks, hangs and
// undefined behaviour: a conversion's units all lie in its category and give
// a result text; a word asked about offers at least two units, and picking
// one of them settles that word; every refusal says why; nothing longer than
// the limit is answered; the same with the decimal comma. The phrase reader
// without its near names reads every phrase as with them, and the choice
// between the readers answers with a text, or names at least two
// candidates, or says why not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/NumberText.h"
#include "base/SettingsStore.h"
#include "catalogue/PhraseOutcome.h"
#include "catalogue/PhraseReader.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"

namespace {

struct Fixture {
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    PhraseReader reader{catalog};
    CatalogUnitNames names{catalog};
    UnitExpressionReader expressions{names};
    UnitExpressionReader commaExpressions{names, 0, 8, DecimalMark::Comma};
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

bool InCategory(const UnitCategory* category, const UnitEntry* unit) {
    return category != nullptr && unit != nullptr && category->FindUnit(unit->name) == unit;
}

void CheckExpression(std::string_view phrase) {
    const UnitExpressionReader& reader = Shared().expressions;
    const ExpressionReading r = reader.Read(phrase);
    switch (r.kind) {
        case ExpressionReading::Kind::Answer:
            Check(phrase.size() <= kMaxExpressionLength && !r.answer.empty());
            break;
        case ExpressionReading::Kind::Ambiguous: {
            Check(r.candidates.size() >= 2 && !r.message.empty());
            const WordCandidate& first = r.candidates.front();
            Check(first.offset < phrase.size() && !first.meaning.label.empty());
            const WordChoice pick{first.offset, first.meaning.label};
            const ExpressionReading again = reader.Read(phrase, std::span(&pick, 1));
            Check(again.kind != ExpressionReading::Kind::Ambiguous ||
                  again.candidates.front().offset != first.offset);
            break;
        }
        case ExpressionReading::Kind::Unknown:
        case ExpressionReading::Kind::Refused:
            Check(!r.message.empty());
            break;
    }
}

void CheckOutcome(std::string_view phrase, const PhraseReading& listed) {
    const Fixture& f = Shared();
    const PhraseReading skipped =
        f.reader.Read(phrase, nullptr, {}, DecimalMark::Point, PhraseReader::NearNames::Skipped);
    Check(skipped.kind == listed.kind);
    if (listed.kind != PhraseReading::Kind::Unknown)
        Check(skipped.message == listed.message);
    const PhraseOutcome a = ReadPhrase(f.reader, f.names, phrase, nullptr, 0, 8);
    switch (a.kind) {
        case PhraseOutcome::Kind::Answer:
            Check(!a.text.empty() &&
                  phrase.size() <= std::max(kMaxPhraseLength, kMaxExpressionLength));
            break;
        case PhraseOutcome::Kind::Ambiguous:
            Check(a.candidates.size() >= 2 && !a.message.empty());
            break;
        case PhraseOutcome::Kind::Unknown:
        case PhraseOutcome::Kind::Refused:
            Check(!a.message.empty());
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view phrase(reinterpret_cast<const char*>(data), size);
    const PhraseReader& reader = Shared().reader;
    const PhraseReading r = reader.Read(phrase);
    switch (r.kind) {
        case PhraseReading::Kind::Conversion:
            Check(size <= kMaxPhraseLength && !r.terms.empty());
            for (const PhraseTerm& term : r.terms)
                Check(InCategory(r.category, term.unit));
            for (const UnitEntry* target : r.targets)
                Check(InCategory(r.category, target));
            Check(!PhraseResultText(r, 0, 5).empty() && !r.InputText().empty());
            break;
        case PhraseReading::Kind::Ambiguous: {
            Check(r.candidates.size() >= 2 && !r.message.empty());
            const PhraseChoice picked = r.candidates.front().choice;
            Check(picked.offset < size && InCategory(picked.category, picked.unit));
            const PhraseReading again = reader.Read(phrase, nullptr, {picked});
            Check(again.kind != PhraseReading::Kind::Ambiguous ||
                  again.candidates.front().choice.offset != picked.offset);
            break;
        }
        case PhraseReading::Kind::Unknown:
        case PhraseReading::Kind::Refused:
            Check(!r.message.empty());
            break;
    }
    CheckExpression(phrase);
    CheckOutcome(phrase, r);

    // With the decimal comma, for a phrase whose commas or semicolons it
    // reads otherwise (without them the text it reads is the same): the
    // readers built once, as for the point.
    if (phrase.find_first_of(",;") != std::string_view::npos) {
        const Fixture& f = Shared();
        const PhraseReading comma = f.reader.Read(phrase, nullptr, {}, DecimalMark::Comma);
        Check(comma.kind == PhraseReading::Kind::Conversion
                  ? !PhraseResultText(comma, 0, 5, DecimalMark::Comma).empty()
                  : !comma.message.empty());
        const ExpressionReading e = f.commaExpressions.Read(phrase);
        Check(e.kind == ExpressionReading::Kind::Answer ? !e.answer.empty() : !e.message.empty());
    }
    return 0;
}
