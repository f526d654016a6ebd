// Opens the page a web-address setting names with the desktop's "open"
// action; a failure is not reported.
#pragma once

#include <QUrl>
#include <functional>

class SettingsStore;
struct SettingDef;

// The address as a URL: as it stands when it has a scheme, else the program's
// own documentation page it names; an empty URL when there is none.
QUrl WebAddressUrl(const SettingsStore& store, const SettingDef& address);
void OpenWebAddress(const SettingsStore& store, const SettingDef& address);

// Tests see the URL instead of a browser starting.
void SetUrlOpenerForTests(std::function<void(const QUrl&)> opener);
