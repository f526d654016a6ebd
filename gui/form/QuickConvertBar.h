// SPDX-License-Identifier: GPL-3.0-or-later

// The quick-convert field in the ribbon's tab row: a phrase such as "5 ft
// 11 in to cm" and Enter set the form; a word with several meanings brings a
// drop-down of its candidates. Beside the field, as each key is typed, the
// answer and how the phrase was read. Ctrl+K puts the focus there.
#pragma once

#include <QWidget>

#include "models/QuickConvert.h"

class WindowSession;
class ConversionFormWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

class QuickConvertBar : public QWidget {
    Q_OBJECT
  public:
    QuickConvertBar(WindowSession& doc, ConversionFormWidget& view, QWidget* parent = nullptr);

    void FocusField();

    QLineEdit* Field() const { return field_; }
    QComboBox* Choices() const { return choices_; }
    QLabel* Answer() const { return answer_; }
    QLabel* ReadingLabel() const { return reading_; }
    QuickConvert& Model() { return model_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show(ConversionForm::Changes changes);
    // The "Which one?" box goes: its question is answered or dropped.
    void DropChoices();
    void ShowLive(const QuickConvert::Preview& live);

    WindowSession& session_;
    ConversionFormWidget& form_;
    QuickConvert model_;
    QLineEdit* field_;
    QComboBox* choices_;
    QLabel* answer_;
    QLabel* reading_;
    // Runs out when the typing has paused on a phrase with no answer.
    QTimer* errorTimer_;
};
