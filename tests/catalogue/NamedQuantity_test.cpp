// SPDX-License-Identifier: GPL-3.0-or-later

// Named quantities in unit expressions, as a worksheet's lines give them:
// a name hides a function, pi or a unit of its spelling, counts as the
// quantity it holds, and keeps the unit it was shown in. And what a reading
// tells of its answer's unit.
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"

namespace {

constexpr double kCelsiusZero = 273.15;
constexpr double kInch = 0.0254;

// The catalogue's names with some named quantities before them.
class WithNames final : public UnitNames {
  public:
    explicit WithNames(const UnitNames& inner) : inner_(inner) {}
    // Worth si coherent SI units; shown in `shown`, one of which is
    // shownFactor of them above shownZero.
    UnitMeaning& Name(const std::string& name, double si, Dimension d, std::string shown = "",
                      double shownFactor = 1) {
        UnitMeaning& m = names_[name];
        m.name = name;
        m.quantity = true;
        m.factor = si;
        m.dimension = d;
        m.shownUnit = std::move(shown);
        m.shownFactor = shownFactor;
        return m;
    }
    std::vector<UnitMeaning> Find(std::string_view text) const override {
        if (auto it = names_.find(std::string(text)); it != names_.end())
            return {it->second};
        return inner_.Find(text);
    }
    std::size_t LongestName() const override { return inner_.LongestName(); }
    std::vector<UnitMeaning> Near(std::string_view text, std::size_t most) const override {
        return inner_.Near(text, most);
    }
    bool Reciprocal(const Dimension& a, const Dimension& b) const override {
        return inner_.Reciprocal(a, b);
    }
    std::string Words(const Dimension& d) const override { return inner_.Words(d); }

  private:
    const UnitNames& inner_;
    std::map<std::string, UnitMeaning> names_;
};

class NamedQuantity : public testing::Test {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    CatalogUnitNames catalogNames{catalog};
    WithNames names{catalogNames};
    UnitExpressionReader reader{names};
    const Dimension length = Dimension::Of(1);
};

TEST_F(NamedQuantity, ANameHidesAFunctionPiAndAUnit) {
    names.Name("ln", 3, length, "m");
    names.Name("pi", 4, Dimension());
    names.Name("d", 0.025, length, "mm", 1e-3);
    const ExpressionReading product = reader.Read("ln(2)");
    ASSERT_EQ(product.kind, ExpressionReading::Kind::Answer) << product.message;
    EXPECT_DOUBLE_EQ(product.value, 6);
    EXPECT_EQ(product.answer, "6 m");
    EXPECT_DOUBLE_EQ(reader.Read("2 * pi").value, 8);
    // Shown in the unit it was shown in, not as a number of d.
    EXPECT_EQ(reader.Read("2 d").answer, "50 mm");
    EXPECT_EQ(reader.Read("d / 2 to in").answer, "0.49212598 in");
    // A name shown in no unit is shown in the named SI unit.
    names.Name("area", 0.5, Dimension::Of(2));
    EXPECT_EQ(reader.Read("area * 2").answer, "1 m²");
}

TEST_F(NamedQuantity, ANamedTemperatureKeepsItsZero) {
    UnitMeaning& t = names.Name("t", 20 + kCelsiusZero, Dimension::Of(0, 0, 0, 0, 1), "°C");
    t.absolute = true;
    t.shownZero = kCelsiusZero;
    EXPECT_EQ(reader.Read("t").answer, "20 °C");
    EXPECT_DOUBLE_EQ(reader.Read("t to °F").value, 20 * 9.0 / 5 + 32);
    EXPECT_DOUBLE_EQ(reader.Read("t to K").value, 20 + kCelsiusZero);
}

struct UnitOfAnswer {
    const char* phrase;
    double factor;  // one unit of the answer in coherent SI units
    double zero;
    bool absolute;
};

// The answer's number times its unit's factor (and its zero) is the
// quantity typed, whichever way the answer was found.
TEST_F(NamedQuantity, AReadingTellsItsUnitsFactor) {
    const UnitOfAnswer cases[] = {
        {"3 ft to in", kInch, 0, false},
        {"5 ft", 0.3048, 0, false},
        {"1500 m", 1, 0, false},           // in the unit typed
        {"2000 N * 3 m", 1000, 0, false},  // 6 kJ
        {"20 °C to °F", 5.0 / 9, kCelsiusZero - 32 * 5.0 / 9, true},
        {"2 m * 3 m", 1, 0, false},
    };
    for (const UnitOfAnswer& c : cases) {
        const ExpressionReading r = reader.Read(c.phrase);
        ASSERT_EQ(r.kind, ExpressionReading::Kind::Answer) << c.phrase << ": " << r.message;
        EXPECT_NEAR(r.unitFactor, c.factor, 1e-12 * c.factor) << c.phrase;
        EXPECT_NEAR(r.unitZero, c.zero, 1e-9) << c.phrase;
        EXPECT_EQ(r.absolute, c.absolute) << c.phrase;
        EXPECT_NEAR(r.value * r.unitFactor + r.unitZero, r.si, 1e-9 * std::abs(r.si)) << c.phrase;
    }
}

TEST_F(NamedQuantity, AnUnknownWordHasItsPlace) {
    const ExpressionReading r = reader.Read("5 fet to m");
    ASSERT_EQ(r.kind, ExpressionReading::Kind::Unknown);
    EXPECT_EQ(r.position, 2u);
}

}  // namespace
