// SPDX-License-Identifier: GPL-3.0-or-later

// The conversion form: the category chooser, the two unit lists, the input
// and output boxes and their labels, bound to a ConversionForm.
#pragma once

#include <QWidget>
#include <optional>

#include "models/ConversionForm.h"

class WindowSession;
class CommandRouter;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class QToolButton;

class ConversionFormWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ConversionFormWidget(WindowSession& doc, QWidget* parent = nullptr);

    // The form's own commands, registered with the frame's router.
    void RegisterCommands(CommandRouter& commands);

    // The start-up of the form, once, when it is first shown: settings,
    // history and customisations, first category, last conversion, pictures
    // and tips. The frame does the rest (search list, placement).
    void FirstShow();

    void Invert();
    void CopyOutput();
    // The output with a decimal point, for programs that read no comma.
    void CopyOutputWithPoint();
    // New currency rates arrived: the result shows them when Currency is shown.
    void AfterRatesUpdate();
    // The input box takes the focus with its text selected: at start and
    // after each category change.
    void FocusInput();
    // The focusable controls in the order Tab walks them.
    QList<QWidget*> TabOrder() const;
    // After the Preferences sheet: okWithVisibleTouched as the sheet reports.
    void AfterPreferences(bool okWithVisibleTouched);
    // After the Add / Remove dialogs and an import: the form shows what the
    // catalogue now holds, keeping its category, units and value.
    void AfterCatalogueChange(const std::string& notedCategory);

    // After the model was changed from outside the form (the quick-convert
    // field): copies the input text and whatever `changes` name.
    void ShowModel(ConversionForm::Changes changes);

    ConversionForm& Model() { return model_; }
    QComboBox* Chooser() const { return chooser_; }
    QListWidget* InputList() const { return inputList_; }
    QListWidget* OutputList() const { return outputList_; }
    QLineEdit* InputBox() const { return inputBox_; }
    QLineEdit* OutputBox() const { return outputBox_; }
    QLabel* InputLabel() const { return inputLabel_; }
    QLabel* OutputLabel() const { return outputLabel_; }
    QToolButton* InvertIcon() const { return invertIcon_; }
    QLabel* Logo() const { return logo_; }

    // 380 rather than the 400 the form was drawn for: with the ribbon and the
    // status bar the window then fits a 1024x600 screen below a panel and a
    // title bar. The lists are five rows tall at that size.
    static constexpr int kMinimumHeight = 380;
    QSize minimumSizeHint() const override { return {520, kMinimumHeight}; }

  signals:
    void titleChanged(const QString& title);
    void logoClicked();
    // An import added categories or units: the unit search list is rebuilt.
    void conversionsImported();
    // The form copied out a change: the panes that follow it update.
    void synced();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The constructor's steps, in the order it runs them: widgets are
    // created, configured and connected in this order, on which the first
    // paint and the stacking of the controls depend.
    void BuildGroupsAndChooser();
    void BuildUnitLists();
    void BuildResultBoxes();
    void BuildInvertIconAndLogo();
    void NameForScreenReaders();
    void BindModel();
    void ConnectInputs();
    void ApplyTabOrder();

    void Sync(ConversionForm::Changes changes);
    // A selection by the user: shown, and its pair recorded once it rests.
    void SyncSelection(ConversionForm::Changes changes);
    void Layout(int cx, int cy);
    void ShowPictures();

    WindowSession& session_;
    ConversionForm model_;
    int initialWidth_ = 0;
    int initialHeight_ = 0;
    // A key typed into the chooser is being handled.
    bool typingAhead_ = false;
    // Whether the pictures shown were fitted to a dark window; unset before
    // the first.
    std::optional<bool> picturesDark_;

    QComboBox* chooser_;
    QGroupBox* categoryGroup_;
    QGroupBox* unitsGroup_;
    QGroupBox* resultGroup_;
    QLabel* inputHeading_;
    QLabel* outputHeading_;
    QListWidget* inputList_;
    QListWidget* outputList_;
    QLineEdit* inputBox_;
    QLineEdit* outputBox_;
    QLabel* inputLabel_;
    QLabel* outputLabel_;
    QToolButton* invertIcon_;
    QLabel* logo_;
    // Runs out when a selection has rested; the model then records its pair.
    QTimer* restTimer_;
    // Runs out when the typing has paused on a faulty expression.
    QTimer* faultTimer_;
};
