#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/CurrencyRates.h"
#include "catalogue/UnitCatalog.h"
#include "gui/ControlIds.h"
#include "gui/CurrencyPage.h"
#include "support/HttpTestServer.h"
#include "support/WidgetTestSupport.h"

namespace {

// What the page needs of the program: store, values, catalogue and the
// updater, fetching from url on a day after the server's document.
struct Program {
    explicit Program(const std::string& url) {
        updater.SetTodayDate("2018-09-13");
        updater.SetRatesDocumentUrl(url);
    }
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    CurrencyUpdater updater{catalog, prefs};
};

}  // namespace

// Update Now on the program's updater, against the loopback server.
class CurrencyPageTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        BypassProxiesForLoopback();
        QVERIFY2(server_.Port() != 0, qPrintable("the loopback server did not start: " +
                                                 QString::fromStdString(server_.Failure())));
    }

    void updateNowShowsTheDocumentsDate() {
        Program p(server_.Url("/rates.xml"));
        ModalDialogGuard guard;
        CurrencyPage page(p.prefs, p.store, CurrencyUpdateWith(p.updater));
        page.show();
        FindControl<QPushButton>(&page, CurrencyPageModel::kUpdateNowButton)->click();
        QCOMPARE(FindControl<QLabel>(&page, CurrencyPageModel::kStatusText)->text(),
                 QString("Download success. Currency last updated 2018-09-12"));
        QCOMPARE(p.prefs.lastUpdateDate, std::string("2018-09-12"));
        QCOMPARE(guard.Count(), 0);
    }

    void cancelEndsAStalledDownload() {
        Program p(server_.Url("/stall"));
        CurrencyPage page(p.prefs, p.store, CurrencyUpdateWith(p.updater));
        page.show();
        auto* status = FindControl<QLabel>(&page, CurrencyPageModel::kStatusText);
        auto* cancel = page.findChild<QPushButton*>(CurrencyPage::kCancelButtonName);
        QString whileRunning;
        bool cancelShown = false;
        QTimer::singleShot(500, &page, [&] {
            whileRunning = status->text();
            cancelShown = cancel->isVisible();
            cancel->click();
        });
        QElapsedTimer clock;
        clock.start();
        FindControl<QPushButton>(&page, CurrencyPageModel::kUpdateNowButton)->click();
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(cancelShown);
        QVERIFY(!cancel->isVisible());
        QCOMPARE(whileRunning, QString("Connecting to site..."));
        QCOMPARE(status->text(), QString::fromUtf8(kRatesFailedText.data(),
                                                   static_cast<int>(kRatesFailedText.size())));
        QVERIFY(p.prefs.lastUpdateDate.empty());
    }

  private:
    HttpTestServer server_;
};

QTEST_MAIN(CurrencyPageTest)
#include "CurrencyPage_qtest.moc"
