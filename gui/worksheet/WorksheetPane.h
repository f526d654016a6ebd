// SPDX-License-Identifier: GPL-3.0-or-later

// The Worksheet pane: the sheet's editor with its answers, a row of the
// sheet's commands (New, Open, the recent sheets, Save, Save As, the exports,
// Copy Answer), and while a large sheet opens, its progress and Cancel. The
// decisions are the model's (models/WorksheetModel.h); the pane asks what
// the model says to ask and shows what it says.
#pragma once

#include <QDockWidget>
#include <QTimer>
#include <memory>
#include <vector>

#include "models/CommandIds.h"
#include "models/WorksheetModel.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class SheetEditor;
class WindowSession;

class WorksheetPane : public QDockWidget {
    Q_OBJECT
  public:
    explicit WorksheetPane(WindowSession& session, QWidget* parent = nullptr);
    ~WorksheetPane() override;

    WorksheetModel& Model() const { return *model_; }
    SheetEditor* Editor() const { return editor_; }
    QWidget* Progress() const { return progressRow_; }
    bool Loading() const;

    // The start-up (after the first paint): the sheet the last run left.
    void Restore();
    // The end of the program in order: the recovery copy says so.
    void StoreAtEnd();
    // The currency factors changed.
    void AfterRatesUpdate();
    // A command of the window ran: some change what the lines mean.
    void AfterCommand(Command command);

    // The pane's commands without their file dialogs (the dialogs end in
    // these; tests call them directly). False when nothing was done. OpenFile
    // does not ask about unsaved changes: the Open command asked before its
    // dialog.
    bool NewSheet();
    bool OpenFile(const QString& path);
    bool SaveSheet();
    bool SaveSheetAs(const QString& path);
    void CancelLoad();
    void CopyAnswer(std::size_t line);

  private:
    void BuildActions(QToolBar* bar);
    bool ConfirmReplace();
    bool AfterSave(const WorksheetModel::Outcome& outcome);
    void StartLoad(std::unique_ptr<SheetLoad> load);
    void LoadStep();
    void FillDocument(std::size_t upTo);
    void FinishLoad();
    void ScheduleRecovery();
    void OnRecoveryTimer();
    void UpdateFileState();
    void FillRecentMenu();
    void Export(bool csv);
    void ShowError(const QString& title, const std::string& text);

    std::unique_ptr<WorksheetModel> model_;
    SheetEditor* editor_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QWidget* progressRow_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QList<QAction*> replacing_;  // disabled while a sheet loads
    QTimer recoveryTimer_;
    QTimer loadTimer_;

    struct Load;
    std::unique_ptr<Load> load_;
    std::vector<WorksheetModel::Refresh> refreshesDue_;
    bool ratesChangedDuringLoad_ = false;
};
