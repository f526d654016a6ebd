// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Preferences.h"

#include <climits>

#include "base/NumberText.h"
#include "base/SettingsStore.h"

namespace {

// A stored whole number beyond the int range reads as the nearest end of the
// range rather than as the fallback: a time-out of 10^12 seconds is a long
// time-out, not "no limit".
int ReadSaturatedInt(const SettingsStore& store, const SettingDef& def, int fallback) {
    const std::optional<std::string> text = store.ReadValue(def.section, def.entry);
    if (!text)
        return fallback;
    std::string_view digits = *text;
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t'))
        digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t'))
        digits.remove_suffix(1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return fallback;
    const std::optional<std::int64_t> value = ParseInteger(*text, 10);
    if (!value)
        return negative ? INT_MIN : INT_MAX;
    if (*value > INT_MAX)
        return INT_MAX;
    if (*value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(*value);
}

}  // namespace

int ReadSetting(const SettingsStore& store, const SettingDef& def) {
    return store.ReadInt(def.section, def.entry, def.intDefault);
}

std::string ReadTextSetting(const SettingsStore& store, const SettingDef& def) {
    return store.ReadString(def.section, def.entry, def.textDefault);
}

bool WriteSetting(SettingsStore& store, const SettingDef& def, int value) {
    return store.WriteInt(def.section, def.entry, value);
}

bool WriteTextSetting(SettingsStore& store, const SettingDef& def, std::string_view value) {
    return store.WriteString(def.section, def.entry, value);
}

void Preferences::Load(const SettingsStore& store) {
    using namespace settings;
    format = ReadSetting(store, kFormat);
    precision = ReadSetting(store, kPrecision);
    currencyUpdateOption = store.ReadInt(kCurrencyUpdateOption.section, kCurrencyUpdateOption.entry,
                                         currencyUpdateOption);
    lastUpdateDate = ReadTextSetting(store, kLastUpdateDate);
    currencyTimeout = ReadSaturatedInt(store, kCurrencyTimeout, currencyTimeout);
    if (currencyTimeout == 0 && ReadSetting(store, kCurrencyTimeoutChosen) != 1)
        currencyTimeout = kCurrencyTimeout.intDefault;
    currencyStaleDays = ReadSetting(store, kCurrencyStaleDays);
    showAbbreviation = ReadSetting(store, kShowAbbreviation);
    onTop = ReadSetting(store, kOnTop);
    rememberLast = ReadSetting(store, kRememberLast);
    decimalComma = ReadSetting(store, kDecimalComma);
    language = ReadTextSetting(store, kLanguage);
}
