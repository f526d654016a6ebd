// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/PhraseReaders.h"

#include <cstdint>

#include "catalogue/UnitCatalog.h"

// Keeps one set of phrase indexes together with the catalogue address and revision they were built
// from. Read, Phrases and Names each go through Current, which compares both and rebuilds the set
// when either differs.
struct PhraseReaders::Built {
    explicit Built(const UnitCatalog& c)
        : catalog(&c), revision(c.Revision()), phrases(c), names(c) {}
    const UnitCatalog* catalog;
    std::uint64_t revision;
    PhraseReader phrases;
    CatalogUnitNames names;
};

PhraseReaders::PhraseReaders() = default;

// Defined here because unique_ptr needs the complete Built to delete it.
PhraseReaders::~PhraseReaders() = default;

const PhraseReaders::Built& PhraseReaders::Current(const UnitCatalog& catalog) const {
    if (!built_ || built_->catalog != &catalog || built_->revision != catalog.Revision())
        built_ = std::make_unique<Built>(catalog);
    // The reference lasts until a later call rebuilds the set, so callers should not keep what
    // Phrases or Names return across catalogue changes.
    return *built_;
}

PhraseOutcome PhraseReaders::Read(const UnitCatalog& catalog, std::string_view phrase, int format,
                                  int precision, DecimalMark mark) const {
    const Built& b = Current(catalog);
    return ReadPhrase(b.phrases, b.names, phrase, nullptr, format, precision, mark);
}

const PhraseReader& PhraseReaders::Phrases(const UnitCatalog& catalog) const {
    return Current(catalog).phrases;
}

const UnitNames& PhraseReaders::Names(const UnitCatalog& catalog) const {
    return Current(catalog).names;
}
