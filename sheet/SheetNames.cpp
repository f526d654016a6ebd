// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/SheetNames.h"

#include <limits>

namespace sheet {

// Resolves a word by the sheet's names first and the catalogue second, noting sheet names used and
// currency units met; a name whose line failed yields a NaN quantity.
const UnitMeaning& FailedName() {
    static const UnitMeaning failed = [] {
        UnitMeaning m;
        m.quantity = true;
        m.factor = std::numeric_limits<double>::quiet_NaN();
        return m;
    }();
    return failed;
}

std::vector<UnitMeaning> SheetNames::Find(std::string_view text) const {
    Bound bound;
    if (text.size() <= longest_ && lookup_(text, bound)) {
        // A failed name is recorded too, its meaning null, which tells the worksheet which name to
        // blame.
        used_.push_back({std::string(text), bound});
        return {bound.meaning != nullptr ? *bound.meaning : FailedName()};
    }
    std::vector<UnitMeaning> found = catalogue_.Find(text);
    for (const UnitMeaning& m : found) {
        if (m.dimension.power[static_cast<std::size_t>(BaseQuantity::Currency)] != 0)
            currency_ = true;
    }
    return found;
}

}  // namespace sheet
