// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: ribbon, status bar, the History and Search Units panes
// docked at the right, and the conversion form filling the rest. Every
// command of the ribbon, the quick access toolbar and the keyboard goes
// through Commands().
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstddef>

#include "models/CommandRouter.h"

class QDockWidget;
class AfterFirstPaint;
class AllUnitsPane;
class FavouritesPane;
enum class CatalogResult;
class SearchUnitsPane;
class HistoryPane;
class RibbonBar;
class WindowSession;
class ConversionFormWidget;
class QuickConvertBar;
class StatusBar;
class WorksheetPane;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(WindowSession& doc, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Up to this many units, the Search Units rows are built for the first
    // frame (about 0.8 ms); more wait until it is painted.
    static constexpr std::size_t kSearchRowsBeforeFirstFrame = 10000;

    CommandRouter& Commands() { return commands_; }
    // Start-up work left until the window's first paint (run at the latest
    // when the session is stored).
    AfterFirstPaint& Deferred() const { return *afterFirstPaint_; }
    // Issues a command as a ribbon element would; false when unhandled.
    bool OnCommand(Command id);

    // The window's place and stacking, set before it is first shown: a
    // window mapped and then moved is copied and exposed again by the X
    // server, a wait before its first paint (and a jump a user can see).
    void PlaceBeforeShow();
    // The form's start-up (it needs the shown window's size), then the
    // search list, the favourites, and the window kept on the screen now
    // that its frame may be known.
    void InitialUpdate();

    void ApplyLook(int lookId);
    int CurrentLook() const { return look_; }

    // Open: not closed by the user (it may lie behind another pane's tab).
    bool HistoryShown() const;
    // The five panes, in the View tab's order.
    QList<QDockWidget*> Panes() const;

    // Writes the history; done on close, at the end of the desktop session
    // and on SIGTERM. Safe to repeat.
    void StoreHistory();
    void SaveLayout();
    // History and layout at the end of a run, in one write of the store.
    void StoreSession();

    // The form's controls as it is used, then the controls of the panes that
    // can be seen.
    QList<QWidget*> TabOrder() const;

    WindowSession& Context() const { return session_; }
    ConversionFormWidget* Form() const { return form_; }
    QuickConvertBar* QuickConvertField() const { return quickBar_; }
    RibbonBar* Ribbon() const { return ribbon_; }
    StatusBar* Status() const { return status_; }
    HistoryPane* HistoryDock() const { return historyPane_; }
    SearchUnitsPane* SearchPane() const { return searchPane_; }
    AllUnitsPane* AllUnitsDock() const { return allUnitsPane_; }
    FavouritesPane* FavouritesDock() const { return favouritesPane_; }
    WorksheetPane* WorksheetDock() const { return worksheetPane_; }

  signals:
    // A download of the rates ended (after the form showed the new rates).
    void currencyUpdateFinished();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab walk TabOrder(), whatever the order of creation.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

  private:
    // The constructor's steps, in the order they run: the first paint waits
    // for what they build before it.
    void BuildStatusBar();
    void BuildPanes();
    void BuildForm();
    void BuildQuickConvertBar();
    void ShowFirstLayout();
    void RegisterFrameCommands();
    void TogglePane(QDockWidget* pane);
    // Opens the pane if it was closed, brings it in front and focuses it.
    void GoToPane(QDockWidget* pane);
    void ToggleStatusBar();
    void ShowPane(QWidget* pane, bool show);
    void UpdateCheckBoxes();
    // False when no stored pane layout was applied.
    bool RestoreLayout();
    void MoveFocusToPane(int step);
    void OnStatusBarClick();
    void OnRatesDownloaded(CatalogResult result);
    bool HandleAccelerator(int key, Qt::KeyboardModifiers modifiers);
    bool OwnsKeysOf(const QWidget* widget) const;

    WindowSession& session_;
    CommandRouter commands_;
    int look_;
    bool statusBarShown_ = true;
    bool placementRestored_ = false;
    bool altAlone_ = false;
    // The status-bar click asked for the download's outcome text.
    bool showRatesOutcome_ = false;
    QPointer<QWidget> focusBeforeCancel_;

    AfterFirstPaint* afterFirstPaint_ = nullptr;
    RibbonBar* ribbon_ = nullptr;
    StatusBar* status_ = nullptr;
    SearchUnitsPane* searchPane_ = nullptr;
    HistoryPane* historyPane_ = nullptr;
    AllUnitsPane* allUnitsPane_ = nullptr;
    FavouritesPane* favouritesPane_ = nullptr;
    WorksheetPane* worksheetPane_ = nullptr;
    ConversionFormWidget* form_ = nullptr;
    QuickConvertBar* quickBar_ = nullptr;
};
