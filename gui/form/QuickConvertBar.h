// SPDX-License-Identifier: GPL-3.0-or-later

// The quick-convert field in the ribbon's tab row: a phrase such as "5 ft
// 11 in to cm" and Enter set the form; a word with several meanings brings a
// drop-down of its candidates. Ctrl+K puts the focus there.
#pragma once

#include <QWidget>

#include "models/QuickConvert.h"

class WindowSession;
class ConversionFormWidget;
class QComboBox;
class QLineEdit;

class QuickConvertBar : public QWidget {
    Q_OBJECT
  public:
    QuickConvertBar(WindowSession& doc, ConversionFormWidget& view, QWidget* parent = nullptr);

    void FocusField();

    QLineEdit* Field() const { return field_; }
    QComboBox* Choices() const { return choices_; }
    QuickConvert& Model() { return model_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show(ConversionForm::Changes changes);
    // The "Which one?" box goes: its question is answered or dropped.
    void DropChoices();

    WindowSession& session_;
    ConversionFormWidget& form_;
    QuickConvert model_;
    QLineEdit* field_;
    QComboBox* choices_;
};
