// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog 322, "Help": the quick-help text and the manual button.
#pragma once

#include <QDialog>

class QTextEdit;
class SettingsStore;

class HelpDialog : public QDialog {
    Q_OBJECT
  public:
    explicit HelpDialog(const SettingsStore& store, QWidget* parent = nullptr);

    // The folder name the text shows: where Vardimo.INI is written.
    static QString SettingsFolderText();

  private:
    const SettingsStore& store_;
    QTextEdit* text_;
};
