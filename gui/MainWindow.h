// The main window: ribbon, status bar, the History and Search Units panes
// docked at the right, and the conversion form filling the rest. Every
// command of the ribbon, the quick access toolbar and the keyboard goes
// through Commands().
#pragma once

#include <QMainWindow>

#include "models/CommandRouter.h"

class AllUnitsPane;
class FavouritesPane;
class SearchUnitsPane;
class HistoryPane;
class RibbonBar;
class AppContext;
class ConversionFormWidget;
class StatusBar;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(AppContext& doc, QWidget* parent = nullptr);
    ~MainWindow() override;

    CommandRouter& Commands() { return commands_; }
    // Issues a command as a ribbon element would; false when unhandled.
    bool OnCommand(int id);

    // The form's start-up, then the search list and the window's placement.
    void InitialUpdate();

    void ApplyLook(int lookId);
    int CurrentLook() const { return look_; }

    bool HistoryShown() const { return historyShown_; }
    bool SearchShown() const { return searchShown_; }
    bool StatusBarShown() const { return statusBarShown_; }

    // Writes the history; done on close, at the end of the desktop session
    // and on SIGTERM. Safe to repeat.
    void StoreHistory();
    void SaveLayout();

    AppContext& Doc() const { return doc_; }
    ConversionFormWidget* View() const { return view_; }
    RibbonBar* Ribbon() const { return ribbon_; }
    StatusBar* Status() const { return status_; }
    HistoryPane* HistoryDock() const { return historyPane_; }
    SearchUnitsPane* SearchPane() const { return searchPane_; }
    AllUnitsPane* AllUnitsDock() const { return allUnitsPane_; }
    FavouritesPane* FavouritesDock() const { return favouritesPane_; }

    // The currency update of a status-bar click: runs beside the event loop
    // so that the window keeps painting, with a busy indicator in the status
    // bar and the window's input held until it ends.
    void RunCurrencyUpdate();

  signals:
    // A left-button release on the status bar while "Currency" is shown.
    void currencyUpdateRequested();
    void currencyUpdateFinished();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RegisterFrameCommands();
    void ToggleHistory();
    void ToggleSearch();
    void ToggleStatusBar();
    void ShowPane(QWidget* pane, bool show);
    void UpdateCheckBoxes();
    void RestoreLayout();
    void MoveFocusToPane(int step);
    void OnStatusBarClick();
    bool HandleAccelerator(int key, Qt::KeyboardModifiers modifiers);

    AppContext& doc_;
    CommandRouter commands_;
    int look_;
    bool historyShown_ = true;
    bool searchShown_ = true;
    bool statusBarShown_ = true;
    bool altAlone_ = false;
    bool updatingRates_ = false;
    bool closePending_ = false;

    RibbonBar* ribbon_ = nullptr;
    StatusBar* status_ = nullptr;
    SearchUnitsPane* searchPane_ = nullptr;
    HistoryPane* historyPane_ = nullptr;
    AllUnitsPane* allUnitsPane_ = nullptr;
    FavouritesPane* favouritesPane_ = nullptr;
    ConversionFormWidget* view_ = nullptr;
};
