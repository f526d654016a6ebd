// SPDX-License-Identifier: GPL-3.0-or-later

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "gui/common/ControlIds.h"
#include "gui/currency/RatesDownloader.h"
#include "gui/preferences/CurrencyPage.h"
#include "support/HttpTestServer.h"
#include "support/WidgetTestSupport.h"

namespace {

// What the page needs of the program: store, values, catalogue and the
// updater, fetching from url on a day after the server's document.
struct Program {
    explicit Program(const std::string& url) {
        updater.SetClock([] { return std::string("2018-09-13"); });
        updater.SetRatesDocumentUrl(url);
    }
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    CurrencyUpdater updater{catalog, prefs, store};
    RatesDownloader rates{updater};
};

}  // namespace

// Update Now on the program's updater, against the loopback server.
class CurrencyPageTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY2(server_.Started(), server_.Failure().c_str()); }

    void updateNowShowsTheDocumentsDate() {
        Program p(server_.Url("/rates.xml"));
        ModalDialogGuard guard;
        CurrencyPage page(p.prefs, p.store, &p.rates);
        page.show();
        FindControl<QPushButton>(&page, CurrencyPageModel::kUpdateNowButton)->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            FindControl<QLabel>(&page, CurrencyPageModel::kStatusText)->text(),
            QString("Download success. Currency last updated 2018-09-12"), 10000);
        QCOMPARE(p.prefs.lastUpdateDate, std::string("2018-09-12"));
        QCOMPARE(guard.Count(), 0);
    }

    void cancelEndsAStalledDownloadAndTheMessageFits() {
        Program p(server_.Url("/stall"));
        CurrencyPage page(p.prefs, p.store, &p.rates);
        page.resize(360, 400);
        page.show();
        auto* status = FindControl<QLabel>(&page, CurrencyPageModel::kStatusText);
        auto* cancel = page.findChild<QPushButton*>(CurrencyPage::kCancelButtonName);
        QSignalSpy finished(&p.rates, &RatesDownloader::finished);
        FindControl<QPushButton>(&page, CurrencyPageModel::kUpdateNowButton)->click();
        // The click returns at once; the download runs beside the page.
        QVERIFY(p.rates.Running());
        QVERIFY(cancel->isVisible());
        QCOMPARE(status->text(), QString("Connecting to site..."));
        QTest::qWait(300);
        QElapsedTimer clock;
        clock.start();
        cancel->click();
        QVERIFY(finished.wait(1000));
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!cancel->isVisible());
        QCOMPARE(status->text(), QString("Download cancelled"));
        QVERIFY(p.prefs.lastUpdateDate.empty());
        QVERIFY(p.store.EntryNames("CurrencyValues").empty());
        // The whole message has room on the page.
        QVERIFY(status->height() >= status->heightForWidth(status->width()));
    }

    // With no limit stored, a stall ends only by the slider's new bound,
    // taken by Update Now before any OK.
    void updateNowTakesTheSlidersTimeoutAtOnce() {
        Program p(server_.Url("/stall"));
        p.prefs.currencyTimeout = 0;
        CurrencyPage page(p.prefs, p.store, &p.rates);
        page.show();
        FindControl<QSlider>(&page, CurrencyPageModel::kTimeoutSlider)->setValue(1);
        QSignalSpy finished(&p.rates, &RatesDownloader::finished);
        FindControl<QPushButton>(&page, CurrencyPageModel::kUpdateNowButton)->click();
        QVERIFY(finished.wait(5000));
        QCOMPARE(
            FindControl<QLabel>(&page, CurrencyPageModel::kStatusText)->text(),
            QString::fromUtf8(kRatesFailedText.data(), static_cast<int>(kRatesFailedText.size())));
        QCOMPARE(p.prefs.currencyTimeout, 0);  // nothing stored before OK
    }

  private:
    HttpTestServer server_;
};

QTEST_MAIN(CurrencyPageTest)
#include "CurrencyPage_qtest.moc"
