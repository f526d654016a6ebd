// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/worksheet/WorksheetPane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextDocumentLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <utility>

#include "gui/panes/PaneFrame.h"
#include "gui/session/WindowSession.h"
#include "gui/worksheet/SheetEditor.h"
#include "models/Session.h"
#include "models/WorksheetModel.h"

namespace {

// A chunk of loading work, short enough for the window to stay responsive
// (a frame at 60 Hz is 16 ms).
constexpr auto kLoadSlice = std::chrono::milliseconds(10);
// Lines put into the document between two looks at the clock, so a slice can overrun its time by
// at most one such batch.
constexpr std::size_t kLoadBatch = 1000;
// How often a finished document looks whether its answers are ready.
constexpr int kLoadPoll = 20;
// A sheet this short is read in one go, without a progress bar.
constexpr std::size_t kLoadAtOnce = 2000;

// The text is read as UTF-8, with its length given so that a zero byte does not end it early.
QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

QString SheetFilter() {
    return QCoreApplication::translate("WorksheetPane", "Sheets (*.sheet *.txt);;All files (*)");
}

}  // namespace

// A load in progress: the model's load and the document it fills for the
// editor, a chunk of lines at a time.
struct WorksheetPane::Load {
    // Evaluates the lines; FinishLoad passes it to the model's Finish, CancelLoad to its Abandon.
    std::unique_ptr<SheetLoad> sheet;
    // Has no parent while it fills: FinishLoad gives it to the editor, and CancelLoad or the
    // pane's destructor deletes it if the load never gets that far.
    QTextDocument* document = nullptr;
    std::size_t inserted = 0;  // lines of the document so far
};

// The model is made in the initialiser list because the editor built in the body keeps a reference
// to it.
WorksheetPane::WorksheetPane(WindowSession& session, QWidget* parent)
    : QDockWidget(tr("Worksheet"), parent),
      model_(std::make_unique<WorksheetModel>(session.Catalog(), session.Store(), session.Prefs(),
                                              DefaultRecoveryFolder())) {
    // QMainWindow saves and restores a dock widget's place under its object name, so changing it
    // would lose the stored layout.
    setObjectName(QStringLiteral("WorksheetPane"));
    auto* inside = new QWidget;
    auto* layout = new QVBoxLayout(inside);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("SheetCommands"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setIconSize(QSize(1, 1));
    layout->addWidget(bar);

    editor_ = new SheetEditor(*model_);
    layout->addWidget(new PaneFrame(editor_), 1);

    progressRow_ = new QWidget;
    progressRow_->setObjectName(QStringLiteral("SheetProgress"));
    auto* row = new QHBoxLayout(progressRow_);
    row->setContentsMargins(4, 2, 4, 2);
    progressBar_ = new QProgressBar;
    progressBar_->setAccessibleName(tr("Opening the sheet"));
    cancelButton_ = new QPushButton(tr("Cancel"));
    cancelButton_->setObjectName(QStringLiteral("SheetCancelLoad"));
    row->addWidget(progressBar_, 1);
    row->addWidget(cancelButton_);
    progressRow_->hide();
    layout->addWidget(progressRow_);
    connect(cancelButton_, &QPushButton::clicked, this, &WorksheetPane::CancelLoad);

    setWidget(inside);
    // Giving the pane the focus puts it in the text, where the pane's shortcuts also work.
    setFocusProxy(editor_);
    BuildActions(bar);

    // Fires once and is started again as needed, while loadTimer_ repeats until FinishLoad or
    // CancelLoad stops it.
    recoveryTimer_.setSingleShot(true);
    connect(&recoveryTimer_, &QTimer::timeout, this, &WorksheetPane::OnRecoveryTimer);
    connect(&loadTimer_, &QTimer::timeout, this, &WorksheetPane::LoadStep);
    // Arrives after the model has taken the edit, so the due time and the file label both reflect
    // it.
    connect(editor_, &SheetEditor::edited, this, [this] {
        ScheduleRecovery();
        UpdateFileState();
    });
    connect(editor_, &SheetEditor::copyAnswerRequested, this, &WorksheetPane::CopyAnswer);
    UpdateFileState();
}

WorksheetPane::~WorksheetPane() {
    // No parent owns the document of a load still running, so it would leak here.
    if (load_)
        delete load_->document;
    // The editor refers to the model, which goes with this object's members
    // before the children would.
    delete widget();
}

void WorksheetPane::BuildActions(QToolBar* bar) {
    // Makes an action, puts it on the bar and returns it, so that the caller can also add it to
    // replacing_. An empty key leaves out the shortcut and its tool tip.
    auto add = [this, bar](const QString& text, const char* name, QKeySequence key, auto handler) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) {
            action->setShortcut(key);
            // Only while the focus is in the pane: elsewhere the keys are
            // the window's.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            action->setToolTip(text + QStringLiteral(" (") +
                               key.toString(QKeySequence::NativeText) + QStringLiteral(")"));
            // The shortcut works for the widgets the action was added to and their children. On
            // the bar alone it would not react while the focus is in the editor.
            addAction(action);
        }
        connect(action, &QAction::triggered, this, handler);
        bar->addAction(action);
        return action;
    };
    // The actions in replacing_ would put another sheet in place; they are disabled while a load
    // runs in the background. Save and Export stay enabled, since the model still holds the old
    // sheet then.
    replacing_ << add(tr("New"), "SheetNew", QKeySequence(QStringLiteral("Ctrl+N")),
                      [this] { NewSheet(); });
    replacing_ << add(tr("Open..."), "SheetOpen", QKeySequence(QStringLiteral("Ctrl+O")), [this] {
        // OpenFile does not ask about unsaved changes, so its callers have to do so first, as here
        // and in the recent menu.
        if (!ConfirmReplace())
            return;
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Open Sheet"), QString(), SheetFilter());
        if (!path.isEmpty())
            OpenFile(path);
    });
    recentMenu_ = new QMenu(this);
    recentMenu_->setObjectName(QStringLiteral("SheetRecentMenu"));
    // Filled each time it opens, so it shows the list as it is then.
    connect(recentMenu_, &QMenu::aboutToShow, this, &WorksheetPane::FillRecentMenu);
    auto* recent = new QAction(tr("Recent"), this);
    recent->setObjectName(QStringLiteral("SheetRecent"));
    recent->setMenu(recentMenu_);
    bar->addAction(recent);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(recent)))
        button->setPopupMode(QToolButton::InstantPopup);
    replacing_ << recent;
    add(tr("Save"), "SheetSave", QKeySequence(QStringLiteral("Ctrl+S")), [this] { SaveSheet(); });
    add(tr("Save As..."), "SheetSaveAs", QKeySequence(), [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Save Sheet As"),
                                                          Q(model_->File()), SheetFilter());
        if (!path.isEmpty())
            SaveSheetAs(path);
    });
    auto* exports = new QMenu(this);
    exports->setObjectName(QStringLiteral("SheetExportMenu"));
    QAction* asText = exports->addAction(tr("As &Text..."));
    asText->setObjectName(QStringLiteral("SheetExportText"));
    connect(asText, &QAction::triggered, this, [this] { Export(false); });
    QAction* asCsv = exports->addAction(tr("As &CSV..."));
    asCsv->setObjectName(QStringLiteral("SheetExportCsv"));
    connect(asCsv, &QAction::triggered, this, [this] { Export(true); });
    auto* exportAction = new QAction(tr("Export"), this);
    exportAction->setObjectName(QStringLiteral("SheetExport"));
    exportAction->setMenu(exports);
    bar->addAction(exportAction);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(exportAction)))
        button->setPopupMode(QToolButton::InstantPopup);
    // Copies for the line with the text cursor, whereas the editor's context menu names the line
    // under the mouse.
    add(tr("Copy Answer"), "SheetCopyAnswerButton", QKeySequence(),
        [this] { CopyAnswer(editor_->CurrentLine()); });
    // An empty widget that takes the spare width and so pushes the file label to the right end.
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    fileLabel_ = new QLabel;
    fileLabel_->setObjectName(QStringLiteral("SheetFileLabel"));
    fileLabel_->setContentsMargins(4, 0, 6, 0);
    bar->addWidget(fileLabel_);
}

void WorksheetPane::ShowError(const QString& title, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, title, Q(text), QMessageBox::Ok, this);
    box.exec();
}

// True means the sheet may go: it needs no question, it was saved, or the user discards it.
bool WorksheetPane::ConfirmReplace() {
    if (!model_->AskBeforeReplacing())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Worksheet"), Q(model_->ReplaceQuestion()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            // Choosing Save is not enough: if the file dialog is cancelled or writing fails,
            // SaveSheet gives false and the sheet stays.
            return SaveSheet();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

bool WorksheetPane::NewSheet() {
    if (Loading() || !ConfirmReplace())
        return false;
    // The model is emptied before the document is adopted, because AdoptDocument does not send its
    // text and reads the model's answers at once.
    model_->New();
    auto* document = new QTextDocument;
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    editor_->AdoptDocument(document);
    UpdateFileState();
    return true;
}

// True means the load has begun, not that it is done: a long sheet arrives later through LoadStep.
// If the file cannot be opened, the present sheet stays as it is.
bool WorksheetPane::OpenFile(const QString& path) {
    if (Loading())
        return false;
    std::string error;
    std::unique_ptr<SheetLoad> load = model_->StartOpen(path.toStdString(), error);
    if (!load) {
        ShowError(tr("Open Sheet"), error);
        return false;
    }
    StartLoad(std::move(load));
    return true;
}

// The model decides what must be asked before writing. False covers both a failed write and a user
// who backs out, which ConfirmReplace relies on to keep the sheet.
bool WorksheetPane::SaveSheet() {
    switch (model_->BeforeSave()) {
        case WorksheetModel::SaveStep::ChooseFile: {
            const QString path =
                QFileDialog::getSaveFileName(this, tr("Save Sheet"), QString(), SheetFilter());
            // Goes by way of SaveSheetAs and never reaches the Save below, as there is no file yet
            // to save to.
            return !path.isEmpty() && SaveSheetAs(path);
        }
        case WorksheetModel::SaveStep::ConfirmOverwrite: {
            QMessageBox box(QMessageBox::Warning, tr("Save Sheet"), Q(model_->OverwriteQuestion()),
                            QMessageBox::Yes | QMessageBox::No, this);
            // No is the default, so pressing Enter without reading does not overwrite the file.
            box.setDefaultButton(QMessageBox::No);
            if (box.exec() != QMessageBox::Yes)
                return false;
            break;
        }
        case WorksheetModel::SaveStep::Write:
            break;
    }
    return AfterSave(model_->Save());
}

bool WorksheetPane::SaveSheetAs(const QString& path) {
    return AfterSave(model_->SaveAs(path.toStdString()));
}

bool WorksheetPane::AfterSave(const WorksheetModel::Outcome& outcome) {
    if (!outcome.ok) {
        ShowError(tr("Save Sheet"), outcome.error);
        return false;
    }
    // The editor's undo now counts from the text saved.
    editor_->document()->setModified(false);
    // Called directly because clearing a flag that was already clear sends no signal: saving an
    // unmodified sheet under a new name still has to change the label.
    UpdateFileState();
    return true;
}

// An export does not pass through AfterSave, so the document's modified flag stays as it was.
void WorksheetPane::Export(bool csv) {
    const QString path = QFileDialog::getSaveFileName(
        this, csv ? tr("Export Sheet as CSV") : tr("Export Sheet as Text"), QString(),
        csv ? tr("CSV files (*.csv);;All files (*)") : tr("Text files (*.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    const WorksheetModel::Outcome outcome =
        csv ? model_->ExportCsv(path.toStdString()) : model_->ExportText(path.toStdString());
    if (!outcome.ok)
        ShowError(tr("Export Sheet"), outcome.error);
}

void WorksheetPane::CopyAnswer(std::size_t line) {
    const std::string text = model_->CopyText(line);
    // A line without an answer leaves the clipboard's contents alone.
    if (!text.empty())
        QApplication::clipboard()->setText(Q(text));
}

void WorksheetPane::FillRecentMenu() {
    recentMenu_->clear();
    const std::vector<std::filesystem::path> recent = model_->RecentSheets();
    if (recent.empty()) {
        // A disabled entry, so that the menu is not empty and the entry cannot be chosen.
        recentMenu_->addAction(tr("(none)"))->setEnabled(false);
        return;
    }
    for (const std::filesystem::path& file : recent) {
        const QString path = Q(file);
        QAction* open = recentMenu_->addAction(QDir::toNativeSeparators(path));
        // The path is captured by value, since the list it comes from is gone by the time the
        // entry is chosen.
        connect(open, &QAction::triggered, this, [this, path] {
            if (ConfirmReplace())
                OpenFile(path);
        });
    }
}

void WorksheetPane::UpdateFileState() {
    fileLabel_->setText(Q(model_->FileLabel()));
    fileLabel_->setToolTip(model_->File().empty() ? QString()
                                                  : QDir::toNativeSeparators(Q(model_->File())));
}

// ---- Loading

bool WorksheetPane::Loading() const {
    // True from StartLoad until FinishLoad or CancelLoad. It keeps a second load from starting, as
    // there is only one load_.
    return load_ != nullptr;
}

void WorksheetPane::Restore() {
    if (Loading())
        return;
    // A null load means there is nothing to restore, and the editor keeps what it has.
    if (std::unique_ptr<SheetLoad> load = model_->StartRestore())
        StartLoad(std::move(load));
}

// Fills a document apart from the one on show, so the old sheet stays visible and intact until
// FinishLoad swaps both document and model contents.
void WorksheetPane::StartLoad(std::unique_ptr<SheetLoad> load) {
    load_ = std::make_unique<Load>();
    load_->document = new QTextDocument;
    load_->document->setDocumentLayout(new QPlainTextDocumentLayout(load_->document));
    // Filling is not recorded, so the user cannot undo a loaded sheet back to nothing, and a long
    // one costs no undo memory.
    load_->document->setUndoRedoEnabled(false);
    load_->sheet = std::move(load);
    // 2000 lines are still read here before the call returns; 2001 go to the background.
    if (load_->sheet->Total() <= kLoadAtOnce) {
        load_->sheet->Evaluate();
        FillDocument(load_->sheet->Total());
        FinishLoad();
        return;
    }
    // The lines are evaluated on the load's own thread while the document
    // for the editor fills here, a slice at a time.
    load_->sheet->StartInBackground();
    // Anything typed now would go into the old sheet and vanish when the new one takes its place.
    editor_->setReadOnly(true);
    for (QAction* action : replacing_)
        action->setEnabled(false);
    progressBar_->setRange(0, static_cast<int>(load_->sheet->Total()));
    progressBar_->setValue(0);
    progressRow_->show();
    // An interval of 0 runs LoadStep whenever the event loop has nothing else waiting, so input is
    // handled between slices. It is set each time because an earlier load may have left it at
    // kLoadPoll.
    loadTimer_.setInterval(0);
    loadTimer_.start();
}

// Appends the lines from inserted up to upTo, which may lie past the end. The document must end up
// with one block per line, since the editor matches blocks to the model's lines by number.
void WorksheetPane::FillDocument(std::size_t upTo) {
    const SheetLines& lines = load_->sheet->Lines();
    upTo = std::min(upTo, lines.size());
    QString text;
    for (; load_->inserted < upTo; ++load_->inserted) {
        // The newline goes before each line but the first, because an empty document already has
        // one block. With lines a, b, c and batches of two, the inserts are "a\nb" and "\nc",
        // which makes three blocks and no empty last one.
        if (load_->inserted > 0)
            text += QLatin1Char('\n');
        text += Q(lines[load_->inserted]);
    }
    // The batch is gathered into one string and inserted once, which spares the document a change
    // for every line.
    QTextCursor cursor(load_->document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

// Runs once per timer tick: it adds batches until the slice is used up, then returns to the event
// loop. Once all the lines are in, later ticks skip the loop and only ask whether the answers are
// ready.
void WorksheetPane::LoadStep() {
    QElapsedTimer clock;
    clock.start();
    const std::size_t total = load_->sheet->Total();
    while (load_->inserted < total && clock.elapsed() < kLoadSlice.count())
        FillDocument(load_->inserted + kLoadBatch);
    progressBar_->setValue(static_cast<int>(load_->inserted));
    if (load_->inserted < total)
        return;
    if (load_->sheet->Ready()) {
        FinishLoad();
        return;
    }
    // The text is in; the answers are still being worked out: a busy bar,
    // and a look at the worker now and then rather than at every turn.
    progressBar_->setRange(0, 0);
    loadTimer_.setInterval(kLoadPoll);
}

void WorksheetPane::FinishLoad() {
    loadTimer_.stop();
    // Moved out first, so that Loading() is already false for whatever the calls below set off.
    std::unique_ptr<Load> done = std::move(load_);
    done->document->setUndoRedoEnabled(true);
    // The model gets its lines before the editor gets the document, since adopting repaints from
    // the model without sending the text.
    model_->Finish(std::move(done->sheet));
    // What changed the answers while the load ran reaches its sheet now.
    for (WorksheetModel::Refresh refresh : std::exchange(refreshesDue_, {}))
        model_->Apply(refresh);
    if (std::exchange(ratesChangedDuringLoad_, false))
        model_->RatesChanged();
    editor_->AdoptDocument(done->document);
    // Adopting cleared the flag, so it is set afterwards for a sheet with unsaved changes. The
    // editor is connected by now and sends edited, which also schedules the recovery copy.
    if (model_->Modified())
        done->document->setModified(true);
    editor_->setReadOnly(false);
    for (QAction* action : replacing_)
        action->setEnabled(true);
    progressRow_->hide();
    UpdateFileState();
    // A sheet brought back after a crash would go unnoticed in a hidden pane.
    if (model_->RestoredAfterCrash() && isHidden()) {
        show();
        raise();
    }
}

// The old sheet never left the editor or the model, so ending the load and enabling the controls
// again is enough to go back to it.
void WorksheetPane::CancelLoad() {
    if (!load_)
        return;
    loadTimer_.stop();
    delete load_->document;
    // Its worker ends on its own; nothing waits for it.
    model_->Abandon(std::move(load_->sheet));
    load_.reset();
    // These were held for the abandoned sheet; the one on show already had them applied when they
    // came.
    refreshesDue_.clear();
    ratesChangedDuringLoad_ = false;
    editor_->setReadOnly(false);
    for (QAction* action : replacing_)
        action->setEnabled(true);
    progressRow_->hide();
}

// ---- The recovery copy

void WorksheetPane::ScheduleRecovery() {
    const std::optional<std::chrono::milliseconds> due =
        model_->RecoveryDueIn(std::chrono::steady_clock::now());
    if (!due)
        return;
    // A timer that fires soon enough is left running: with 3000 ms remaining and 5000 due nothing
    // changes, with 1000 due it is restarted. Continued typing therefore does not keep pushing the
    // copy back.
    if (recoveryTimer_.isActive() && recoveryTimer_.remainingTime() <= due->count())
        return;
    recoveryTimer_.start(*due);
}

void WorksheetPane::OnRecoveryTimer() {
    const std::optional<std::chrono::milliseconds> due =
        model_->RecoveryDueIn(std::chrono::steady_clock::now());
    if (!due)
        return;
    // The due time is asked for again because edits since the timer started may have moved it. If
    // 2000 ms are left it waits that long; at zero or below the copy is written.
    if (due->count() > 0) {
        recoveryTimer_.start(*due);
        return;
    }
    model_->WriteRecovery();
}

void WorksheetPane::StoreAtEnd() {
    // Stopped first, so that no timed copy follows the final one.
    recoveryTimer_.stop();
    model_->WriteRecoveryAtEnd();
}

// ---- What changes the answers from outside

void WorksheetPane::AfterRatesUpdate() {
    // Two sheets are concerned during a load. The one on show is updated at once, as it stays if
    // the load is cancelled; the flag makes FinishLoad do the same for the new one.
    if (Loading())
        ratesChangedDuringLoad_ = true;
    // No line moves when rates change, so only the answers the model names are repainted.
    editor_->AnswersChanged(model_->RatesChanged());
}

void WorksheetPane::AfterCommand(Command command) {
    const WorksheetModel::Refresh refresh = WorksheetModel::RefreshAfter(command);
    if (refresh == WorksheetModel::Refresh::None)
        return;
    // Kept in order of arrival for FinishLoad to apply to the new sheet; the sheet on show gets
    // the refresh right away below.
    if (Loading())
        refreshesDue_.push_back(refresh);
    editor_->AnswersChanged(model_->Apply(refresh));
}
