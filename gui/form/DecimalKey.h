// SPDX-License-Identifier: GPL-3.0-or-later

// The numpad's decimal key in a text field: with the decimal comma it types
// the comma, whatever the keyboard layout puts on that key; with the point
// the key is left to the layout, as it always was.
#pragma once

#include <QObject>

class QLineEdit;
struct Preferences;

class DecimalKey : public QObject {
    Q_OBJECT
  public:
    // Watches edit's keys for as long as edit lives; prefs is read at each key,
    // so a change of the preference applies at once.
    DecimalKey(const Preferences& prefs, QLineEdit* edit);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const Preferences& prefs_;
};
