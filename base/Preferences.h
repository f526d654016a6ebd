// SPDX-License-Identifier: GPL-3.0-or-later

// Every setting the program keeps, in one table, and the process-wide values
// read from it once at start-up.
#pragma once

#include <string>
#include <string_view>

#include "base/NumberText.h"

class SettingsStore;

// Build-time defaults of the web addresses (see CMakeLists.txt).
#ifndef VARDIMO_HOME_PAGE
#define VARDIMO_HOME_PAGE ""
#endif
#ifndef VARDIMO_PRODUCT_PAGE
#define VARDIMO_PRODUCT_PAGE ""
#endif
#ifndef VARDIMO_MANUAL_PAGE
#define VARDIMO_MANUAL_PAGE ""
#endif

struct SettingDef {
    std::string_view section;
    std::string_view entry;
    enum class Kind { Integer, Text } kind;
    int intDefault;
    std::string_view textDefault;
};

namespace settings {
// clang-format off
inline constexpr SettingDef kFormat               {"Settings", "Format",               SettingDef::Kind::Integer, 0, {}};
inline constexpr SettingDef kPrecision            {"Settings", "Precision",            SettingDef::Kind::Integer, 5, {}};
inline constexpr SettingDef kCurrencyUpdateOption {"Settings", "CurrencyUpdateOption", SettingDef::Kind::Integer, 0, {}};
// Seconds; 0 is no limit. Earlier versions wrote 0 on every OK of the options
// sheet, so a 0 counts as chosen only beside CurrencyTimeoutChosen=1.
inline constexpr SettingDef kCurrencyTimeout      {"Settings", "CurrencyTimeout",      SettingDef::Kind::Integer, 30, {}};
inline constexpr SettingDef kCurrencyTimeoutChosen{"Settings", "CurrencyTimeoutChosen", SettingDef::Kind::Integer, 0, {}};
inline constexpr SettingDef kLastUpdateDate       {"Settings", "LastUpdateDate",       SettingDef::Kind::Text,    0, ""};
// Rates older than this many days are shown as out of date; 4 lets a weekend
// and a holiday pass without a warning.
inline constexpr SettingDef kCurrencyStaleDays    {"Settings", "CurrencyStaleDays",    SettingDef::Kind::Integer, 4, {}};
inline constexpr SettingDef kShowAbbreviation     {"Settings", "ShowAbbreviation",     SettingDef::Kind::Integer, 1, {}};
inline constexpr SettingDef kOnTop                {"Settings", "OnTop",                SettingDef::Kind::Integer, 0, {}};
inline constexpr SettingDef kRememberLast         {"Settings", "RememberLast",         SettingDef::Kind::Integer, 1, {}};
// The input box's text at the last exit, brought back with RememberLast; the
// history keeps pairs only.
inline constexpr SettingDef kLastValue            {"Settings", "LastValue",            SettingDef::Kind::Text,    0, ""};
// Not offered in any window: the address of the bank's daily euro reference rates.
inline constexpr SettingDef kRatesDocumentUrl     {"Settings", "RatesDocumentUrl",     SettingDef::Kind::Text,    0, "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml"};
inline constexpr SettingDef kApplicationLook      {"Workspace", "ApplicationLook",     SettingDef::Kind::Integer, 219, {}};
// The main window's placement and its panes' layout, as the toolkit saves
// them (base64).
inline constexpr SettingDef kWindowPlacement      {"Workspace", "WindowPlacement",     SettingDef::Kind::Text,    0, ""};
inline constexpr SettingDef kDockLayout           {"Workspace", "DockLayout",          SettingDef::Kind::Text,    0, ""};
// Desktop calculators tried in order, separated by ';'; the first that starts wins.
inline constexpr SettingDef kCalculators          {"Settings", "Calculators",          SettingDef::Kind::Text,    0, "gnome-calculator;kcalc;qalculate-qt;galculator;xcalc"};
// Web addresses; an empty one opens the documentation installed beside the
// program. Packagers set the defaults at build time.
inline constexpr SettingDef kHomePage             {"Settings", "HomePage",             SettingDef::Kind::Text,    0, VARDIMO_HOME_PAGE};
inline constexpr SettingDef kProductPage          {"Settings", "ProductPage",          SettingDef::Kind::Text,    0, VARDIMO_PRODUCT_PAGE};
inline constexpr SettingDef kManualPage           {"Settings", "ManualPage",           SettingDef::Kind::Text,    0, VARDIMO_MANUAL_PAGE};
// 1: the windows read and show numbers with the decimal comma; the store,
// the export files and the command line keep the point whatever it says.
inline constexpr SettingDef kDecimalComma         {"Settings", "DecimalComma",         SettingDef::Kind::Integer, 0, {}};
// The language of the texts, read at start-up: empty follows the desktop;
// otherwise a language code ("en", "de", "fr", "es").
inline constexpr SettingDef kLanguage             {"Settings", "Language",             SettingDef::Kind::Text,    0, ""};
// clang-format on

inline constexpr std::string_view kHistorySection = "History";
inline constexpr std::string_view kFavouritesSection = "Favourites";
inline constexpr std::string_view kVisibilitySection = "Visibility";
inline constexpr std::string_view kCustomCategoriesSection = "CustomCategories";
inline constexpr std::string_view kCustomUnitsSection = "CustomUnits";
inline constexpr std::string_view kCurrencyValuesSection = "CurrencyValues";
// The worksheets opened last, newest first, as entries "0", "1", ...
inline constexpr std::string_view kRecentSheetsSection = "RecentSheets";
}  // namespace settings

int ReadSetting(const SettingsStore& store, const SettingDef& def);
std::string ReadTextSetting(const SettingsStore& store, const SettingDef& def);
bool WriteSetting(SettingsStore& store, const SettingDef& def, int value);
bool WriteTextSetting(SettingsStore& store, const SettingDef& def, std::string_view value);

// The values behind the "Settings" section. Read once at start-up; the page
// that edits a value writes the variable and the store together.
struct Preferences {
    int format = settings::kFormat.intDefault;
    int precision = settings::kPrecision.intDefault;
    int currencyUpdateOption = settings::kCurrencyUpdateOption.intDefault;
    int currencyTimeout = settings::kCurrencyTimeout.intDefault;
    std::string lastUpdateDate = std::string(settings::kLastUpdateDate.textDefault);
    int currencyStaleDays = settings::kCurrencyStaleDays.intDefault;
    int showAbbreviation = settings::kShowAbbreviation.intDefault;
    int onTop = settings::kOnTop.intDefault;
    int rememberLast = settings::kRememberLast.intDefault;
    int decimalComma = settings::kDecimalComma.intDefault;

    // The decimal mark of what the windows read and show.
    DecimalMark Mark() const { return decimalComma == 1 ? DecimalMark::Comma : DecimalMark::Point; }
    std::string language = std::string(settings::kLanguage.textDefault);

    // Reads in the start-up order; the two currency entries default to the
    // variables' current values, as the start-up passes them.
    void Load(const SettingsStore& store);
};
