// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <utility>
#include <vector>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "gui/common/Launch.h"
#include "gui/common/ModelText.h"
#include "gui/currency/RatesDownloader.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/form/QuickConvertBar.h"
#include "gui/looks/Looks.h"
#include "gui/panes/AllUnitsPane.h"
#include "gui/panes/FavouritesPane.h"
#include "gui/panes/HistoryPane.h"
#include "gui/panes/PaneFrame.h"
#include "gui/panes/SearchUnitsPane.h"
#include "gui/ribbon/RibbonBar.h"
#include "gui/ribbon/RibbonIcons.h"
#include "gui/session/WindowSession.h"
#include "gui/window/AfterFirstPaint.h"
#include "gui/window/StatusBar.h"
#include "gui/window/WindowPlacement.h"
#include "gui/worksheet/SheetEditor.h"
#include "gui/worksheet/WorksheetPane.h"
#include "models/CommandIds.h"
#include "models/RibbonLayout.h"
#include "models/Session.h"

MainWindow::MainWindow(WindowSession& doc, QWidget* parent)
    : QMainWindow(parent),
      session_(doc),
      look_(ReadSetting(doc.Store(), settings::kApplicationLook)) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Vardimo"));
    afterFirstPaint_ = new AfterFirstPaint(*this);
    // The window icon is the application's (Application::Start).
    ApplyLook(look_);

    ribbon_ = new RibbonBar(this);
    setMenuWidget(ribbon_);
    connect(ribbon_, &RibbonBar::command, this, &MainWindow::OnCommand);

    BuildStatusBar();
    BuildPanes();
    BuildForm();
    BuildQuickConvertBar();
    RegisterFrameCommands();
    form_->RegisterCommands(commands_);
    ShowFirstLayout();
    qApp->installEventFilter(this);
}

// The status bar, and the download of the rates it shows and cancels.
void MainWindow::BuildStatusBar() {
    status_ = new StatusBar(this);
    setStatusBar(status_);
    status_->SetPaneText(session_.StatusText());
    connect(&session_, &WindowSession::statusTextChanged, status_, &StatusBar::SetPaneText);
    connect(&session_, &WindowSession::statusWarningChanged, status_, &StatusBar::SetWarning);
    connect(status_, &StatusBar::leftButtonReleased, this, &MainWindow::OnStatusBarClick);
    RatesDownloader& rates = session_.Rates();
    connect(&rates, &RatesDownloader::started, status_, [this] { status_->ShowDownload(true); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == status_->CancelButton())
            focusBeforeCancel_ = old;
    });
    connect(&rates, &RatesDownloader::progress, status_, &StatusBar::SetDownloadProgress);
    connect(&rates, &RatesDownloader::finished, this, &MainWindow::OnRatesDownloaded);
    connect(status_->CancelButton(), &QPushButton::clicked, &rates, &RatesDownloader::Cancel);
}

// The four panes, tabbed together at the right, the History pane in front.
void MainWindow::BuildPanes() {
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks |
                   QMainWindow::AllowNestedDocks);
    setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::South);
    searchPane_ = new SearchUnitsPane(session_, this);
    historyPane_ = new HistoryPane(session_, this);
    allUnitsPane_ = new AllUnitsPane(session_, this);
    favouritesPane_ = new FavouritesPane(session_, this);
    worksheetPane_ = new WorksheetPane(session_, this);
    searchPane_->setWindowIcon(SearchPaneIcon());
    historyPane_->setWindowIcon(HistoryPaneIcon());
    for (QDockWidget* pane :
         {static_cast<QDockWidget*>(searchPane_), static_cast<QDockWidget*>(historyPane_),
          static_cast<QDockWidget*>(allUnitsPane_), static_cast<QDockWidget*>(favouritesPane_),
          static_cast<QDockWidget*>(worksheetPane_)}) {
        pane->setAllowedAreas(Qt::AllDockWidgetAreas);
        // A narrow window must not leave the panes (and the stored layout)
        // too narrow for their tab titles.
        pane->setMinimumWidth(PaneMinimumWidth(*pane));
        pane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                          QDockWidget::DockWidgetFloatable);
    }
    addDockWidget(Qt::RightDockWidgetArea, historyPane_);
    tabifyDockWidget(historyPane_, searchPane_);
    tabifyDockWidget(historyPane_, allUnitsPane_);
    tabifyDockWidget(historyPane_, favouritesPane_);
    // The sheet wants the width of the window; it opens when asked for (or
    // when a sheet comes back from a run that crashed).
    addDockWidget(Qt::BottomDockWidgetArea, worksheetPane_);
    worksheetPane_->hide();
    afterFirstPaint_->Add([this] { worksheetPane_->Restore(); });
    connect(this, &MainWindow::currencyUpdateFinished, worksheetPane_,
            &WorksheetPane::AfterRatesUpdate);
    connect(historyPane_, &HistoryPane::favouriteRequested, this, [this](const QString& entry) {
        favouritesPane_->AddHistoryEntry(entry.toStdString());
    });
    resizeDocks({historyPane_}, {230}, Qt::Horizontal);
    // The View tab's check boxes follow the panes, however they were closed.
    for (QDockWidget* pane : Panes())
        connect(pane, &QDockWidget::visibilityChanged, this, [this] { UpdateCheckBoxes(); });
}

QList<QDockWidget*> MainWindow::Panes() const {
    return {historyPane_, searchPane_, allUnitsPane_, favouritesPane_, worksheetPane_};
}

bool MainWindow::HistoryShown() const {
    return !historyPane_->isHidden();
}

// The conversion form in the middle, and what the panes follow of it.
void MainWindow::BuildForm() {
    form_ = new ConversionFormWidget(session_, this);
    setCentralWidget(form_);
    connect(form_, &ConversionFormWidget::titleChanged, this, &QWidget::setWindowTitle);
    connect(form_, &ConversionFormWidget::synced, this, [this] {
        // A pane behind another tab costs the keystroke nothing; it catches
        // up when it is shown.
        if (PaneSeen(*allUnitsPane_))
            allUnitsPane_->Refill(form_->Model());
        // A unit renamed or removed shows in the favourites once they can
        // be seen.
        favouritesPane_->Refill();
    });
    connect(allUnitsPane_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            allUnitsPane_->Refill(form_->Model());
    });
    // The pane's rows are the output list's rows, in the same order.
    connect(allUnitsPane_, &AllUnitsPane::outputRowPicked, this,
            [this](int row) { form_->OutputList()->setCurrentRow(row); });
    connect(form_, &ConversionFormWidget::conversionsImported, this,
            [this] { searchPane_->Search()->Build(); });
    connect(form_, &ConversionFormWidget::logoClicked, this, [this] {
        OpenWebPage(session_.Store(), settings::kHomePage, QStringLiteral("home"), this);
    });
}

void MainWindow::BuildQuickConvertBar() {
    quickBar_ = new QuickConvertBar(session_, *form_, ribbon_);
    ribbon_->AddToTabRow(quickBar_);
    // Sorting every unit of a large store is no work for the first frame. A
    // catalogue of some thousands sorts in well under a millisecond: its rows
    // are on the first frame, not drawn into the pane just after it.
    // A large store's custom units wait in it until the first paint (or a
    // first look at their category), then arrive all at once.
    const UnitCatalog& catalog = session_.Catalog();
    std::size_t units = 0;
    if (!catalog.UnitsPending()) {
        for (const auto& category : catalog.Categories())
            units += category->UnitCount();
        if (units <= kSearchRowsBeforeFirstFrame)
            return;
    }
    searchPane_->Search()->HoldBuild();
    afterFirstPaint_->Add([this] {
        session_.Catalog().LoadPendingUnits();
        searchPane_->Search()->ReleaseBuild();
    });
}

// The stored layout over the built one, then the panes and bars the user
// left shown.
void MainWindow::ShowFirstLayout() {
    resize(940, 640);
    // A stored layout brings back the panes as they were, the one in front
    // included; the first start shows History and Search Units in front.
    if (!RestoreLayout()) {
        ShowPane(historyPane_, true);
        ShowPane(searchPane_, true);
    }
    status_->setVisible(statusBarShown_);
    UpdateCheckBoxes();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    // The children's destruction moves the focus, after this part of the
    // window is gone (UBSan's vptr check caught the handler running then).
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The panes are hidden as the window's children are destroyed, after
    // this part of the window is gone: their signals must not reach it.
    for (QDockWidget* pane : Panes())
        disconnect(pane, nullptr, this, nullptr);
}

void MainWindow::RegisterFrameCommands() {
    for (int id = IdOf(Command::LookFirst); id <= IdOf(Command::LookLast); ++id)
        commands_.Add(CommandOf(id), [this, id] { ApplyLook(id); });
    const Command toggles[] = {Command::ToggleHistory, Command::ToggleSearchUnits,
                               Command::ToggleAllUnits, Command::ToggleFavourites,
                               Command::ToggleWorksheet};
    const Command goTos[] = {Command::GoToHistory, Command::GoToSearchUnits, Command::GoToAllUnits,
                             Command::GoToFavourites, Command::GoToWorksheet};
    const QList<QDockWidget*> panes = Panes();
    for (qsizetype i = 0; i < panes.size(); ++i) {
        QDockWidget* pane = panes[i];
        commands_.Add(toggles[i], [this, pane] { TogglePane(pane); });
        commands_.Add(goTos[i], [this, pane] { GoToPane(pane); });
    }
    commands_.Add(Command::Favourite, [this] {
        favouritesPane_->ToggleCurrent();
        ShowPane(favouritesPane_, true);
    });
    commands_.Add(Command::ToggleStatusBar, [this] { ToggleStatusBar(); });
    commands_.Add(Command::Exit, [this] { close(); });
    commands_.Add(Command::QuickConvert, [this] { quickBar_->FocusField(); });
    commands_.Add(Command::NextPane, [this] { MoveFocusToPane(1); });
    commands_.Add(Command::PrevPane, [this] { MoveFocusToPane(-1); });
    commands_.Add(Command::EditPaste, [] {
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            edit->paste();
    });
    commands_.Add(Command::Calculator, [this] { StartCalculator(session_.Store(), this); });
    commands_.Add(Command::About, [this] {
        AboutDialog dialog(session_.Store(), this);
        dialog.exec();
    });
    commands_.Add(Command::CheckForUpdate, [this] {
        OpenWebPage(session_.Store(), settings::kProductPage, QStringLiteral("updates"), this);
    });
}

bool MainWindow::OnCommand(Command id) {
    const bool handled = commands_.Dispatch(id);
    worksheetPane_->AfterCommand(id);
    UpdateCheckBoxes();
    return handled;
}

void MainWindow::PlaceBeforeShow() {
    // The window's least size comes from its layout, as show() would set it.
    ensurePolished();
    if (layout())
        layout()->activate();
    // The first start's place; later ones keep where the window was left.
    if (!placementRestored_)
        move(150, 150);
    // Neither the place above nor a stored size knows the screens of today.
    KeepOnScreen(*this);
    // Changing the flags of a shown window re-creates its native window. The
    // options are loaded with the form, after the window is shown.
    setWindowFlag(Qt::WindowStaysOnTopHint, ReadSetting(session_.Store(), settings::kOnTop) != 0);
}

void MainWindow::InitialUpdate() {
    form_->FirstShow();
    searchPane_->Search()->Build();
    // The custom units are loaded now: a pair that lacks one says so.
    favouritesPane_->Refill();
    // A platform that frames the window as it creates it may have put the
    // frame past the screen's edge; an X11 window manager frames it later.
    KeepOnScreen(*this);
}

void MainWindow::ApplyLook(int lookId) {
    if (lookId < IdOf(Command::LookFirst) || lookId > IdOf(Command::LookLast))
        lookId = IdOf(Command::LookDefault);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    look_ = lookId;
    ApplyLookStyle(lookId);
    WriteSetting(session_.Store(), settings::kApplicationLook, lookId);
    QApplication::restoreOverrideCursor();
    if (ribbon_)
        ribbon_->SetCurrentLook(lookId);
    // The panes' lists take the look's regular font again.
    if (historyPane_)
        historyPane_->List()->setFont(QApplication::font());
    if (searchPane_)
        searchPane_->Search()->setFont(QApplication::font());
}

void MainWindow::ShowPane(QWidget* pane, bool show) {
    pane->setVisible(show);
    if (show)
        pane->raise();
}

void MainWindow::TogglePane(QDockWidget* pane) {
    if (pane->isHidden())
        GoToPane(pane);
    else
        pane->hide();
    update();
}

void MainWindow::GoToPane(QDockWidget* pane) {
    ShowPane(pane, true);
    if (pane->isFloating())
        pane->activateWindow();
    pane->setFocus(Qt::ShortcutFocusReason);
}

void MainWindow::ToggleStatusBar() {
    statusBarShown_ = !statusBarShown_;
    status_->setVisible(statusBarShown_);
    update();
}

void MainWindow::UpdateCheckBoxes() {
    if (!favouritesPane_)
        return;  // the panes are still being built
    ribbon_->SetChecked(Command::ToggleHistory, !historyPane_->isHidden());
    ribbon_->SetChecked(Command::ToggleSearchUnits, !searchPane_->isHidden());
    ribbon_->SetChecked(Command::ToggleAllUnits, !allUnitsPane_->isHidden());
    ribbon_->SetChecked(Command::ToggleFavourites, !favouritesPane_->isHidden());
    ribbon_->SetChecked(Command::ToggleWorksheet, !worksheetPane_->isHidden());
    ribbon_->SetChecked(Command::ToggleStatusBar, statusBarShown_);
    ribbon_->SetCurrentLook(look_);
}

void MainWindow::OnStatusBarClick() {
    const RatesDownloader::Start start = session_.Rates().Fire(
        RatesTrigger::StatusBar, session_.UserSession().CurrentCategoryName());
    if (start == RatesDownloader::Start::Skipped)
        return;
    showRatesOutcome_ = true;
    session_.SetStatusText(ModelText(kRatesConnectingText));
    // Busy: the download in progress reports its outcome when it ends.
    if (start == RatesDownloader::Start::AlreadyCurrent)
        OnRatesDownloaded(CatalogResult::Done);
}

void MainWindow::OnRatesDownloaded(CatalogResult result) {
    // The Cancel button leaves the bar: the focus goes back to where it was
    // before the button took it, not to whatever Qt picks next.
    const bool focusOnCancel = status_->CancelButton()->hasFocus();
    status_->ShowDownload(false);
    if (focusOnCancel && focusBeforeCancel_)
        focusBeforeCancel_->setFocus();
    focusBeforeCancel_.clear();
    form_->AfterRatesUpdate();
    // Cancel and Esc always say what they did, whoever started the download.
    if (showRatesOutcome_ || result == CatalogResult::Cancelled) {
        showRatesOutcome_ = false;
        session_.SetStatusText(
            QString::fromStdString(RatesOutcomeText(result, session_.Prefs().lastUpdateDate)));
    }
    emit currencyUpdateFinished();
}

void MainWindow::MoveFocusToPane(int step) {
    // The form, then every open pane; one behind another's tab comes in
    // front when it is reached, a closed one is left out.
    QList<QWidget*> stops = {form_};
    for (QDockWidget* pane : Panes()) {
        if (!pane->isHidden())
            stops.append(pane);
    }
    QWidget* focus = QApplication::focusWidget();
    qsizetype at = 0;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (stops[i] == focus || stops[i]->isAncestorOf(focus))
            at = i;
    }
    const qsizetype next = (at + step + stops.size()) % stops.size();
    if (next == 0) {
        form_->FocusInput();
        return;
    }
    GoToPane(static_cast<QDockWidget*>(stops[next]));
}

QList<QWidget*> MainWindow::TabOrder() const {
    QList<QWidget*> order = form_->TabOrder();
    // A docked pane counts while some of it can be seen: a pane behind
    // another's tab is left out, and a floating one has a Tab of its own.
    auto seen = [](const QDockWidget* pane) { return !pane->isFloating() && PaneSeen(*pane); };
    if (seen(historyPane_))
        order << historyPane_->List();
    if (seen(searchPane_))
        order << searchPane_->Search()->Edit() << searchPane_->Search()->List();
    if (seen(worksheetPane_))
        order << worksheetPane_->Editor();
    return order;
}

bool MainWindow::focusNextPrevChild(bool next) {
    const QList<QWidget*> order = TabOrder();
    const qsizetype at = order.indexOf(QApplication::focusWidget());
    if (at < 0)
        return QMainWindow::focusNextPrevChild(next);
    const qsizetype count = order.size();
    for (qsizetype step = 1; step < count; ++step) {
        QWidget* target = order[(at + (next ? step : count - step)) % count];
        if (target->isEnabled()) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void MainWindow::StoreHistory() {
    // A selection the window closes on has rested as long as it ever will.
    form_->Model().SelectionRested();
    session_.StoreHistory();
}

void MainWindow::SaveLayout() {
    SettingsStore& store = session_.Store();
    store.BeginBatch();
    WriteTextSetting(store, settings::kWindowPlacement, saveGeometry().toBase64().toStdString());
    WriteTextSetting(store, settings::kDockLayout, saveState().toBase64().toStdString());
    store.CommitBatch();
}

void MainWindow::childEvent(QChildEvent* event) {
    // The tab bars of tabbed panes are made by the window as panes are
    // docked together, four titles to a pane's width: each title stays
    // whole, and the bar scrolls when they do not all fit.
    if (event->polished()) {
        if (auto* bar = qobject_cast<QTabBar*>(event->child())) {
            bar->setElideMode(Qt::ElideNone);
            bar->setUsesScrollButtons(true);
        }
    }
    QMainWindow::childEvent(event);
}

void MainWindow::StoreSession() {
    // What start-up left for later is done first: the store may be holding
    // the first start's writes until then. Inside the batch, they go out in
    // the session's one write.
    SettingsStore& store = session_.Store();
    store.BeginBatch();
    afterFirstPaint_->RunNow();
    StoreHistory();
    form_->Model().StoreLastValue(store);
    worksheetPane_->StoreAtEnd();
    SaveLayout();
    store.CommitBatch();
}

bool MainWindow::RestoreLayout() {
    const std::string geometry = ReadTextSetting(session_.Store(), settings::kWindowPlacement);
    const std::string state = ReadTextSetting(session_.Store(), settings::kDockLayout);
    if (!geometry.empty())
        placementRestored_ =
            restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(geometry)));
    return !state.empty() && restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A download in progress is abandoned: its thread ends at its next
    // poll, and nothing it fetched reaches the store.
    session_.Rates().CancelAndWait();
    StoreSession();
    QMainWindow::closeEvent(event);
}

bool MainWindow::HandleAccelerator(int key, Qt::KeyboardModifiers modifiers) {
    // Read once: every key press typed into the form looks through them all.
    static const std::vector<std::pair<QKeySequence, Command>> sequences = [] {
        std::vector<std::pair<QKeySequence, Command>> read;
        for (const Accelerator& accelerator : AcceleratorTable())
            read.emplace_back(QKeySequence::fromString(
                                  QString::fromUtf8(accelerator.key.data(),
                                                    static_cast<qsizetype>(accelerator.key.size())),
                                  QKeySequence::PortableText),
                              accelerator.command);
        return read;
    }();
    const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
    for (const auto& [sequence, command] : sequences) {
        if (sequence == pressed) {
            OnCommand(command);
            return true;
        }
    }
    return false;
}

bool MainWindow::OwnsKeysOf(const QWidget* widget) const {
    if (!widget)
        return false;
    const QWidget* window = widget->window();
    // A floating pane is a window of its own, but still part of this one.
    return window == this || window == historyPane_ || window == searchPane_ ||
           window == worksheetPane_;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys are taken before the focused control sees them, and only while
    // this window or one of its floating panes (not a dialog above them) is
    // the active one.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!OwnsKeysOf(widget))
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape &&
        session_.Rates().Running()) {
        session_.Rates().Cancel();
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        if (key->key() == Qt::Key_Alt && altAlone_ && !key->isAutoRepeat()) {
            altAlone_ = false;
            if (ribbon_->KeyTipsActive())
                ribbon_->EndKeyTips();
            else
                ribbon_->StartKeyTips();
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    altAlone_ = key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == 0;
    if (ribbon_->KeyTipsActive() && key->key() != Qt::Key_Alt &&
        ribbon_->HandleKeyTip(key->key(), key->text())) {
        return true;
    }
    // F10 reaches the ribbon as Alt does: its buttons take no Tab focus.
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
        ribbon_->StartKeyTips();
        return true;
    }
    // Ctrl+C copies what is selected in the text field with the focus, and
    // the output only when nothing is.
    if (key->matches(QKeySequence::Copy)) {
        auto* field = qobject_cast<QLineEdit*>(widget);
        if (field && field->hasSelectedText())
            return QMainWindow::eventFilter(watched, event);
    }
    // The sheet's editor copies and pastes its own text (Copy with nothing
    // selected copies the line's answer there).
    if (widget == worksheetPane_->Editor() &&
        (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)))
        return QMainWindow::eventFilter(watched, event);
    if (HandleAccelerator(key->key(), key->modifiers() & ~Qt::KeypadModifier))
        return true;
    return QMainWindow::eventFilter(watched, event);
}
