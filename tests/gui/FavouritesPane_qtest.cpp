// SPDX-License-Identifier: GPL-3.0-or-later

// The Favourites pane in the running main window: starring with Ctrl+D and
// from History, a restart, picking, reordering and removing, and the refill
// a hidden pane leaves until it is shown.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "base/SettingsStore.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/panes/FavouritesPane.h"
#include "gui/panes/HistoryPane.h"
#include "gui/panes/PaneFrame.h"
#include "gui/session/WindowSession.h"
#include "gui/window/MainWindow.h"
#include "models/Session.h"
#include "support/FavouritesTestStore.h"
#include "support/ProgramUnderTest.h"

class FavouritesPaneTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramUnderTest> program_;

    QString StoreFile() const { return program_->StoreFile(); }
    MainWindow* Frame() const { return program_->Window(); }
    ConversionFormWidget* Form() const { return program_->Form(); }
    QListWidget* List() const { return Frame()->FavouritesDock()->List(); }

    // Start-up writes the store once the window has painted.
    void Start() { QVERIFY(program_->Start(Until::Painted)); }
    // The pane starts behind History's tab; it is brought to the front to be
    // read, as it fills only where it can be seen.
    void Restart() {
        Frame()->close();
        Start();
        Frame()->FavouritesDock()->raise();
    }
    void ShowPair(const QString& category, const QString& in, const QString& out) {
        const int row = Form()->Chooser()->findText(category);
        QVERIFY2(row >= 0, qPrintable(category));
        Form()->Chooser()->setCurrentIndex(row);
        emit Form()->Chooser()->activated(row);
        for (auto [list, name] :
             {std::pair{Form()->InputList(), in}, {Form()->OutputList(), out}}) {
            const auto items = list->findItems(name, Qt::MatchExactly);
            QVERIFY2(!items.isEmpty(), qPrintable(name));
            list->setCurrentItem(items.first());
        }
    }
    void PressCtrlD() { QTest::keyClick(Form()->InputBox(), Qt::Key_D, Qt::ControlModifier); }
    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
            rows << List()->item(i)->text();
        return rows;
    }
    void ExpectPair(const QString& category, const QString& in, const QString& out) {
        QCOMPARE(Form()->Chooser()->currentText(), category);
        QCOMPARE(Form()->InputList()->currentItem()->text(), in);
        QCOMPARE(Form()->OutputList()->currentItem()->text(), out);
    }

  private slots:
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        Start();
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    void starAPairRestartAndPickIt() {
        ShowPair("Distance", "inch", "millimeter");
        PressCtrlD();
        QCOMPARE(Rows(), QStringList{QStringLiteral("Distance: inch → millimeter")});
        // Written at the change, not at the close.
        QCOMPARE(FileSettingsStore(StoreFile().toStdString()).ReadInt("Favourites", "Count", 0), 1);
        Restart();
        QCOMPARE(Rows(), QStringList{QStringLiteral("Distance: inch → millimeter")});
        ShowPair("Mass", "gram", "pound");
        Frame()->FavouritesDock()->raise();
        List()->scrollToItem(List()->item(0));
        const QPoint at = List()->visualItemRect(List()->item(0)).center();
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, at);
        ExpectPair("Distance", "inch", "millimeter");
        // Enter picks the current row as well.
        ShowPair("Mass", "gram", "pound");
        List()->setCurrentRow(0);
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Return);
        ExpectPair("Distance", "inch", "millimeter");
        // Ctrl+D on a starred pair unstars it.
        PressCtrlD();
        QVERIFY(Rows().isEmpty());
    }

    void aHiddenPaneCatchesUpOnlyWhenShown() {
        FavouritesPane* pane = Frame()->FavouritesDock();
        Frame()->HistoryDock()->raise();
        QVERIFY(!PaneSeen(*pane));
        // Starred behind the pane's back; the form's change that follows
        // leaves the hidden list as it was.
        QVERIFY(Frame()->Context().UserSession().Favs().Add({"Mass", "gram", "pound"}));
        ShowPair("Distance", "inch", "millimeter");
        QVERIFY(Rows().isEmpty());
        pane->raise();
        QTRY_VERIFY(PaneSeen(*pane));
        QCOMPARE(Rows(), QStringList{QStringLiteral("Mass: gram → pound")});
    }

    void historyMenuAddsDragReordersAndDeleteRemoves() {
        ShowPair("Pressure", "psi", "bar");
        QTest::keyClicks(Form()->InputBox(), "2");  // a conversion enters the history
        HistoryPane* history = Frame()->HistoryDock();
        history->raise();
        QTRY_COMPARE(history->List()->count(), 25);
        history->List()->setCurrentRow(0);
        auto* add = history->List()->findChild<QAction*>(QStringLiteral("HistoryAddFavourite"));
        QVERIFY(add);
        QVERIFY(history->List()->actions().contains(add));
        add->trigger();
        ShowPair("Temperature", "degree Fahrenheit", "degree Celsius");
        PressCtrlD();
        ShowPair("Distance", "inch", "millimeter");
        PressCtrlD();
        QCOMPARE(Rows().size(), 3);
        QCOMPARE(Rows().first(), QStringLiteral("Pressure: psi → bar"));

        // A drop moves the list's row; the stored order follows.
        QVERIFY(List()->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
        const QStringList moved = {
            QStringLiteral("Distance: inch → millimeter"), QStringLiteral("Pressure: psi → bar"),
            QStringLiteral("Temperature: degree Fahrenheit → degree Celsius")};
        QCOMPARE(Rows(), moved);
        Restart();
        QCOMPARE(Rows(), moved);

        List()->setCurrentRow(1);
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Delete);
        QCOMPARE(Rows(), (QStringList{moved[0], moved[2]}));
        Restart();
        QCOMPARE(Rows(), (QStringList{moved[0], moved[2]}));
    }

    // A store an older version or a hand edit left: far past a thousand
    // pairs, under a Count of ten. A star in the window keeps them all.
    void aStarKeepsFiveThousandPairsUnderACountOfTen() {
        Frame()->close();
        {
            FileSettingsStore store(StoreFile().toStdString());
            QVERIFY(WriteFavouritePairs(store, 5000, 10, "Mass", "gram", "pound"));
        }
        Start();
        Frame()->FavouritesDock()->raise();
        QTRY_COMPARE(List()->count(), 5000);
        ShowPair("Distance", "inch", "millimeter");
        PressCtrlD();
        QCOMPARE(List()->count(), 5001);
        QCOMPARE(Rows().last(), QStringLiteral("Distance: inch → millimeter"));
        FileSettingsStore after(StoreFile().toStdString());
        const Favourites stored(after);
        QCOMPARE(stored.Pairs().size(), std::size_t{5001});
        QCOMPARE(stored.Pairs()[4999].inputUnit, std::string("gram 4999"));
        QCOMPARE(stored.Pairs()[5000].inputUnit, std::string("inch"));
    }
};

QTEST_MAIN(FavouritesPaneTest)
#include "FavouritesPane_qtest.moc"
