// Starting the desktop calculator and opening web addresses. Both are fire
// and forget: a failure is not reported.
#pragma once

#include <QString>
#include <QUrl>

struct SettingDef;
class SettingsStore;

// Tries the ';'-separated programs of the "Calculators" setting in order and
// leaves the first that starts running on its own.
void StartCalculator(const SettingsStore& store);

// The address a web setting stands for: its stored or built-in text, or the
// documentation installed beside the program, at anchor, when that is empty.
QUrl WebPageUrl(const SettingsStore& store, const SettingDef& page, const QString& anchor);
void OpenWebPage(const SettingsStore& store, const SettingDef& page, const QString& anchor);
