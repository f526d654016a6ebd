// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven from the keyboard alone, as a user who never takes
// the mouse would: focus, Tab, the panes' keys and the accelerators.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "gui/form/ConversionFormWidget.h"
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
#include "models/CommandIds.h"
#include "models/RibbonLayout.h"
#include "models/Session.h"
#include "models/UnitSearch.h"
#include "support/ProgramUnderTest.h"
#include "support/WidgetTestSupport.h"

namespace {

QString Focused() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// Alt pressed and let go alone, as a user starts the ribbon's key tips.
void TapAlt() {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt);
}

// The letter as the keyboard sends it, lower case.
void Type(std::string_view letter) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(
        focus, QString::fromUtf8(letter.data(), static_cast<qsizetype>(letter.size())).toLower());
}

QStringList BadgesShown(const RibbonBar& ribbon) {
    QStringList shown;
    for (const QLabel* badge : ribbon.findChildren<QLabel*>(QStringLiteral("KeyTip")))
        shown << badge->text();
    shown.sort();
    return shown;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramUnderTest> program_;
    MainWindow* window_ = nullptr;
    ConversionFormWidget* form_ = nullptr;

    QString StoreFile() const { return program_->StoreFile(); }
    void Start() {
        const bool started = program_->Start(Until::Active);
        window_ = program_->Window();
        form_ = program_->Form();
        QVERIFY(started);
    }
    void ChooseCategory(const QString& name) {
        const int row = form_->Chooser()->findText(name);
        QVERIFY2(row >= 0, qPrintable(name));
        form_->Chooser()->setCurrentIndex(row);
        emit form_->Chooser()->activated(row);
    }
    // Back to the value box once a dialog has closed.
    void FocusTheValue() {
        QApplication::setActiveWindow(window_);
        form_->InputBox()->setFocus();
        QTRY_COMPARE(Focused(), QStringLiteral("InputBox"));
    }
    void KeyTips(std::string_view tab, std::string_view element) {
        TapAlt();
        Type(tab);
        Type(element);
    }
    // Whether the keys open a modal dialog of the class; it is closed again.
    bool OpensModal(const char* className, const std::function<void()>& keys) {
        bool opened = false;
        WhenModalOpens(className, [&](QWidget* dialog) {
            opened = true;
            dialog->close();
        });
        keys();
        FocusTheValue();
        return opened;
    }
    QString Shown() const {
        return form_->InputList()->currentItem()->text() + " >> " +
               form_->OutputList()->currentItem()->text();
    }

  private slots:
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        QVERIFY(program_->HasFolder());
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    void typingStraightAfterStartReachesTheInputBox() {
        Start();
        QCOMPARE(Focused(), QStringLiteral("InputBox"));
        QCOMPARE(form_->InputBox()->selectedText(), form_->InputBox()->text());
        const QString before = form_->OutputBox()->text();
        QTest::keyClicks(QApplication::focusWidget(), "98.6");
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("98.6"));
        QVERIFY(form_->OutputBox()->text() != before);

        // A category change brings the focus back, the value selected.
        form_->OutputList()->setFocus();
        ChooseCategory("Temperature");
        QCOMPARE(Focused(), QStringLiteral("InputBox"));
        QCOMPARE(form_->InputBox()->selectedText(), QStringLiteral("98.6"));
    }

    void tabFollowsTheFormThenThePanes() {
        Start();
        QStringList order{Focused()};
        for (int i = 0; i < 14; ++i) {
            Press(Qt::Key_Tab);
            if (Focused() == order.front())
                break;
            order << Focused();
        }
        // The History pane lies behind Search Units: hidden controls are skipped.
        QCOMPARE(order, (QStringList{"InputBox", "InputUnits", "OutputUnits", "CategoryChooser",
                                     "OutputBox", "SearchEdit", "SearchList"}));
        window_->HistoryDock()->raise();
        QTRY_VERIFY(window_->HistoryDock()->List()->isVisible());
        form_->OutputBox()->setFocus();
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), QStringLiteral("HistoryList"));
    }

    void upDownAndEnterPickASearchResult() {
        Start();
        SearchUnitsWidget* search = window_->SearchPane()->Search();
        search->Edit()->setFocus();
        QTest::keyClicks(search->Edit(), "degree");
        QVERIFY(search->RowCount() >= 3);
        QCOMPARE(search->CurrentRow(), -1);
        for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
            Press(key);
        QCOMPARE(search->CurrentRow(), 1);
        const QString row = search->RowText(1);
        QCOMPARE(search->Edit()->text(), row);
        Press(Qt::Key_Return);
        const SearchRowNames picked = SplitSearchRow(row.toStdString());
        QCOMPARE(form_->Chooser()->currentText().toStdString(), picked.category);
        QCOMPARE(form_->InputList()->currentItem()->text().toStdString(), picked.unit);
        QCOMPARE(Focused(), QStringLiteral("InputBox"));

        // Up stops at the first row; Enter in the list picks its current row.
        search->Edit()->setFocus();
        for (int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
            Press(key);
        QCOMPARE(search->CurrentRow(), 0);
        search->List()->setFocus();
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        const SearchRowNames first = SplitSearchRow(search->RowText(0).toStdString());
        QCOMPARE(form_->Chooser()->currentText().toStdString(), first.category);
        QCOMPARE(form_->InputList()->currentItem()->text().toStdString(), first.unit);
        QVERIFY(form_->OutputList()->currentItem()->text().toStdString() != first.unit);
    }

    // Five steps down a unit list are a walk, not five conversions: the
    // history gains the pair the walk rests on, after the rest, and no other.
    void anArrowWalkThroughAUnitListLeavesOneHistoryRow() {
        Start();
        ChooseCategory("Distance");
        QListWidget* history = window_->HistoryDock()->List();
        window_->HistoryDock()->raise();
        QTRY_COMPARE(history->count(), 25);
        QCOMPARE(history->item(0)->text(), QStringLiteral("..."));
        form_->OutputList()->setFocus();
        for (int i = 0; i < 5; ++i)
            Press(Qt::Key_Down);
        QCOMPARE(form_->OutputList()->currentRow(), 5);
        QCOMPARE(history->item(0)->text(), QStringLiteral("..."));
        const QString rested = QStringLiteral("Distance: ") + Shown();
        QTRY_COMPARE(history->item(0)->text(), rested);
        QCOMPARE(history->item(1)->text(), QStringLiteral("..."));
        // Typing a value records at once, with no rest.
        Press(Qt::Key_Up);
        form_->InputBox()->setFocus();
        QTest::keyClicks(form_->InputBox(), "7");
        QCOMPARE(history->item(0)->text(), QStringLiteral("Distance: ") + Shown());
        QCOMPARE(history->item(1)->text(), rested);
        QCOMPARE(history->item(2)->text(), QStringLiteral("..."));
    }

    void enterPicksAHistoryRow() {
        Start();
        ChooseCategory("Distance");
        form_->OutputList()->setCurrentRow(2);  // a pair of two units is kept
        const QString first = Shown();
        QListWidget* history = window_->HistoryDock()->List();
        window_->HistoryDock()->raise();
        QTRY_VERIFY(history->isVisible());
        // Kept once the selection has rested.
        QTRY_COMPARE(history->item(0)->text(), QStringLiteral("Distance: ") + first);
        ChooseCategory("Mass");
        QVERIFY(Shown() != first);
        history->setFocus();
        const auto rows = history->findItems(QStringLiteral("Distance: "), Qt::MatchStartsWith);
        QCOMPARE(rows.size(), 1);
        const int row = history->row(rows[0]);
        history->setCurrentRow(row);
        Press(Qt::Key_Return);
        QCOMPARE(form_->Chooser()->currentText(), QStringLiteral("Distance"));
        QCOMPARE(Shown(), first);
    }

    // Letters typed into the chooser or a list select by the typed prefix
    // and leave the focus where it is; none of them reaches the value box.
    void typeAheadSelectsByPrefixAndKeepsTheFocus() {
        Start();
        const QString value = form_->InputBox()->text();
        form_->Chooser()->setFocus();
        QTest::keyClicks(form_->Chooser(), "Di");
        QVERIFY2(form_->Chooser()->currentText().startsWith("Di"),
                 qPrintable(form_->Chooser()->currentText()));
        QCOMPARE(Focused(), QStringLiteral("CategoryChooser"));
        QCOMPARE(form_->InputBox()->text(), value);
        // The form follows the chooser.
        QCOMPARE(form_->InputList()->item(0)->text().isEmpty(), false);
        QCOMPARE(program_->App()->Context()->UserSession().CurrentCategoryName(),
                 form_->Chooser()->currentText().toStdString());

        ChooseCategory("Distance");
        for (QListWidget* list : {form_->InputList(), form_->OutputList()}) {
            list->setFocus();
            QTest::keyClicks(list, "yar");
            QCOMPARE(list->currentItem()->text(), QStringLiteral("yard"));
            QCOMPARE(QApplication::focusWidget(), list);
        }
        QCOMPARE(form_->InputBox()->text(), value);
    }

    // Ctrl+C in a text field with a selection copies the selection; the
    // output only when nothing is selected.
    void ctrlCCopiesTheSelectionOfTheFocusedField() {
        Start();
        SearchUnitsWidget* search = window_->SearchPane()->Search();
        search->Edit()->setFocus();
        QTest::keyClicks(search->Edit(), "furlong");
        search->Edit()->setSelection(0, 3);
        QApplication::clipboard()->clear();
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("fur"));
        search->Edit()->deselect();
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), form_->OutputBox()->text());
    }

    // F6 walks the form and every open pane, bringing a pane behind another
    // tab in front; Shift+F6 walks back; a closed pane is left out.
    void f6WalksTheFormAndTheOpenPanes() {
        Start();
        const QStringList all{"InputBox", "HistoryList", "SearchEdit", "AllUnitsList",
                              "FavouritesList"};
        QStringList walked{Focused()};
        for (int i = 0; i < all.size(); ++i) {
            Press(Qt::Key_F6);
            walked << Focused();
            QWidget* pane = QApplication::focusWidget();
            while (pane && !qobject_cast<QDockWidget*>(pane))
                pane = pane->parentWidget();
            QVERIFY2(!pane || PaneSeen(*pane), qPrintable(Focused()));
        }
        QCOMPARE(walked, all + QStringList{"InputBox"});
        Press(Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(Focused(), QStringLiteral("FavouritesList"));

        window_->SearchPane()->close();
        QVERIFY(!window_->Ribbon()->Element(Command::ToggleSearchUnits)->isChecked());
        form_->FocusInput();
        walked = QStringList{Focused()};
        for (int i = 0; i < 4; ++i) {
            Press(Qt::Key_F6);
            walked << Focused();
        }
        QCOMPARE(walked, (QStringList{"InputBox", "HistoryList", "AllUnitsList", "FavouritesList",
                                      "InputBox"}));
    }

    // Each pane has a View check box named as the pane is, checked while the
    // pane is open, and a shortcut (named in the box's tooltip) that opens
    // it, brings it in front and gives it the focus.
    void everyPaneHasAToggleAndAShortcut() {
        Start();
        struct Row {
            QDockWidget* pane;
            Command toggle;
            QString shortcut;
            QString focus;
        };
        const Row rows[] = {
            {window_->HistoryDock(), Command::ToggleHistory, "Ctrl+Shift+H", "HistoryList"},
            {window_->SearchPane(), Command::ToggleSearchUnits, "Ctrl+Shift+S", "SearchEdit"},
            {window_->AllUnitsDock(), Command::ToggleAllUnits, "Ctrl+Shift+A", "AllUnitsList"},
            {window_->FavouritesDock(), Command::ToggleFavourites, "Ctrl+Shift+F",
             "FavouritesList"},
        };
        for (const Row& row : rows) {
            QAbstractButton* box = window_->Ribbon()->Element(row.toggle);
            QVERIFY(box);
            QCOMPARE(box->text(), row.pane->windowTitle());
            QVERIFY2(box->toolTip().contains(row.shortcut), qPrintable(box->toolTip()));
            QVERIFY(box->isChecked());
            row.pane->close();  // its own close button
            QVERIFY(!box->isChecked());
            box->click();
            QVERIFY(box->isChecked());
            QVERIFY(!row.pane->isHidden());
            box->click();
            QVERIFY(row.pane->isHidden());

            form_->FocusInput();
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(row.shortcut));
            QVERIFY(box->isChecked());
            QTRY_VERIFY(PaneSeen(*row.pane));
            QCOMPARE(Focused(), row.focus);
        }
    }

    void f1OpensHelp() {
        Start();
        bool opened = false;
        WhenModalOpens("HelpDialog", [&](QWidget* help) {
            opened = true;
            help->close();
        });
        Press(Qt::Key_F1);
        QVERIFY(opened);
    }

    void ctrlQClosesAndStoresTheHistory() {
        Start();
        ChooseCategory("Distance");
        form_->OutputList()->setCurrentRow(2);
        Press(Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window_->isVisible());
        FileSettingsStore store(StoreFile().toStdString());
        QCOMPARE(store.EntryNames("History").size(), std::size_t{25});
        QVERIFY(store.ReadString("History", "0", "").starts_with("Distance: "));
    }

    void formAcceleratorsWorkFromAFloatingPane() {
        Start();
        SearchUnitsPane* pane = window_->SearchPane();
        pane->setFloating(true);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane));
        QApplication::setActiveWindow(pane);
        QTRY_COMPARE(QApplication::activeWindow(), pane);
        pane->Search()->Edit()->setFocus();
        QCOMPARE(Focused(), QStringLiteral("SearchEdit"));
        form_->OutputList()->setCurrentRow(1);
        const int in = form_->InputList()->currentRow();
        const int out = form_->OutputList()->currentRow();
        QVERIFY(in != out);
        Press(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(form_->InputList()->currentRow(), out);
        QCOMPARE(form_->OutputList()->currentRow(), in);
        QCOMPARE(pane->Search()->Edit()->text(), QString());  // no "i" typed
    }

    // Alt, then a tab's letter, shows a tip on every element of that tab:
    // none is reachable only by the mouse.
    void everyRibbonCommandShowsItsTip() {
        Start();
        for (const RibbonTab& tab : RibbonTabs()) {
            QStringList expected;
            for (const RibbonElement& element : tab.elements) {
                if (element.kind != RibbonElement::Kind::Separator)
                    expected << QString::fromUtf8(element.keyTip.data(),
                                                  static_cast<qsizetype>(element.keyTip.size()));
            }
            expected.sort();
            TapAlt();
            Type(tab.keyTip);
            QCOMPARE(BadgesShown(*window_->Ribbon()), expected);
            Press(Qt::Key_Escape);
            QVERIFY(!window_->Ribbon()->KeyTipsActive());
        }
    }

    // After Alt, F the tips stayed up and took the next letter, whatever it
    // was; a letter that is no tip now ends them and is typed where the
    // focus is.
    void keyTipsEndOnALetterThatIsNoTip() {
        Start();
        RibbonBar* ribbon = window_->Ribbon();
        QCOMPARE(Focused(), QStringLiteral("InputBox"));
        TapAlt();
        Type("F");
        QVERIFY(ribbon->KeyTipsActive());
        QCOMPARE(ribbon->Tabs()->tabText(ribbon->Tabs()->currentIndex()), QStringLiteral("File"));
        Type("7");
        QVERIFY(!ribbon->KeyTipsActive());
        QVERIFY(BadgesShown(*ribbon).isEmpty());
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("7"));
        // At the tabs' level the same: no tab has the tip 8.
        TapAlt();
        QVERIFY(ribbon->KeyTipsActive());
        Type("8");
        QVERIFY(!ribbon->KeyTipsActive());
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("78"));
        // Shift on its way to a capital keeps them; Ctrl+I after them
        // still inverts the units, and types nothing.
        TapAlt();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
        QVERIFY(ribbon->KeyTipsActive());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
        const int in = form_->InputList()->currentRow();
        const int out = form_->OutputList()->currentRow();
        Press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!ribbon->KeyTipsActive());
        QCOMPARE(form_->InputList()->currentRow(), out);
        QCOMPARE(form_->OutputList()->currentRow(), in);
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("78"));
    }

    void keyTipsRunTheCommandsThatHadNone() {
        Start();
        // View: the pane toggles and the looks.
        KeyTips("V", "H");
        QVERIFY(!window_->HistoryShown());
        KeyTips("V", "E");
        QVERIFY(window_->SearchPane()->isHidden());
        bool lookMenu = false;
        QTimer::singleShot(100, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                lookMenu =
                    menu->actions().size() == static_cast<qsizetype>(ApplicationLooks().size());
                menu->close();
            }
        });
        KeyTips("V", "L");
        QVERIFY(lookMenu);
        QVERIFY(OpensModal("CoordinatesDialog", [this] { KeyTips("F", "C"); }));
        QVERIFY(OpensModal("AboutDialog", [this] { KeyTips("H", "A"); }));
        // None of the letters reached the value box.
        QCOMPARE(form_->InputBox()->text(), QStringLiteral("1"));
    }

    // The common commands have a key of their own, and their tooltips say it.
    void shortcutsRunTheirCommandsAndTheTooltipsSayThem() {
        Start();
        const QString tip = window_->Ribbon()->Element(Command::Coordinates)->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("(Ctrl+G)")), qPrintable(tip));
        QVERIFY(window_->Ribbon()->Element(Command::InvertUnits)->toolTip().contains("(Ctrl+I)"));
        QVERIFY(!window_->Ribbon()->Element(Command::ModifyUnits)->toolTip().contains("(Ctrl"));
        QVERIFY(OpensModal("CoordinatesDialog", [] { Press(Qt::Key_G, Qt::ControlModifier); }));
    }

    void missingCalculatorIsNamed() {
        {
            FileSettingsStore store(StoreFile().toStdString());
            WriteTextSetting(store, settings::kCalculators,
                             "vardimo-no-such-calculator; vardimo-nor-this-one");
        }
        Start();
        MessageBoxRecorder boxes;
        QVERIFY(window_->OnCommand(Command::Calculator));
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.Boxes()[0].text,
                 QStringLiteral("No calculator could be started. Tried: "
                                "vardimo-no-such-calculator, vardimo-nor-this-one."));
    }

    // A narrow window keeps the panes wide enough for their tab titles; rows
    // cut off by the pane's width show their whole text as a tooltip.
    void narrowPanesKeepTheirTitlesAndTipCutRows() {
        Start();
        QTRY_VERIFY(window_->Deferred().Done());  // the search's rows follow the first paint
        SearchUnitsPane* pane = window_->SearchPane();
        window_->resizeDocks({pane}, {40}, Qt::Horizontal);
        QTRY_VERIFY(pane->width() >= PaneMinimumWidth(*pane));
        QVERIFY(PaneMinimumWidth(*pane) >
                pane->fontMetrics().horizontalAdvance("History Search Units"));

        QListView* list = pane->Search()->List();
        const int room = list->viewport()->width();
        QModelIndex cut;
        QModelIndex whole;
        for (int row = 0; row < list->model()->rowCount() && (!cut.isValid() || !whole.isValid());
             ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const int needed = list->fontMetrics().horizontalAdvance(index.data().toString());
            if (needed > room && !cut.isValid())
                cut = index;
            if (needed < room / 2 && !whole.isValid())
                whole = index;
        }
        QVERIFY(cut.isValid() && whole.isValid());
        auto tipOver = [list](const QModelIndex& index) {
            list->scrollTo(index);
            const QPoint at = list->visualRect(index).center();
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipOver(whole), QString());
        QCOMPARE(tipOver(cut), cut.data().toString());
    }
};

QTEST_MAIN(KeyboardTest)
#include "Keyboard_qtest.moc"
