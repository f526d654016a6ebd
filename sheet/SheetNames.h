// SPDX-License-Identifier: GPL-3.0-or-later

// The names a worksheet line is read with: the sheet's names above the line
// first (each a quantity, so that it hides a unit, a function or pi of its
// spelling), then the catalogue's. Every lookup that meets a sheet name is
// kept, so that the sheet knows which lines a line used.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/UnitExpression.h"

namespace sheet {

class SheetNames final : public UnitNames {
  public:
    // What a sheet name means on the line being read: the defining line and,
    // when that line answered, its quantity (null when it failed).
    struct Bound {
        std::size_t line = 0;
        const UnitMeaning* meaning = nullptr;
    };
    using Lookup = std::function<bool(std::string_view name, Bound& bound)>;

    SheetNames(const UnitNames& catalogue, Lookup lookup)
        : catalogue_(catalogue), lookup_(std::move(lookup)) {}

    // A sheet name the line met, in the order met (a name may repeat).
    struct Use {
        std::string name;
        Bound bound;
    };

    // Forgets what the last line looked up.
    void BeginLine() {
        used_.clear();
        currency_ = false;
    }
    const std::vector<Use>& Used() const { return used_; }
    // Whether a currency unit was among the words looked up.
    bool Currency() const { return currency_; }
    // Sheet names may be longer than the catalogue's.
    void Lengthen(std::size_t longest) { longest_ = std::max(longest_, longest); }

    std::vector<UnitMeaning> Find(std::string_view text) const override;
    std::size_t LongestName() const override {
        return std::max(longest_, catalogue_.LongestName());
    }
    std::vector<UnitMeaning> Near(std::string_view text, std::size_t most) const override {
        return catalogue_.Near(text, most);
    }
    bool Reciprocal(const Dimension& a, const Dimension& b) const override {
        return catalogue_.Reciprocal(a, b);
    }
    std::string Words(const Dimension& d) const override { return catalogue_.Words(d); }

  private:
    const UnitNames& catalogue_;
    Lookup lookup_;
    std::size_t longest_ = 0;
    mutable std::vector<Use> used_;
    mutable bool currency_ = false;
};

// A name that failed: worth nothing the reader can answer with, so that the
// line fails without a search for near names; the sheet names the line.
const UnitMeaning& FailedName();

}  // namespace sheet
