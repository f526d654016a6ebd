// SPDX-License-Identifier: GPL-3.0-or-later

// The window's models under another language: the names shown are the
// language's, what is stored is the same bytes as under English.
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ListOrder.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/LocalNames.h"
#include "catalogue/UnitCatalog.h"
#include "models/AllUnitsRows.h"
#include "models/ConversionForm.h"
#include "models/CustomUnitsModel.h"
#include "models/ExportImport.h"
#include "models/Favourites.h"
#include "models/HistoryRows.h"
#include "models/Session.h"
#include "models/UnitSearch.h"
#include "support/TempDir.h"

namespace {

int RowOf(const std::vector<std::string>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// The form with Distance, foot to meter, picked and 3 typed.
void PickFootToMeter(ConversionForm& form) {
    form.SetShown(true);
    form.FillCategoryChooser();
    form.PickCategory(RowOf(form.Categories(), "Distance"));
    form.PickInputUnit(RowOf(form.Units(), "foot"));
    form.PickOutputUnit(RowOf(form.Units(), "meter"));
    form.EditInput("3");
}

TEST(LocalNamesShown, TheFormAndThePanesShowTheLanguagesNames) {
    MemorySettingsStore store;
    UnitCatalog catalog(store);
    Session session(catalog, store);
    session.SetNameLanguage(NameLanguage::German);
    Preferences prefs;
    ConversionForm form(session, prefs);
    std::string title;
    form.titleChanged = [&](const std::string& text) { title = text; };
    PickFootToMeter(form);

    const int distance = form.CategoryIndex();
    ASSERT_GE(distance, 0);
    EXPECT_EQ(form.CategoryLabels()[static_cast<std::size_t>(distance)], "Länge");
    EXPECT_EQ(title.substr(0, title.find(':')), "Länge");
    EXPECT_EQ(form.UnitLabels()[static_cast<std::size_t>(form.InputIndex())], "Fuß");
    EXPECT_EQ(form.OutputText(), "0.9144");
    EXPECT_EQ(form.InputLabel().substr(0, form.InputLabel().find(" \r\n")), "Fuß");
    EXPECT_EQ(form.OutputLabel().substr(0, form.OutputLabel().find(" \r\n")), "Meter");
    EXPECT_EQ(form.StatusText(), "3 Fuß = 0.9144 Meter");
    EXPECT_EQ(form.InputBoxName(), "Value to convert, in Fuß");
    // The lists go by the names shown.
    EXPECT_TRUE(
        std::is_sorted(form.UnitLabels().begin(), form.UnitLabels().end(),
                       [](const std::string& a, const std::string& b) { return ListLess(a, b); }));
    // Stored names stay the catalogue's.
    EXPECT_EQ(session.CurrentPair().inputUnit, "foot");
    EXPECT_EQ(session.GetHistoryEntry(0), "Distance: foot >> meter");
    EXPECT_EQ(HistoryRows(session).front(), "Länge: Fuß >> Meter");

    AllUnitsRows all;
    all.Update(session, form, prefs);
    const auto inch = std::find_if(all.Rows().begin(), all.Rows().end(),
                                   [](const AllUnitsRow& r) { return r.unit == "inch"; });
    ASSERT_NE(inch, all.Rows().end());
    EXPECT_EQ(inch->label, "Zoll [in]");
    EXPECT_EQ(inch->value, "36");

    Favourites favourites(store);
    ASSERT_TRUE(favourites.Add(session.CurrentPair()));
    EXPECT_EQ(favourites.Rows(catalog, NameLanguage::German).front().text, "Länge: Fuß → Meter");
    EXPECT_EQ(favourites.Rows(catalog).front().text, "Distance: foot → meter");
}

// A row of the search pane shows the language's names and picks the unit
// they stand for.
TEST(LocalNamesShown, ASearchRowPicksTheUnitItShows) {
    MemorySettingsStore store;
    UnitCatalog catalog(store);
    Session session(catalog, store);
    for (NameLanguage language :
         {NameLanguage::German, NameLanguage::French, NameLanguage::Spanish}) {
        UnitSearch search;
        search.Build(catalog, language);
        const std::string inch =
            DisplayName(*catalog.FindCategory("Distance"),
                        *catalog.FindCategory("Distance")->FindUnit("inch"), language, true);
        ASSERT_GE(search.Filter(inch), 1u) << inch;
        int row = -1;
        for (std::size_t i = 0; i < search.RowCount() && row < 0; ++i) {
            if (search.Row(i).ends_with(" >> " + inch))
                row = static_cast<int>(i);
        }
        ASSERT_GE(row, 0) << inch;
        ASSERT_TRUE(search.Pick(session, row)) << search.Row(static_cast<std::size_t>(row));
        EXPECT_EQ(session.CurrentCategoryName(), "Distance");
        EXPECT_EQ(session.InputUnit()->name, "inch");
    }
}

// XDG_CONFIG_HOME pointed at a folder of the test's own for its lifetime.
class ConfigHome {
  public:
    explicit ConfigHome(const TempDir& dir) {
        if (const char* old = getenv("XDG_CONFIG_HOME"))
            old_ = old;
        setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
    }
    ~ConfigHome() {
        if (old_.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
    }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

  private:
    std::string old_;
};

// The store's text without its Workspace section, which holds the window's
// geometry and may differ with the length of the names shown.
std::string WithoutWorkspace(const std::string& text) {
    std::string out;
    bool workspace = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + at, end - at);
        if (line.starts_with("["))
            workspace = line.starts_with("[Workspace]");
        if (!workspace)
            out.append(line);
        at = end;
    }
    return out;
}

struct Written {
    std::string store;
    std::string exported;
};

// The same actions, as a user picks rows in the language: a category and
// units, a conversion, a favourite, a pick from the search pane, a custom
// unit and an export.
Written Act(NameLanguage language, const TempDir& dir) {
    const ConfigHome home(dir);
    std::unique_ptr<Session> session =
        Session::Open(StoreSource::File(), Session::Parts(Session::kWindow));
    EXPECT_NE(session, nullptr);
    if (!session)
        return {};
    session->SetNameLanguage(language);
    ConversionForm form(*session, session->Prefs());
    PickFootToMeter(form);
    form.SelectionRested();
    EXPECT_TRUE(session->Favs().Add(session->CurrentPair()));

    UnitSearch search;
    search.Build(session->Catalog(), language);
    const UnitCategory& mass = *session->Catalog().FindCategory("Mass");
    const std::string pound = DisplayName(mass, *mass.FindUnit("pound"), language, true);
    search.Filter(pound);
    int row = -1;
    for (std::size_t i = 0; i < search.RowCount() && row < 0; ++i) {
        if (search.Row(i) == DisplayName(mass, language) + " >> " + pound)
            row = static_cast<int>(i);
    }
    EXPECT_TRUE(search.Pick(*session, row)) << pound;
    form.ApplyCatalogSelection();

    CustomUnitsModel custom(*session);
    EXPECT_TRUE(custom.SelectCategory("Distance"));
    custom.SelectSource("foot");
    custom.SetName("Elle");
    custom.SetCoefficient("2");
    custom.Add();
    EXPECT_TRUE(session->StoreHistory());
    form.StoreLastValue(session->Store());
    session->Store().Flush();
    EXPECT_TRUE(ExportCustomConversions(session->Store(), dir / "export.zvc").ok);
    return {ReadFileBytes(StoreSource::DefaultPath()), ReadFileBytes(dir / "export.zvc")};
}

TEST(LocalNamesStored, AStoreWrittenInGermanIsTheBytesOfOneWrittenInEnglish) {
    const TempDir english;
    const TempDir german;
    const Written en = Act(NameLanguage::English, english);
    const Written de = Act(NameLanguage::German, german);
    ASSERT_NE(en.store.find("Distance: foot >> meter"), std::string::npos) << en.store;
    ASSERT_NE(en.store.find("Mass: pound >> "), std::string::npos) << en.store;
    ASSERT_NE(en.store.find("Elle"), std::string::npos) << en.store;
    EXPECT_EQ(WithoutWorkspace(de.store), WithoutWorkspace(en.store));
    EXPECT_FALSE(en.exported.empty());
    EXPECT_EQ(de.exported, en.exported);

    // Each store read back in the other language.
    for (const TempDir* dir : {&english, &german}) {
        const ConfigHome home(*dir);
        for (NameLanguage language : {NameLanguage::English, NameLanguage::German}) {
            std::unique_ptr<Session> session =
                Session::Open(StoreSource::File(), Session::Parts(Session::kWindow));
            ASSERT_NE(session, nullptr);
            session->SetNameLanguage(language);
            const bool inGerman = language == NameLanguage::German;
            const std::vector<std::string> rows = HistoryRows(*session);
            EXPECT_NE(std::find(rows.begin(), rows.end(),
                                inGerman ? "Länge: Fuß >> Meter" : "Distance: foot >> meter"),
                      rows.end());
            const std::vector<FavouriteRow> favourites =
                session->Favs().Rows(session->Catalog(), language);
            ASSERT_EQ(favourites.size(), 1u);
            EXPECT_TRUE(favourites.front().available);
            EXPECT_EQ(favourites.front().text,
                      inGerman ? "Länge: Fuß → Meter" : "Distance: foot → meter");
            // A pick from the history reads the stored names, whatever is shown.
            ASSERT_TRUE(PickHistoryRow(*session, 0));
            EXPECT_NE(session->Current(), nullptr);
            EXPECT_NE(session->Catalog().FindCategory("Distance")->FindUnit("Elle"), nullptr);
        }
    }
}

}  // namespace
