#include "base/Preferences.h"

#include "base/SettingsStore.h"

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
    currencyTimeout =
        store.ReadInt(kCurrencyTimeout.section, kCurrencyTimeout.entry, currencyTimeout);
    showAbbreviation = ReadSetting(store, kShowAbbreviation);
    onTop = ReadSetting(store, kOnTop);
    rememberLast = ReadSetting(store, kRememberLast);
}
