// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as users meet it, each case on a store file of its own.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/CustomStore.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/form/QuickConvertBar.h"
#include "gui/panes/AllUnitsPane.h"
#include "gui/panes/FavouritesPane.h"
#include "gui/panes/HistoryPane.h"
#include "gui/panes/PaneFrame.h"
#include "gui/panes/SearchUnitsPane.h"
#include "gui/ribbon/RibbonBar.h"
#include "gui/session/WindowSession.h"
#include "gui/window/AfterFirstPaint.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "gui/window/StatusBar.h"
#include "models/CommandIds.h"
#include "models/Session.h"
#include "support/HttpTestServer.h"
#include "support/ProgramUnderTest.h"
#include "support/RecordingStore.h"

namespace {

// Counts the events of one type a widget receives.
struct EventCounter : QObject {
    // Installs itself as an event filter, so it sees an event before the widget does. A test
    // declares the counter after the Program it watches, so it is destroyed first, and Qt drops a
    // destroyed filter by itself.
    EventCounter(QWidget& widget, QEvent::Type type) : type_(type) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            ++count;
        // False passes the event on to the widget. True would swallow the very layout requests
        // being counted and change the behaviour under test.
        return false;
    }
    int count = 0;
    QEvent::Type type_;
};

// The union of what a widget was asked to repaint.
// The status pane is never narrower than its text (its label's own size
// hint, within the bar's part for it), and wider by less than a few average
// characters: its width is the sum of its characters' advances, not shaped.
int PaneAllowance(const QLabel* pane) {
    // The metrics are read from the label's current font at the time of the call, so the allowance
    // grows along with a bold warning text.
    return 4 * pane->fontMetrics().averageCharWidth();
}

// Returns an empty string when the width fits and otherwise a message with the numbers, ready for
// QVERIFY2.
QString PaneFitProblem(const QLabel* pane, int areaWidth) {
    const int text = pane->sizeHint().width();
    const int most = text + PaneAllowance(pane);
    // Both bounds are capped by the bar's reserved part. With a text of 180 px, an average
    // character of 7 px and an area of 600 px, widths from 180 to 208 pass. With a text of 700 px
    // both bounds become 600, so the pane has to fill the area exactly.
    if (pane->width() >= std::min(text, areaWidth) && pane->width() <= std::min(most, areaWidth))
        return {};
    return QStringLiteral("'%1': %2 px, its text %3 px")
        .arg(pane->text())
        .arg(pane->width())
        .arg(text);
}

// Adds up the regions of the paint events sent to one widget, in that widget's coordinates. A
// count would not do here, because the test asks where the bar was painted and not how often.
struct PaintedRegion : QObject {
    explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        // The type has to be checked before the cast, since the filter is handed events of other
        // classes as well.
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

// One running program on a store file of its own.
struct Program {
    explicit Program(const QString& storeFile) {
        // Start-up writes the store once the window has painted.
        QVERIFY(StartProgram(app, storeFile, Until::Painted));
        frame = app->Window();
        view = frame->Form();
    }
    std::unique_ptr<Application> app;
    MainWindow* frame = nullptr;
    ConversionFormWidget* view = nullptr;

    // Looks the category up by its text in the chooser, so a category hidden by its visibility
    // setting is not found and the check fails with its name.
    void ChooseCategory(const QString& name) {
        const int row = view->Chooser()->findText(name);
        QVERIFY2(row >= 0, qPrintable(name));
        // The row is set before the signal goes out, so a slot that reads the chooser's current
        // row sees the new one. QComboBox does not raise activated for a change made by code,
        // hence the explicit emit.
        view->Chooser()->setCurrentIndex(row);
        emit view->Chooser()->activated(row);  // as the user's pick raises it
    }
    static void ClickRow(QListWidget* list, const QString& text) {
        // An exact match is needed because unit names contain one another: "meter" must not pick
        // "centimeter/second²" or the like.
        const auto items = list->findItems(text, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(text));
        // The row is scrolled into view before its rectangle is asked for. The rectangle is in
        // viewport coordinates, so the click on a row out of sight would otherwise land outside
        // the viewport.
        list->scrollToItem(items.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }
    // Takes the base class of the views because the history and the search results are both driven
    // through it. Static, like ClickRow, as it needs nothing but the list.
    static void DoubleClickRow(QAbstractItemView* list, int row) {
        const QModelIndex index = list->model()->index(row, 0);
        QVERIFY(index.isValid());
        list->scrollTo(index);
        // Worked out once, after scrolling, so that the click and the double click hit the same
        // row.
        const QPoint at = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // The category comes first because it decides which units the two lists hold; a unit clicked
    // earlier would be looked up among those of the previous category. The input box is left
    // alone, so a fresh program then shows the conversion of 1.
    void ShowPair(const QString& category, const QString& in, const QString& out) {
        ChooseCategory(category);
        ClickRow(view->InputList(), in);
        ClickRow(view->OutputList(), out);
    }
    QString StatusText() const { return frame->Status()->Pane()->text(); }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private:
    // Its folder and guard; each case starts its own programs on the store.
    std::unique_ptr<ProgramUnderTest> program_;
    QString StoreFile() const { return program_->StoreFile(); }
    std::unique_ptr<FileSettingsStore> Store() const { return program_->Store(); }

  private slots:
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        QVERIFY(program_->HasFolder());
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    void freshStoreShowsTheDefaults() {
        Program p(StoreFile());
        MainWindow* frame = p.frame;
        QCOMPARE(frame->CurrentLook(), 219);
        QCOMPARE(p.view->InputBox()->text(), QStringLiteral("1"));
        QCOMPARE(p.view->Chooser()->currentIndex(), 0);
        QCOMPARE(p.view->InputList()->currentRow(), 0);
        QCOMPARE(p.view->OutputList()->currentRow(), 0);
        QVERIFY(frame->windowTitle().endsWith(QStringLiteral(" :Zentrik Converter")));
        for (Command id :
             {Command::ToggleHistory, Command::ToggleSearchUnits, Command::ToggleStatusBar})
            QVERIFY(frame->Ribbon()->Element(id)->isChecked());
        // History docked at the right with Search Units as the active tab.
        QCOMPARE(frame->dockWidgetArea(frame->HistoryDock()), Qt::RightDockWidgetArea);
        QVERIFY(frame->tabifiedDockWidgets(frame->HistoryDock()).contains(frame->SearchPane()));
        QVERIFY(!frame->SearchPane()->visibleRegion().isEmpty());
        QVERIFY(frame->HistoryDock()->visibleRegion().isEmpty());
        frame->HistoryDock()->raise();
        QTRY_COMPARE(frame->HistoryDock()->List()->count(), 25);
        QCOMPARE(frame->HistoryDock()->List()->item(0)->text(), QStringLiteral("..."));

        auto store = Store();
        QTRY_COMPARE(store->ReadInt("Workspace", "ApplicationLook", 0), 219);
        for (const auto& category : p.app->Context()->Catalog().Categories())
            QVERIFY(store->ReadValue("Visibility", category->name).has_value());
        // The history reaches the store only when the window closes.
        QVERIFY(store->EntryNames("History").empty());
    }

    // With a large store rewriting the file is a wait the user would see: the
    // start-up's writes wait for the first paint, or go out with a change
    // made before it, in that one write.
    void startUpWritesWaitForTheFirstPaint() {
        const std::string file = StoreFile().toStdString();
        {
            Application app;
            QVERIFY(app.Start(std::make_unique<FileSettingsStore>(file)));
            QVERIFY(!std::filesystem::exists(file));
            QVERIFY(QTest::qWaitForWindowExposed(app.Window()));
            QTRY_VERIFY(std::filesystem::exists(file));
            QCOMPARE(Store()->ReadInt("Workspace", "ApplicationLook", 0), 219);
        }
        std::filesystem::remove(file);
        Application app;
        QVERIFY(app.Start(std::make_unique<FileSettingsStore>(file)));
        app.Context()->Catalog().SetCategoryVisible("Area", false);
        auto store = Store();
        QCOMPARE(store->ReadInt("Visibility", "Area", -1), 0);
        QCOMPARE(store->ReadInt("Workspace", "ApplicationLook", 0), 219);
    }

    // The per-user store made a folder by hand: the program comes up on the
    // defaults, runs and closes, and leaves the folder as it found it.
    // A first start does not make its window wait for creating and syncing
    // the settings file: the file appears once the window has painted.
    void firstStartWritesTheStoreAfterTheFirstPaint() {
        Application app;
        QVERIFY(app.Start(Store()));
        QVERIFY(!QFile::exists(StoreFile()));
        QVERIFY(QTest::qWaitForWindowExposed(app.Window()));
        QTRY_VERIFY(QFile::exists(StoreFile()));
        QCOMPARE(Store()->ReadInt("Workspace", "ApplicationLook", 0), 219);
        QVERIFY(!QApplication::windowIcon().isNull());
        // The quick-convert field's clear button (an icon-theme look-up) waits
        // for the field's first text.
        QLineEdit* quick = app.Window()->QuickConvertField()->Field();
        QVERIFY(!quick->isClearButtonEnabled());
        QTest::keyClicks(quick, QStringLiteral("5 ft"));
        QVERIFY(quick->isClearButtonEnabled());
    }

    // A window that is never painted still writes its start-up, soon.
    void unpaintedWindowStillRunsTheDeferredWork() {
        // Not shown at any point, so no paint can trigger the work and the time limit has to do
        // it. Declared before the AfterFirstPaint that refers to it, it also outlives it.
        QWidget hidden;
        AfterFirstPaint deferred(hidden);
        bool ran = false;
        deferred.Add([&ran] { ran = true; });
        // Add must queue the work and not run it on the spot, or the retry below would pass
        // without proving anything about the limit.
        QVERIFY(!ran);
        // Allows 3000 ms on top of the limit, so a busy machine does not fail the case.
        QTRY_VERIFY_WITH_TIMEOUT(ran, AfterFirstPaint::kLatestMs + 3000);
        QVERIFY(deferred.Done());
    }

    // The Search Units rows are built after the first paint; a key typed
    // into the field before it builds them at once.
    // The built-in catalogue's rows are on the first frame: the pane in
    // front is not drawn again just after it.
    void searchRowsOfASmallCatalogueAreOnTheFirstFrame() {
        Application app;
        QVERIFY(app.Start(Store()));
        SearchUnitsWidget* search = app.Window()->SearchPane()->Search();
        QVERIFY(!app.Window()->Deferred().Done());
        QVERIFY(search->Model().EntryCount() > 1000);
        QCOMPARE(static_cast<std::size_t>(search->RowCount()), search->Model().EntryCount());
        QCOMPARE(search->RowText(0), QStringLiteral("Acceleration >> centimeter/second² [cm/s²]"));
    }

    // A large store's rows wait for the first paint, or for a key typed
    // before it.
    void searchRowsOfALargeStoreWaitForTheFirstPaintOrTheFirstKey() {
        {
            auto store = Store();
            store->BeginBatch();
            store->WriteString(settings::kCustomCategoriesSection, "Many", "");
            for (std::size_t u = 0; u <= MainWindow::kSearchRowsBeforeFirstFrame; ++u)
                store->WriteString(settings::kCustomUnitsSection,
                                   StoredUnitKey("many " + std::to_string(u), "Many", 2, false),
                                   " ");
            QVERIFY(store->CommitBatch());
        }
        {
            Application app;
            QVERIFY(app.Start(Store()));
            SearchUnitsWidget* search = app.Window()->SearchPane()->Search();
            QVERIFY(!app.Window()->Deferred().Done());
            QCOMPARE(search->RowCount(), 0);
            QVERIFY(QTest::qWaitForWindowExposed(app.Window()));
            QTRY_VERIFY(app.Window()->Deferred().Done());
            QVERIFY(search->Model().EntryCount() > MainWindow::kSearchRowsBeforeFirstFrame);
            QCOMPARE(search->RowText(0),
                     QStringLiteral("Acceleration >> centimeter/second² [cm/s²]"));
        }
        Application app;
        QVERIFY(app.Start(Store()));
        SearchUnitsWidget* search = app.Window()->SearchPane()->Search();
        QVERIFY(!app.Window()->Deferred().Done());
        QTest::keyClicks(search->Edit(), "KELVIN");
        QCOMPARE(search->RowCount(), 2);
        QCOMPARE(search->RowText(0), QStringLiteral("Temperature >> Kelvin [K]"));
    }

    // A large store's custom units wait until the first paint; a category
    // picked before it shows its units, and every unit is there after it.
    void aLargeStoreAnswersForACategoryPickedBeforeItsUnitsArrive() {
        constexpr std::size_t kUnits = Session::kUnitsWhenAskedFrom + 1000;
        {
            auto store = Store();
            store->BeginBatch();
            for (const char* category : {"Many", "More"})
                store->WriteString(settings::kCustomCategoriesSection, category, "");
            for (std::size_t u = 0; u < kUnits; ++u)
                store->WriteString(
                    settings::kCustomUnitsSection,
                    StoredUnitKey("many " + std::to_string(u), u % 2 ? "More" : "Many",
                                  static_cast<double>(u + 1), false),
                    " ");
            QVERIFY(store->CommitBatch());
        }
        const std::vector<std::string> stored = Store()->EntryNames(settings::kCustomUnitsSection);
        QCOMPARE(stored.size(), kUnits);
        {
            Application app;
            QVERIFY(app.Start(Store()));
            const UnitCatalog& catalog = app.Context()->Catalog();
            QVERIFY(!app.Window()->Deferred().Done());
            QVERIFY(catalog.UnitsPending());
            ConversionFormWidget* view = app.Window()->Form();
            const int row = view->Chooser()->findText("More");
            QVERIFY(row >= 0);
            view->Chooser()->setCurrentIndex(row);
            emit view->Chooser()->activated(row);
            QCOMPARE(static_cast<std::size_t>(view->InputList()->count()), kUnits / 2);
            Program::ClickRow(view->InputList(), "many 3");
            Program::ClickRow(view->OutputList(), "many 1");
            view->InputBox()->selectAll();
            QTest::keyClicks(view->InputBox(), "5");
            QCOMPARE(view->OutputBox()->text(), QStringLiteral("10"));
            QVERIFY(QTest::qWaitForWindowExposed(app.Window()));
            QTRY_VERIFY(app.Window()->Deferred().Done());
            QVERIFY(!catalog.UnitsPending());
            QCOMPARE(catalog.FindCategory("Many")->UnitCount(), kUnits / 2);
            SearchUnitsWidget* search = app.Window()->SearchPane()->Search();
            QTest::keyClicks(search->Edit(), "many 10998");
            QCOMPARE(search->RowCount(), 1);
            QCOMPARE(search->RowText(0), QStringLiteral("Many >> many 10998"));
        }
        // Ended while the units waited: the store keeps every one of them.
        {
            Application app;
            QVERIFY(app.Start(Store()));
            QVERIFY(app.Context()->Catalog().UnitsPending());
        }
        QCOMPARE(Store()->EntryNames(settings::kCustomUnitsSection), stored);
        QCOMPARE(Store()->ReadInt("Workspace", "ApplicationLook", 0), 219);
    }

    // A program ended before its window painted still keeps its start-up.
    void endingBeforeTheFirstPaintLosesNoSetting() {
        {
            Application app;
            QVERIFY(app.Start(Store()));
            QVERIFY(!QFile::exists(StoreFile()));
        }
        QCOMPARE(Store()->ReadInt("Workspace", "ApplicationLook", 0), 219);
        QVERIFY(Store()->ReadValue("Visibility", "Distance").has_value());
    }

    void aFolderInPlaceOfTheStoreStartsOnTheDefaultsAndWritesNothing() {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", program_->Folder().toUtf8());
        const std::filesystem::path folder = program_->FilePath("Vardimo").toStdString();
        std::filesystem::create_directories(folder / "Vardimo.INI");
        {
            auto app = std::make_unique<Application>();
            QVERIFY(app->Start());
            qputenv("XDG_CONFIG_HOME", saved);
            QVERIFY(QTest::qWaitForWindowExposed(app->Window()));
            QCOMPARE(app->Context()->Prefs().format, 0);
            QCOMPARE(app->Context()->Prefs().precision, 5);
            QCOMPARE(app->Window()->CurrentLook(), 219);
            QCOMPARE(app->Window()->Form()->Chooser()->currentIndex(), 0);
            app->Window()->close();  // an orderly close stores the history
        }
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            names.push_back(e.path().lexically_relative(folder).string());
        QCOMPARE(names, std::vector<std::string>{"Vardimo.INI"});
    }

    // Customisations are seeded in the file before the start. Category and units are carried by
    // the entry names, while the values stay empty.
    void storedCustomisationsReachTheChooserAndTheSearch() {
        {
            // The inner scope ends this store before the program opens the same file.
            auto store = Store();
            store->WriteString("CustomCategories", "Brewing", "");
            store->WriteString("CustomUnits", StoredUnitKey("barrel", "Brewing", 2, 0), "");
            store->WriteString("CustomUnits", StoredUnitKey("pint", "Brewing", 0.5, 0), "");
        }
        Program p(StoreFile());
        QVERIFY(p.view->Chooser()->findText("Brewing") >= 0);
        SearchUnitsWidget* search = p.frame->SearchPane()->Search();
        QTest::keyClicks(search->Edit(), "brewing");
        // The search text is the category's name, and it finds both units stored under it.
        QCOMPARE(search->RowCount(), 2);
        p.ShowPair("Brewing", "barrel", "pint");
        // One barrel is stored with 2 and one pint with 0.5, so an input of 1 gives 1 * 2 / 0.5 =
        // 4.
        QCOMPARE(p.view->OutputBox()->text(), QStringLiteral("4"));
    }

    void typingUpdatesOutputLabelsAndStatusOnEveryKeystroke() {
        Program p(StoreFile());
        p.ShowPair("Distance", "meter", "foot");
        p.view->InputBox()->clear();
        const QStringList outputs = {"6.5616798", "82.020997", "820.20997"};
        const QString typed = QStringLiteral("250");
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(p.view->InputBox(), typed[i].toLatin1());
            QCOMPARE(p.view->OutputBox()->text(), outputs[i]);
            QCOMPARE(p.StatusText(), typed.left(i + 1) + " meter = " + outputs[i] + " foot");
        }
        QCOMPARE(p.view->InputLabel()->text(), QStringLiteral("meter \nm"));
        QCOMPARE(p.view->OutputLabel()->text(), QStringLiteral("foot \nft"));
        p.frame->HistoryDock()->raise();
        QTRY_COMPARE(p.frame->HistoryDock()->List()->item(0)->text(),
                     QStringLiteral("Distance: meter >> foot"));
        // A faulty expression shows its message instead of a number.
        // It is said once the typing pauses, not at the key.
        QTest::keyClick(p.view->InputBox(), 'x');
        QCOMPARE(p.view->OutputBox()->text(), QString());
        QTRY_VERIFY(p.view->OutputBox()->text().startsWith(QStringLiteral("Error: ")));
        QCOMPARE(p.StatusText(), p.view->OutputBox()->text());
    }

    // A keystroke repaints what it changed; it does not lay the window and
    // its panes out again (a new status text did, each time).
    void typingDoesNotLayTheWindowOutAgain() {
        Program p(StoreFile());
        p.ShowPair("Distance", "meter", "foot");
        // Handles the layout requests still queued from choosing the pair, before the counter is
        // installed; they would be counted against the keystrokes otherwise.
        QCoreApplication::processEvents();
        EventCounter layouts(*p.frame, QEvent::LayoutRequest);
        for (char key : {'7', '5', '0'}) {
            QTest::keyClick(p.view->InputBox(), key);
            // Layout requests are posted and Qt merges pending ones for the same widget, so they
            // are delivered after each key rather than once at the end.
            QCoreApplication::processEvents();
        }
        QCOMPARE(layouts.count, 0);
        // The keys are added to the "1" already in the box, giving 1750, and 1750 / 0.3048 =
        // 5741.4698.
        QCOMPARE(p.StatusText(), QStringLiteral("1750 meter = 5741.4698 foot"));
        // The bar keeps the pane's part reserved; the pane within it is about
        // as wide as its whole text.
        StatusBar* bar = p.frame->Status();
        const QLabel* pane = bar->Pane();
        QVERIFY(bar->PaneArea()->width() >=
                pane->fontMetrics().horizontalAdvance(QString(139, u' ')));
        // The pane starts at the left edge of the reserved part and fills its height, so a longer
        // text changes its width and nothing else.
        QCOMPARE(pane->pos(), QPoint(0, 0));
        QCOMPARE(pane->height(), bar->PaneArea()->height());
        const QString problem = PaneFitProblem(pane, bar->PaneArea()->width());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The pane is at least as wide as the label's own size hint for any
    // text, plain or as a warning (bold is wider), so no glyph is cut off at
    // its end, and not much wider.
    void statusPaneIsAsWideAsItsText() {
        // The texts are picked for the ways in which a sum of single advances can differ from the
        // drawn width: pairs that are kerned closer, such as "AVAWAY", letters outside ASCII,
        // right-to-left script, and very short or blank text.
        Program p(StoreFile());
        StatusBar* bar = p.frame->Status();
        const QLabel* pane = bar->Pane();
        const QStringList texts{QStringLiteral("1750 meter = 5741.4698 foot"),
                                QStringLiteral("1 \u00e5ngstr\u00f6m = 0.0001 \u00b5m, 1 \u2103"),
                                QStringLiteral("Error: unknown name 'x' at 1"),
                                QStringLiteral("W"),
                                QStringLiteral(" "),
                                QStringLiteral("AVAWAY To Ty Ta = 1 LT"),
                                QStringLiteral("5 \u05de\u05d8\u05e8 = 16.4 ft")};
        for (bool warning : {false, true}) {
            // Set before the texts, so the whole list is measured once in the normal font and once
            // as a warning.
            bar->SetWarning(warning);
            for (const QString& text : texts) {
                bar->SetPaneText(text);
                // Lets pending layout work finish, so that the pane's final width is measured.
                QCoreApplication::processEvents();
                const QString problem = PaneFitProblem(pane, bar->PaneArea()->width());
                QVERIFY2(
                    problem.isEmpty(),
                    qPrintable(problem + (warning ? QStringLiteral(" (warning)") : QString())));
            }
        }
    }

    // A keystroke repaints the status text, not the width reserved for it.
    void aKeystrokeRepaintsTheStatusTextOnly() {
        Program p(StoreFile());
        p.ShowPair("Distance", "meter", "foot");
        // Typed and painted before the region is recorded, so the repaint for the newly chosen
        // pair is not taken for that of a keystroke.
        QTest::keyClick(p.view->InputBox(), '7');
        QCoreApplication::processEvents();
        StatusBar* bar = p.frame->Status();
        PaintedRegion painted(*bar);
        for (char key : {'5', '0'}) {
            QTest::keyClick(p.view->InputBox(), key);
            QCoreApplication::processEvents();
        }
        // Paint events may arrive late. An empty region would also lie within the expected
        // rectangle, so something must have been painted before the comparison means anything.
        QTRY_VERIFY(!painted.region.isEmpty());
        // Measured after the last key. The status goes from "175 meter" to "1750 meter", so the
        // final rectangle covers the shorter text before it as well. It is placed at the reserved
        // part's position because the recorded region is in the bar's coordinates.
        const QRect text(bar->PaneArea()->pos(),
                         QSize(bar->Pane()->sizeHint().width() + PaneAllowance(bar->Pane()),
                               bar->PaneArea()->height()));
        QVERIFY2(text.contains(painted.region.boundingRect()),
                 qPrintable(QStringLiteral("painted %1 px wide, the text is %2")
                                .arg(painted.region.boundingRect().width())
                                .arg(text.width())));
    }

    // The panes behind Search Units' tab are not rewritten while the form is
    // used; each shows the newest pair once its tab is brought up, and then
    // follows the form at once.
    void panesOutOfSightCatchUpWhenShown() {
        Program p(StoreFile());
        const std::pair<QDockWidget*, QAbstractItemView*> panes[] = {
            {p.frame->HistoryDock(), p.frame->HistoryDock()->List()},
            {p.frame->AllUnitsDock(), p.frame->AllUnitsDock()->List()}};
        for (auto [pane, list] : panes) {
            QVERIFY(pane->visibleRegion().isEmpty());
            QSignalSpy inserted(list->model(), &QAbstractItemModel::rowsInserted);
            QSignalSpy changed(list->model(), &QAbstractItemModel::dataChanged);
            p.ShowPair("Distance", "meter", "foot");
            for (char key : {'7', '5'})
                QTest::keyClick(p.view->InputBox(), key);
            QCOMPARE(inserted.count(), 0);
            QCOMPARE(changed.count(), 0);
        }
        HistoryPane* history = p.frame->HistoryDock();
        history->raise();
        QTRY_COMPARE(history->List()->count(), 25);
        QCOMPARE(history->List()->item(0)->text(), QStringLiteral("Distance: meter >> foot"));
        p.ShowPair("Temperature", "Kelvin", "degree Celsius");
        QTest::keyClick(p.view->InputBox(), '0');  // a conversion enters the history
        QCOMPARE(history->List()->item(0)->text(),
                 QStringLiteral("Temperature: Kelvin >> degree Celsius"));
        QCOMPARE(history->List()->item(1)->text(), QStringLiteral("Distance: meter >> foot"));
        QTableWidget* allUnits = p.frame->AllUnitsDock()->List();
        p.frame->AllUnitsDock()->raise();
        QTRY_COMPARE(allUnits->rowCount(), p.view->OutputList()->count());
        QVERIFY(!allUnits->findItems(p.view->OutputBox()->text(), Qt::MatchExactly).isEmpty());
    }

    void invertAndCopyOutput() {
        Program p(StoreFile());
        p.ShowPair("Distance", "meter", "foot");
        const int in = p.view->InputList()->currentRow();
        const int out = p.view->OutputList()->currentRow();
        QTest::mouseClick(p.view->InvertIcon(), Qt::LeftButton);
        QCOMPARE(p.view->InputList()->currentRow(), out);
        QCOMPARE(p.view->OutputList()->currentRow(), in);
        QCOMPARE(p.view->OutputBox()->text(), QStringLiteral("0.3048"));
        QCOMPARE(p.view->InputBox()->text(), QStringLiteral("1"));
        // Ctrl+I inverts back; Ctrl+C in the input box copies the output box
        // while nothing is selected there, and the selection when there is.
        p.view->InputBox()->setFocus();
        p.view->InputBox()->deselect();
        QTest::keyClick(p.view->InputBox(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(p.view->InputList()->currentRow(), in);
        QApplication::clipboard()->clear();
        QTest::keyClick(p.view->InputBox(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3.2808399"));
        QTest::keyClicks(p.view->InputBox(), "25");
        p.view->InputBox()->setSelection(0, 1);
        QTest::keyClick(p.view->InputBox(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1"));
        // The ribbon's Copy Output copies the output whatever is selected.
        QVERIFY(p.frame->OnCommand(Command::CopyOutput));
        QCOMPARE(QApplication::clipboard()->text(), p.view->OutputBox()->text());
    }

    void categoryChangeListsTheUnitsAndRetitles() {
        Program p(StoreFile());
        p.ChooseCategory("Temperature");
        QCOMPARE(p.frame->windowTitle(), QStringLiteral("Temperature: Zentrik Converter"));
        QCOMPARE(
            p.view->InputList()->count(),
            static_cast<int>(p.app->Context()->Catalog().FindCategory("Temperature")->UnitCount()));
        QCOMPARE(p.view->InputList()->currentRow(), 0);
        QCOMPARE(p.view->OutputList()->currentRow(), 0);
        QCOMPARE(p.view->OutputBox()->text(), QStringLiteral("1"));
    }

    void historyDoubleClickBringsThePairBack() {
        Program p(StoreFile());
        p.ShowPair("Temperature", "Kelvin", "degree Celsius");
        p.view->InputBox()->selectAll();
        QTest::keyClick(p.view->InputBox(), '1');  // a conversion enters the history
        p.ChooseCategory("Distance");
        HistoryPane* pane = p.frame->HistoryDock();
        pane->raise();
        QCOMPARE(pane->List()->item(0)->text(),
                 QStringLiteral("Temperature: Kelvin >> degree Celsius"));
        Program::DoubleClickRow(pane->List(), 0);
        QCOMPARE(p.view->Chooser()->currentText(), QStringLiteral("Temperature"));
        QCOMPARE(p.view->InputList()->currentItem()->text(), QStringLiteral("Kelvin"));
        QCOMPARE(p.view->OutputList()->currentItem()->text(), QStringLiteral("degree Celsius"));
        QCOMPARE(p.view->OutputBox()->text(), QStringLiteral("-272.15"));
        // A placeholder row does nothing.
        Program::DoubleClickRow(pane->List(), 24);
        QCOMPARE(p.view->Chooser()->currentText(), QStringLiteral("Temperature"));
    }

    void searchFilterAndPickShowsAHiddenCategory() {
        Store()->WriteInt("Visibility", "Temperature", 0);
        Program p(StoreFile());
        QCOMPARE(p.view->Chooser()->findText("Temperature"), -1);
        SearchUnitsWidget* search = p.frame->SearchPane()->Search();
        QTest::keyClicks(search->Edit(), "KELVIN");
        // The temperature and, after it, the temperature difference.
        QCOMPARE(search->RowCount(), 2);
        QCOMPARE(search->RowText(1),
                 QStringLiteral("Temperature Difference >> kelvin (difference) [ΔK]"));
        QCOMPARE(search->RowText(0), QStringLiteral("Temperature >> Kelvin [K]"));
        Program::DoubleClickRow(search->List(), 0);
        QCOMPARE(p.view->Chooser()->currentText(), QStringLiteral("Temperature"));
        QCOMPARE(p.view->InputList()->currentItem()->text(), QStringLiteral("Kelvin"));
        // Not Kelvin on both sides: the first other unit.
        QCOMPARE(p.view->OutputList()->currentItem()->text(), QStringLiteral("degree Celsius"));
        QCOMPARE(Store()->ReadInt("Visibility", "Temperature", -1), 1);
        // Text matching nothing empties the list; deleting it shows all again.
        search->Edit()->clear();
        QTest::keyClicks(search->Edit(), "zzqqy");
        QCOMPARE(search->RowCount(), 0);
        search->Edit()->selectAll();
        QTest::keyClick(search->Edit(), Qt::Key_Backspace);
        QCOMPARE(search->RowCount(), static_cast<int>(search->Model().EntryCount()));
    }

    void statusBarClickUpdatesTheRatesOnlyInCurrency_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("status");
        QTest::newRow("the rates document moves the date")
            << "/rates.xml"
            << "Download success. Currency last updated 2018-09-12";
        QTest::newRow("a page without date or rates")
            << "/not-rates.html"
            << QString::fromUtf8(kRatesFailedText.data(), kRatesFailedText.size());
        QTest::newRow("a server that is not there")
            << "" << QString::fromUtf8(kRatesFailedText.data(), kRatesFailedText.size());
    }
    void statusBarClickUpdatesTheRatesOnlyInCurrency() {
        QFETCH(QString, path);
        QFETCH(QString, status);
        HttpTestServer server;
        QVERIFY(server.Port() != 0);
        {
            auto store = Store();
            const std::string url =
                path.isEmpty() ? UnusedLoopbackUrl() : server.Url(path.toStdString());
            store->WriteString("Settings", "RatesDocumentUrl", url);
            store->WriteString("Settings", "LastUpdateDate", "2001-01-01");
            store->WriteInt("Settings", "CurrencyTimeout", 5);
            // Only the click downloads.
            store->WriteInt("Settings", "CurrencyUpdateOption",
                            static_cast<int>(CurrencyUpdateOption::Manual));
        }
        Program p(StoreFile());
        p.app->Context()->Updater().SetClock([] { return std::string("2001-01-03"); });
        QSignalSpy finished(p.frame, &MainWindow::currencyUpdateFinished);
        p.ChooseCategory("Distance");
        QTest::mouseClick(p.frame->Status(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);  // no update outside "Currency"
        p.ChooseCategory("Currency");
        QCOMPARE(p.StatusText(),
                 QStringLiteral("Rates of 2001-01-01 (2 days old). Click here to update"));
        QTest::mouseClick(p.frame->Status(), Qt::RightButton);
        QTest::mouseClick(p.frame->Status(), Qt::LeftButton);
        QVERIFY(finished.wait(20000));
        QCOMPARE(p.StatusText(), status);
        QVERIFY(p.view->isEnabled());
    }

    void closingTheWindowStoresTwentyFiveHistoryRows() {
        {
            Program p(StoreFile());
            p.ShowPair("Distance", "meter", "foot");
            // The close stores the history; the scope then ends the program before the file is
            // read and a second one started.
            p.frame->close();
        }
        auto store = Store();
        // The entries are named by row, "0" for the newest up to "24", and unused rows are written
        // as "..." too, so the number of entries does not depend on how much was converted.
        QCOMPARE(store->EntryNames("History").size(), std::size_t{25});
        QCOMPARE(store->ReadString("History", "0", ""), std::string("Distance: meter >> foot"));
        QCOMPARE(store->ReadString("History", "24", ""), std::string("..."));
        // The next start restores the last conversion.
        Program again(StoreFile());
        QCOMPARE(again.view->Chooser()->currentText(), QStringLiteral("Distance"));
        // Matches 1 meter in feet, so the units have come back along with the category.
        QCOMPARE(again.view->OutputBox()->text(), QStringLiteral("3.2808399"));
    }

    // Four panes share the side: every tab title is drawn whole at the
    // first start's width (the bar scrolls instead of cutting "Search Units"
    // to "Searc...").
    void paneTabTitlesAreWhole() {
        Program p(StoreFile());
        QStringList seen;
        // Direct children are enough, because QMainWindow keeps the tab bars of its dock areas as
        // its own children. The ribbon's tabs sit deeper and are left out.
        for (QTabBar* bar : p.frame->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
            for (int i = 0; i < bar->count(); ++i) {
                seen << bar->tabText(i);
                const int text = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
                QVERIFY2(bar->tabRect(i).width() > text, qPrintable(bar->tabText(i)));
            }
        }
        // Guards the loop above, which would pass without checking a thing if no tab bar had been
        // found.
        QVERIFY2(seen.contains(QStringLiteral("Search Units")), qPrintable(seen.join(',')));
        QVERIFY(seen.contains(QStringLiteral("Favourites")));
    }

    // History and layout reach the file in one write at exit, not one each.
    void closingWritesTheStoreOnce() {
        auto owned = std::make_unique<RecordingStore>();
        RecordingStore* store = owned.get();
        WindowSession doc(std::move(owned));
        MainWindow frame(doc);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.InitialUpdate();
        store->persists = 0;
        store->writes.clear();
        frame.close();
        QCOMPARE(store->persists, 1);
        const auto wrote = [&](const std::string& prefix) {
            return std::any_of(store->writes.begin(), store->writes.end(),
                               [&](const std::string& w) { return w.rfind(prefix, 0) == 0; });
        };
        QVERIFY(wrote("History/0="));
        QVERIFY(wrote("Workspace/WindowPlacement="));
        QVERIFY(wrote("Workspace/DockLayout="));
    }

    // A window closed before its first paint writes the start-up's changes
    // and the session together.
    void closingBeforeTheFirstPaintWritesOnce() {
        auto owned = std::make_unique<RecordingStore>();
        RecordingStore* store = owned.get();
        Application app;
        QVERIFY(app.Start(std::move(owned)));
        QVERIFY(!app.Window()->Deferred().Done());
        QCOMPARE(store->persists, 0);
        app.Window()->close();
        QCOMPARE(store->persists, 1);
        QVERIFY(std::find(store->writes.begin(), store->writes.end(),
                          "Workspace/ApplicationLook=219") != store->writes.end());
        QVERIFY(std::any_of(store->writes.begin(), store->writes.end(), [](const std::string& w) {
            return w.rfind("Workspace/DockLayout=", 0) == 0;
        }));
    }

    // The signal's default action would end the test process on the spot. Reaching the next line
    // shows that it is handled, and the stored history shows that the window went through its
    // normal close.
    void sigtermIsAnOrderlyClose() {
        Program p(StoreFile());
        p.ShowPair("Distance", "foot", "meter");
        std::raise(SIGTERM);
        // The window is closed from the event loop some time after the signal, so its
        // disappearance has to be waited for.
        QTRY_VERIFY(!p.frame->isVisible());
        QCOMPARE(Store()->ReadString("History", "0", ""), std::string("Distance: foot >> meter"));
    }

    void viewCheckBoxesFollowThePanes() {
        {
            Program p(StoreFile());
            MainWindow* frame = p.frame;
            auto* history = frame->Ribbon()->Element(Command::ToggleHistory);
            frame->HistoryDock()->close();  // the pane's own close button
            QVERIFY(!history->isChecked());
            QVERIFY(!frame->HistoryShown());
            history->click();
            QVERIFY(history->isChecked());
            QVERIFY(frame->HistoryDock()->isVisible());
            auto* statusBox = frame->Ribbon()->Element(Command::ToggleStatusBar);
            statusBox->click();
            QVERIFY(!statusBox->isChecked());
            QVERIFY(!frame->Status()->isVisible());
            frame->Ribbon()->Element(Command::ToggleSearchUnits)->click();
            QVERIFY(!frame->SearchPane()->isVisible());
            frame->close();
        }
        // The next start brings the panes back as they were left (a closed
        // one stays closed, its box unchecked); the status bar is shown.
        Program p(StoreFile());
        QVERIFY(p.frame->Ribbon()->Element(Command::ToggleHistory)->isChecked());
        QVERIFY(!p.frame->Ribbon()->Element(Command::ToggleSearchUnits)->isChecked());
        QVERIFY(p.frame->SearchPane()->isHidden());
        QVERIFY(p.frame->Ribbon()->Element(Command::ToggleStatusBar)->isChecked());
        QVERIFY(p.frame->Status()->isVisible());
    }

    // A restart brings back the value (with Remember last), where the window
    // was, and the pane in front; the history still holds pairs only.
    void aRestartBringsBackTheValueThePlaceAndTheFrontPane() {
        QPoint place;
        {
            Program p(StoreFile());
            p.ShowPair("Distance", "meter", "foot");
            p.view->InputBox()->selectAll();
            QTest::keyClicks(p.view->InputBox(), "2*21");
            // Fits the offscreen screen (800 pixels wide), so that it is not
            // brought back onto it.
            p.frame->resize(700, 500);
            p.frame->move(60, 40);
            place = p.frame->pos();
            p.frame->FavouritesDock()->raise();
            QTRY_VERIFY(PaneSeen(*p.frame->FavouritesDock()));
            p.frame->close();
        }
        QCOMPARE(Store()->ReadString("Settings", "LastValue", ""), std::string("2*21"));
        QCOMPARE(Store()->ReadString("History", "0", ""), std::string("Distance: meter >> foot"));
        {
            Program p(StoreFile());
            QCOMPARE(p.view->InputBox()->text(), QStringLiteral("2*21"));
            QCOMPARE(p.view->OutputBox()->text(), QStringLiteral("137.79528"));
            QCOMPARE(p.view->OutputList()->currentItem()->text(), QStringLiteral("foot"));
            QCOMPARE(p.frame->pos(), place);
            QTRY_VERIFY(PaneSeen(*p.frame->FavouritesDock()));
            QVERIFY(!PaneSeen(*p.frame->SearchPane()));
            p.frame->close();
        }
        // Without Remember last the form starts as on a first run.
        Store()->WriteInt("Settings", "RememberLast", 0);
        Program p(StoreFile());
        QCOMPARE(p.view->InputBox()->text(), QStringLiteral("1"));
    }

    void lookAndPlacementAreRestored() {
        {
            Program p(StoreFile());
            p.frame->OnCommand(CommandOf(216));
            // A size that fits the offscreen screen (800 pixels wide): a
            // larger one is brought onto the screen at the next start.
            p.frame->resize(700, 560);
            p.frame->close();
        }
        QCOMPARE(Store()->ReadInt("Workspace", "ApplicationLook", 0), 216);
        Program p(StoreFile());
        QCOMPARE(p.frame->CurrentLook(), 216);
        QCOMPARE(p.frame->size(), QSize(700, 560));
        p.frame->OnCommand(CommandOf(219));
    }

    void coordinatesCommandOpensTheDialogModally() {
        Program p(StoreFile());
        QString title;
        QTimer::singleShot(0, [&title] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                title = modal->windowTitle();
                modal->close();
            }
        });
        QVERIFY(p.frame->OnCommand(Command::Coordinates));
        QVERIFY(!title.isEmpty());
    }

    void pasteAndPaneKeysWorkFromTheInputBox() {
        Program p(StoreFile());
        p.ShowPair("Distance", "meter", "foot");
        QLineEdit* box = p.view->InputBox();
        box->setFocus();
        // Emptied so that the pasted "2" stands alone; with the initial "1" still there the box
        // would hold "12".
        box->clear();
        QApplication::clipboard()->setText(QStringLiteral("2"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("2"));
        QCOMPARE(p.view->OutputBox()->text(), QStringLiteral("6.5616798"));
        // F6 goes round the form and the panes; Shift+F6 comes back.
        QTest::keyClick(box, Qt::Key_F6);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next != box);
        // Either pane may take the focus, so the case does not depend on which of them comes first
        // in the round.
        QVERIFY(p.frame->HistoryDock()->isAncestorOf(next) ||
                p.frame->SearchPane()->isAncestorOf(next));
        // Sent to the widget that has the focus now, as a real key would be, and one step back has
        // to end in the input box.
        QTest::keyClick(next, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void keyTipsReachTheRibbonFromTheKeyboard() {
        Program p(StoreFile());
        p.ShowPair("Distance", "meter", "foot");
        p.view->InputBox()->setFocus();
        // Alt pressed and released with no other key between turns the key tips on. The letters
        // that follow still go to the input box, and the ribbon has to catch them there.
        QTest::keyPress(p.view->InputBox(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(p.view->InputBox(), Qt::Key_Alt);
        QVERIFY(p.frame->Ribbon()->KeyTipsActive());
        // The first letter opens a tab and leaves the key tips on; the second, C, runs the copy
        // command and ends them.
        QTest::keyClick(p.view->InputBox(), Qt::Key_E, {}, 0);
        QCOMPARE(p.frame->Ribbon()->Tabs()->tabText(p.frame->Ribbon()->Tabs()->currentIndex()),
                 QStringLiteral("Edit"));
        QApplication::clipboard()->clear();
        QTest::keyClick(p.view->InputBox(), Qt::Key_C);
        QVERIFY(!p.frame->Ribbon()->KeyTipsActive());
        // The C was typed without Ctrl, so the output's value on the clipboard can only come from
        // the ribbon's command.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3.2808399"));
        // The input box saw none of it.
        QCOMPARE(p.view->InputBox()->text(), QStringLiteral("1"));
    }
};

// Makes the main function, with one QApplication shared by all the cases above. Whatever a case
// sets on it, such as the look or the clipboard, is still there for the next one.
QTEST_MAIN(MainWindowTest)
#include "MainWindow_qtest.moc"
