// SPDX-License-Identifier: GPL-3.0-or-later

// The form's pixel layout, on a form of its own without the main window.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "base/SettingsStore.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/session/WindowSession.h"
#include "support/WidgetTestSupport.h"

class ConversionViewTest : public QObject {
    Q_OBJECT
  private slots:
    void layoutFollowsTheWindowSize_data() {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::newRow("the smallest size that lays out") << 520 << 380;
        QTest::newRow("a large window") << 1201 << 877;
    }
    void layoutFollowsTheWindowSize() {
        QFETCH(int, cx);
        QFETCH(int, cy);
        ModalDialogGuard guard;
        WindowSession doc(std::make_unique<MemorySettingsStore>());
        ConversionFormWidget view(doc);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.FirstShow();
        view.resize(cx, cy);
        const int a = cx / 2;
        const int w = a - 55;
        QCOMPARE(view.InputList()->geometry(), QRect(25, 140, w, cy - 275));
        QCOMPARE(view.OutputList()->geometry(), QRect(a + 30, 140, w, cy - 275));
        QCOMPARE(view.InputBox()->geometry(), QRect(25, cy - 72, w, 21));
        QCOMPARE(view.OutputBox()->geometry(), QRect(a + 30, cy - 72, w, 21));
        QCOMPARE(view.OutputLabel()->geometry(), QRect(a + 30, cy - 47, w, 40));
        QCOMPARE(view.Chooser()->mapTo(&view, QPoint(0, 0)), QPoint(25, 50));
        QCOMPARE(view.InvertIcon()->geometry(), QRect((cx - 32) / 2, cy / 2 - 10, 32, 32));
        QCOMPARE(view.Logo()->geometry(), QRect(cx - 218 - 15, 30, 218, 75));
        QCOMPARE(guard.Count(), 0);
    }

    void belowTheMinimumTheControlsStayWhereTheyWere() {
        WindowSession doc(std::make_unique<MemorySettingsStore>());
        ConversionFormWidget view(doc);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.FirstShow();
        view.resize(700, 500);
        const QRect list = view.InputList()->geometry();
        const QRect box = view.OutputBox()->geometry();
        for (QSize small : {QSize(519, 600), QSize(800, 379), QSize(300, 200)}) {
            view.resize(small);
            QCOMPARE(view.InputList()->geometry(), list);
            QCOMPARE(view.OutputBox()->geometry(), box);
        }
    }

    void beforeItsFirstShowingTheFormDoesNotReactToCategories() {
        WindowSession doc(std::make_unique<MemorySettingsStore>());
        ConversionFormWidget view(doc);
        view.Model().FillCategoryChooser();
        view.Model().PickCategory(0);
        QCOMPARE(view.InputList()->count(), 0);
        QVERIFY(view.Model().Units().empty());
    }
};

QTEST_MAIN(ConversionViewTest)
#include "ConversionView_qtest.moc"
