// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the desktop calculator and opening web addresses. A failure is
// told in a message naming what was tried.
#pragma once

#include <QString>
#include <QUrl>

struct SettingDef;
class SettingsStore;
class QWidget;

// Tries the ';'-separated programs of the "Calculators" setting in order and
// leaves the first that starts running on its own; without one, says so
// over parent. True when one started.
bool StartCalculator(const SettingsStore& store, QWidget* parent);

// The address a web setting stands for: its stored or built-in text, or the
// documentation installed beside the program, at anchor, when that is empty.
QUrl WebPageUrl(const SettingsStore& store, const SettingDef& page, const QString& anchor);
// True when the desktop took the address; otherwise says so over parent.
bool OpenWebPage(const SettingsStore& store, const SettingDef& page, const QString& anchor,
                 QWidget* parent);
