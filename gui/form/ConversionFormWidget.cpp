// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/form/ConversionFormWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "catalogue/UnitCatalog.h"
#include "gui/currency/RatesDownloader.h"
#include "gui/dialogs/CoordinatesDialog.h"
#include "gui/dialogs/CustomCategoriesDialog.h"
#include "gui/dialogs/CustomUnitsDialog.h"
#include "gui/dialogs/ExportImportDialogs.h"
#include "gui/dialogs/HelpDialog.h"
#include "gui/form/DecimalKey.h"
#include "gui/looks/Picture.h"
#include "gui/preferences/CurrencyPage.h"
#include "gui/preferences/PreferencesDialog.h"
#include "gui/session/WindowSession.h"
#include "models/CommandIds.h"
#include "models/CommandRouter.h"
#include "models/Session.h"

namespace {

using Change = ConversionForm::Change;

QString Shown(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

void FillList(QListWidget* list, const std::vector<std::string>& items) {
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        rows.append(QString::fromStdString(item));
    list->clear();
    list->addItems(rows);
}

// A new name is announced to screen readers: only when it is new (the
// units, not a keystroke, change it).
void Rename(QWidget* widget, const std::string& name) {
    QString text = QString::fromStdString(name);
    if (widget->accessibleName() != text)
        widget->setAccessibleName(text);
}

void SelectRow(QListWidget* list, int row) {
    if (row < 0) {
        list->setCurrentRow(-1);
        list->clearSelection();
    } else {
        list->setCurrentRow(row);
    }
}

// A key that searches a list by its text: a letter, a digit or a sign, not
// Space (which opens the chooser) nor Enter.
bool TypesAhead(const QString& text) {
    return text.size() == 1 && text[0].isPrint() && !text[0].isSpace();
}

const char* const kInputTip = QT_TRANSLATE_NOOP(
    "ConversionFormWidget",
    "Enter your value in the Input Box :\n\nas Decimal, e.g. 1.75\nas Exponent, e.g. "
    "1.2e-5\nas Partial Fraction, e.g. 7/8  or\nas Mixed Fraction, e.g. 2+3/4  (for 2¾).");
const char* const kInvertTip = QT_TRANSLATE_NOOP(
    "ConversionFormWidget", "Click on the icon to invert currently selected units");

}  // namespace

ConversionFormWidget::ConversionFormWidget(WindowSession& doc, QWidget* parent)
    : QWidget(parent), session_(doc), model_(doc.UserSession(), doc.Prefs()) {
    setObjectName(QStringLiteral("ConversionFormWidget"));
    BuildGroupsAndChooser();
    BuildUnitLists();
    BuildResultBoxes();
    BuildInvertIconAndLogo();
    NameForScreenReaders();
    BindModel();
    ConnectInputs();
    ApplyTabOrder();
}

void ConversionFormWidget::BuildGroupsAndChooser() {
    // Group boxes first, so that the controls they frame lie above them.
    categoryGroup_ = new QGroupBox(tr("Select Category  "), this);
    unitsGroup_ = new QGroupBox(tr("Select Units   "), this);
    resultGroup_ = new QGroupBox(tr("Result  "), this);
    // Inside its frame, whose title labels it for a screen reader (a combo
    // box's own name is read as its current category).
    chooser_ = new QComboBox(categoryGroup_);
    chooser_->setObjectName(QStringLiteral("CategoryChooser"));
    chooser_->setMaxVisibleItems(12);
}

void ConversionFormWidget::BuildUnitLists() {
    inputHeading_ = new QLabel(tr("INPUT"), this);
    outputHeading_ = new QLabel(tr("OUTPUT"), this);
    inputList_ = new QListWidget(this);
    inputList_->setObjectName(QStringLiteral("InputUnits"));
    outputList_ = new QListWidget(this);
    outputList_->setObjectName(QStringLiteral("OutputUnits"));
}

void ConversionFormWidget::BuildResultBoxes() {
    inputBox_ = new QLineEdit(QString::fromStdString(model_.InputText()), this);
    inputBox_->setObjectName(QStringLiteral("InputBox"));
    outputBox_ = new QLineEdit(this);
    outputBox_->setObjectName(QStringLiteral("OutputBox"));
    outputBox_->setReadOnly(true);
    inputLabel_ = new QLabel(QStringLiteral("Static"), this);
    inputLabel_->setObjectName(QStringLiteral("InputLabel"));
    outputLabel_ = new QLabel(QStringLiteral("Static"), this);
    outputLabel_->setObjectName(QStringLiteral("OutputLabel"));
    for (QLabel* label : {inputLabel_, outputLabel_})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    new DecimalKey(session_.Prefs(), inputBox_);
}

void ConversionFormWidget::BuildInvertIconAndLogo() {
    // A button to a screen reader and to the mouse; the keyboard has Ctrl+I,
    // so Tab passes it by as before.
    invertIcon_ = new QToolButton(this);
    invertIcon_->setObjectName(QStringLiteral("InvertIcon"));
    invertIcon_->setFixedSize(32, 32);
    invertIcon_->setIconSize(QSize(32, 32));
    invertIcon_->setAutoRaise(true);
    invertIcon_->setFocusPolicy(Qt::NoFocus);
    connect(invertIcon_, &QToolButton::clicked, this, [this] { Invert(); });
    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Logo"));
    ShowPictures();
    logo_->setFixedSize(218, 75);
    logo_->setCursor(Qt::PointingHandCursor);
    logo_->installEventFilter(this);
    resize(668, 405);  // 445 by 249 dialog units
}

void ConversionFormWidget::NameForScreenReaders() {
    // What a screen reader says of each control; the boxes' names carry
    // their units (Sync), as the labels under them show.
    chooser_->setAccessibleName(tr("Category"));
    inputList_->setAccessibleName(tr("Input unit"));
    outputList_->setAccessibleName(tr("Output unit"));
    inputBox_->setAccessibleDescription(
        tr("A number, a fraction such as 7/8 or 2+3/4, or an expression"));
    outputBox_->setAccessibleDescription(tr("Ctrl+C copies the result"));
    invertIcon_->setAccessibleName(tr("Invert units"));
    invertIcon_->setAccessibleDescription(tr(kInvertTip));
    logo_->setAccessibleName(tr("Home page"));
}

void ConversionFormWidget::BindModel() {
    model_.historyChanged = [this] { session_.AnnounceHistoryChange(); };
    model_.today = [this] { return session_.Updater().TodayDateText(); };
    model_.ratesDownloading = [this] { return session_.Rates().Running(); };
    connect(&session_.Rates(), &RatesDownloader::started, this, [this] { AfterRatesUpdate(); });
    model_.ratesWanted = [this](RatesTrigger trigger) {
        session_.Rates().Fire(trigger, session_.UserSession().CurrentCategoryName());
    };
    model_.titleChanged = [this](const std::string& title) {
        emit titleChanged(QString::fromStdString(title));
    };
}

void ConversionFormWidget::ConnectInputs() {
    // Only the user's own edits and selections reach the model this way; the
    // form's own changes are made with signals blocked.
    connect(inputBox_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Sync(model_.EditInput(text.toStdString())); });
    restTimer_ = new QTimer(this);
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(ConversionForm::kRestMilliseconds);
    connect(restTimer_, &QTimer::timeout, this, [this] { model_.SelectionRested(); });
    faultTimer_ = new QTimer(this);
    faultTimer_->setSingleShot(true);
    faultTimer_->setInterval(ConversionForm::kFaultPauseMilliseconds);
    connect(faultTimer_, &QTimer::timeout, this, [this] {
        // A quantity typed ("5 ft") may have become the form's pair and number.
        const ConversionForm::Changes changes = model_.ShowWaitingFault();
        if (inputBox_->text().toStdString() != model_.InputText())
            ShowModel(changes);
        else
            Sync(changes);
    });
    connect(inputList_, &QListWidget::currentRowChanged, this,
            [this](int row) { SyncSelection(model_.PickInputUnit(row)); });
    connect(outputList_, &QListWidget::currentRowChanged, this,
            [this](int row) { SyncSelection(model_.PickOutputUnit(row)); });
    connect(chooser_, &QComboBox::activated, this, [this](int index) {
        SyncSelection(model_.PickCategory(index));
        // A category typed into the closed chooser ("Di" for Distance) may
        // not be finished: the focus stays for the next letter.
        if (!typingAhead_)
            FocusInput();
    });
    chooser_->installEventFilter(this);
    connect(&session_, &WindowSession::applySelection, this, [this] {
        Sync(model_.ApplyCatalogSelection());
        FocusInput();
    });
}

void ConversionFormWidget::ApplyTabOrder() {
    // Tab follows the form as it is used (not the order of creation).
    const QList<QWidget*> order = TabOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QList<QWidget*> ConversionFormWidget::TabOrder() const {
    // A value, its unit, the unit wanted, then the category and the result.
    return {inputBox_, inputList_, outputList_, chooser_, outputBox_};
}

void ConversionFormWidget::FocusInput() {
    // Selected, so that what is typed next replaces the value.
    inputBox_->setFocus(Qt::OtherFocusReason);
    inputBox_->selectAll();
}

// Each dialog command opens its dialog and then runs the After... refresh
// that belongs to it.
void ConversionFormWidget::RegisterCommands(CommandRouter& commands) {
    commands.Add(Command::InvertUnits, [this] { Invert(); });
    commands.Add(Command::CopyOutput, [this] { CopyOutput(); });
    commands.Add(Command::CopyOutputWithPoint, [this] { CopyOutputWithPoint(); });
    commands.Add(Command::Coordinates, [this] { CoordinatesDialog::Open(window()); });
    commands.Add(Command::Preferences, [this] {
        const DecimalMark mark = session_.Prefs().Mark();
        PreferencesOutcome outcome = RunPreferences(this, session_.Catalog(), session_.Store(),
                                                    session_.Prefs(), window(), &session_.Rates());
        ShowModel(model_.ChangeDecimalMark(mark));
        AfterPreferences(outcome.visibilityChanged);
    });
    commands.Add(Command::ModifyUnits, [this] {
        const std::string noted = session_.UserSession().CurrentCategoryName();
        CustomUnitsDialog dialog(session_.UserSession(), this);
        dialog.exec();
        AfterCatalogueChange(noted);
    });
    commands.Add(Command::ModifyCategories, [this] {
        const std::string noted = session_.UserSession().CurrentCategoryName();
        CustomCategoriesDialog dialog(session_.Catalog(), this);
        dialog.exec();
        AfterCatalogueChange(noted);
    });
    commands.Add(Command::HelpContents, [this] {
        HelpDialog dialog(session_.Store(), this);
        dialog.exec();
    });
    // Their closing message goes to the status bar: no box to dismiss.
    commands.Add(Command::ExportConversions, [this] {
        ExportConversions(this, session_.Store(),
                          [this](const QString& text) { session_.SetStatusText(text); });
    });
    commands.Add(Command::ImportConversions, [this] {
        QString finished;
        if (ImportConversions(this, session_.Catalog(),
                              [&finished](const QString& text) { finished = text; })) {
            // The imports show at once, the form as it was.
            AfterCatalogueChange(session_.UserSession().CurrentCategoryName());
            emit conversionsImported();
        }
        if (!finished.isEmpty())
            session_.SetStatusText(finished);
    });
}

void ConversionFormWidget::ShowModel(ConversionForm::Changes changes) {
    if (changes.Empty())
        return;
    {
        const QSignalBlocker block(inputBox_);
        inputBox_->setText(QString::fromStdString(model_.InputText()));
    }
    Sync(changes);
}

void ConversionFormWidget::SyncSelection(ConversionForm::Changes changes) {
    Sync(changes);
    if (model_.RestPending())
        restTimer_->start();
}

void ConversionFormWidget::Sync(ConversionForm::Changes changes) {
    if (changes & Change::ChooserItems) {
        QSignalBlocker block(chooser_);
        chooser_->clear();
        for (const std::string& name : model_.CategoryLabels())
            chooser_->addItem(QString::fromStdString(name));
    }
    if (changes & (Change::ChooserItems | Change::ChooserSelection)) {
        QSignalBlocker block(chooser_);
        chooser_->setCurrentIndex(model_.CategoryIndex());
    }
    if (changes & Change::UnitItems) {
        QSignalBlocker blockIn(inputList_);
        QSignalBlocker blockOut(outputList_);
        FillList(inputList_, model_.UnitLabels());
        FillList(outputList_, model_.UnitLabels());
    }
    if (changes & (Change::UnitItems | Change::UnitSelection)) {
        QSignalBlocker blockIn(inputList_);
        QSignalBlocker blockOut(outputList_);
        if (inputList_->currentRow() != model_.InputIndex())
            SelectRow(inputList_, model_.InputIndex());
        if (outputList_->currentRow() != model_.OutputIndex())
            SelectRow(outputList_, model_.OutputIndex());
    }
    if (changes & (Change::UnitItems | Change::UnitSelection | Change::Result)) {
        Rename(inputBox_, model_.InputBoxName());
        Rename(outputBox_, model_.OutputBoxName());
    }
    if (changes & Change::Result) {
        inputLabel_->setText(Shown(model_.InputLabel()));
        outputLabel_->setText(Shown(model_.OutputLabel()));
        if (model_.FaultWaits()) {
            // Said when the typing pauses; until then no stale result.
            outputBox_->clear();
            faultTimer_->start();
        } else {
            faultTimer_->stop();
            outputBox_->setText(QString::fromStdString(model_.OutputText()));
            outputBox_->setCursorPosition(0);
            session_.SetStatusText(QString::fromStdString(model_.StatusText()));
            session_.SetStatusWarning(model_.StatusIsWarning());
        }
    }
    if (!changes.Empty())
        emit synced();
}

void ConversionFormWidget::FirstShow() {
    initialWidth_ = width();
    initialHeight_ = height();
    model_.SetShown(initialWidth_ != 0 && initialHeight_ != 0);

    // The session has loaded the store (Session::Open); the panes show its
    // history from here.
    session_.AnnounceHistoryChange();
    // Every category gets its flag written, so after the first start each
    // has an entry the Visible Categories page and a hand edit can find.
    session_.Catalog().StoreVisibilityFlags();

    ConversionForm::Changes changes = model_.FillCategoryChooser();
    session_.Rates().Fire(session_.UserSession().TriggerAtStartup());

    changes |= model_.PickCategory(0);
    changes |= model_.SelectUnitRows(0, 0);
    changes |= model_.Recalculate();
    Sync(changes);
    if (session_.Prefs().rememberLast != 0) {
        Sync(model_.RestoreLastConversion());
        ShowModel(model_.RestoreLastValue(session_.Store()));
    }

    const QRect chooser(chooser_->mapTo(this, QPoint(0, 0)), chooser_->size());
    logo_->setGeometry(width() - 268,
                       static_cast<int>((chooser.top() + chooser.bottom()) * 0.5 - 30), 218, 75);

    inputBox_->setToolTip(tr(kInputTip));
    inputBox_->setToolTipDuration(30000);
    invertIcon_->setToolTip(tr(kInvertTip));
    invertIcon_->setToolTipDuration(30000);
    // Every control is placed once now that the form may lay itself out.
    Layout(width(), height());
    FocusInput();
}

void ConversionFormWidget::Invert() {
    SyncSelection(model_.Invert());
}

void ConversionFormWidget::CopyOutput() {
    outputBox_->selectAll();
    outputBox_->end(true);
    QApplication::clipboard()->setText(QString::fromStdString(model_.CopyText()));
}

void ConversionFormWidget::CopyOutputWithPoint() {
    QApplication::clipboard()->setText(QString::fromStdString(model_.PointCopyText()));
}

void ConversionFormWidget::AfterRatesUpdate() {
    if (session_.UserSession().CurrentCategoryName() == kCurrencyCategory)
        Sync(model_.Recalculate());
}

void ConversionFormWidget::AfterPreferences(bool okWithVisibleTouched) {
    if (!okWithVisibleTouched)
        return;
    ConversionForm::Changes changes = model_.FillCategoryChooser();
    Sync(changes | model_.PickCategory(0));
}

void ConversionFormWidget::AfterCatalogueChange(const std::string& notedCategory) {
    // The dialogs select categories of their own in the session.
    session_.UserSession().SelectCategory(notedCategory);
    Sync(model_.RefillKeepingSelection());
}

void ConversionFormWidget::ShowPictures() {
    // The two GIF pictures of the resources, 312 and 310, in the look's
    // colours. Start-up changes the palette once more without changing
    // what the pictures look like: they are fitted again only when they would
    // come out different.
    const bool dark = DarkWindow(palette());
    if (picturesDark_ == dark)
        return;
    picturesDark_ = dark;
    Picture picture;
    if (picture.Load(Picture::kInvertIcon, "GIF"))
        invertIcon_->setIcon(QPixmap::fromImage(FitToPalette(picture.Image(), palette())));
    if (picture.Load(Picture::kLogo, "GIF"))
        logo_->setPixmap(QPixmap::fromImage(FitToPalette(picture.Image(), palette())));
}

void ConversionFormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowPictures();
}

void ConversionFormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout(width(), height());
}

void ConversionFormWidget::Layout(int cx, int cy) {
    if (initialWidth_ == 0 || initialHeight_ == 0 || cx < 520 || cy < kMinimumHeight)
        return;
    const int a = cx / 2;
    const int w = a - 55;
    categoryGroup_->setGeometry(10, 25, a - 25, 60);
    // At 25, 50 in the form.
    chooser_->setGeometry(15, 25, w, chooser_->sizeHint().height());
    inputList_->setGeometry(25, 140, w, cy - 275);
    outputList_->setGeometry(a + 30, 140, w, cy - 275);
    unitsGroup_->setGeometry(10, 100, cx - 20, cy - 220);
    // 50 pixels, or the width of a longer translation.
    const auto headingWidth = [](const QLabel* heading) {
        return std::max(50, heading->fontMetrics().horizontalAdvance(heading->text()) + 4);
    };
    inputHeading_->setGeometry(cx / 4, 120, headingWidth(inputHeading_), 18);
    outputHeading_->setGeometry(3 * cx / 4, 120, headingWidth(outputHeading_), 18);
    resultGroup_->setGeometry(10, cy - 100, cx - 20, 95);
    inputBox_->setGeometry(25, cy - 72, w, 21);
    outputBox_->setGeometry(a + 30, cy - 72, w, 21);
    inputLabel_->setGeometry(25, cy - 47, w, 40);
    outputLabel_->setGeometry(a + 30, cy - 47, w, 40);
    invertIcon_->move((cx - invertIcon_->width()) / 2, cy / 2 - 10);
    logo_->move(cx - logo_->width() - 15, 30);
}

void ConversionFormWidget::contextMenuEvent(QContextMenuEvent* event) {
    // The "Edit" menu acts on the edit box that has the focus; the form
    // itself has nothing to cut, copy or paste.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QMenu menu(tr("Edit"), this);
    QAction* cut = menu.addAction(tr("Cu&t\tCtrl+X"));
    QAction* copy = menu.addAction(tr("&Copy\tCtrl+C"));
    QAction* paste = menu.addAction(tr("&Paste\tCtrl+V"));
    cut->setEnabled(edit && !edit->isReadOnly() && edit->hasSelectedText());
    copy->setEnabled(edit && edit->hasSelectedText());
    paste->setEnabled(edit && !edit->isReadOnly());
    QAction* chosen = menu.exec(event->globalPos());
    if (!edit || !chosen)
        return;
    if (chosen == cut)
        edit->cut();
    else if (chosen == copy)
        edit->copy();
    else if (chosen == paste)
        edit->paste();
}

bool ConversionFormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chooser_ && event->type() == QEvent::KeyPress &&
        TypesAhead(static_cast<QKeyEvent*>(event)->text())) {
        // The chooser searches by the typed prefix and reports the category
        // found as activated, within this call.
        typingAhead_ = true;
        chooser_->event(event);
        typingAhead_ = false;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == logo_) {
            emit logoClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
