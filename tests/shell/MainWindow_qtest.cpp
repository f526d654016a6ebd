#include <QApplication>
#include <QTest>

#include "shell/MainFrame_ui.h"
#include "support/WidgetTestSupport.h"

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void opensTheMainWindow() {
        ModalDialogGuard guard;
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.windowTitle().contains("Vardimo"));
        QCOMPARE(guard.Count(), 0);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindow_qtest.moc"
