// SPDX-License-Identifier: GPL-3.0-or-later

// Both phrase readers over the catalogue as it is, kept from one phrase to
// the next. Building their indexes takes milliseconds and reading a phrase
// with them microseconds, so the quick field, which reads at every key, and
// the input box share one pair; it is built again when the catalogue's
// revision changes (a dialog or an import added or removed units).
#pragma once

#include <memory>
#include <string_view>

#include "catalogue/PhraseOutcome.h"

class UnitCatalog;

class PhraseReaders {
  public:
    PhraseReaders();
    ~PhraseReaders();

    // What ReadPhrase answers for the whole catalogue.
    PhraseOutcome Read(const UnitCatalog& catalog, std::string_view phrase, int format,
                       int precision, DecimalMark mark = DecimalMark::Point) const;
    const PhraseReader& Phrases(const UnitCatalog& catalog) const;
    const UnitNames& Names(const UnitCatalog& catalog) const;

  private:
    struct Built;
    const Built& Current(const UnitCatalog& catalog) const;

    mutable std::unique_ptr<Built> built_;
};
