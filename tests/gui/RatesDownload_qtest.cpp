// SPDX-License-Identifier: GPL-3.0-or-later

// The rates download in the running window, against the loopback server: the
// window keeps taking input, Cancel, Esc and a close end a stalled download
// at once, and new rates show without retyping.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "base/Preferences.h"
#include "base/ResultText.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "gui/currency/RatesDownloader.h"
#include "gui/form/ConversionFormWidget.h"
#include "gui/session/WindowSession.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "gui/window/StatusBar.h"
#include "support/HttpTestServer.h"
#include "support/ProgramUnderTest.h"

namespace {

// The window on a store that names the loopback document and a clock that
// says what day it is.
struct Program {
    Program(const QString& storeFile, const std::string& url, int option) {
        {
            FileSettingsStore store(storeFile.toStdString());
            store.WriteString("Settings", "RatesDocumentUrl", url);
            store.WriteString("Settings", "LastUpdateDate", "2018-09-10");
            store.WriteInt("Settings", "CurrencyUpdateOption", option);
            // No bound: only a cancel ends a stalled download.
            store.WriteInt("Settings", "CurrencyTimeout", 0);
            store.WriteInt("Settings", "CurrencyTimeoutChosen", 1);
        }
        QVERIFY(StartProgram(app, storeFile, Until::Started));
        frame = app->Window();
        view = frame->Form();
        rates = &app->Context()->Rates();
        app->Context()->Updater().SetClock([this] { return today; });
        // Start-up writes the store once the window has painted.
        QVERIFY(WaitForProgram(*app, Until::Painted));
    }

    void ChooseCategory(const QString& name) {
        const int row = view->Chooser()->findText(name);
        QVERIFY2(row >= 0, qPrintable(name));
        view->Chooser()->setCurrentIndex(row);
        emit view->Chooser()->activated(row);
    }
    void ShowDollarsInEuros() {
        ChooseCategory("Currency");
        for (auto [list, name] : {std::pair{view->InputList(), "United States dollar"},
                                  std::pair{view->OutputList(), "European euro"}}) {
            const auto items = list->findItems(name, Qt::MatchExactly);
            QVERIFY2(!items.isEmpty(), name);
            list->setCurrentItem(items.first());
        }
    }
    double DollarFactor() const {
        return app->Context()
            ->Catalog()
            .FindCategory("Currency")
            ->FindUnit("United States dollar")
            ->factor;
    }
    QString Shown(double factor) const {
        const Preferences& prefs = app->Context()->Prefs();
        return QString::fromStdString(FormatResult(factor, prefs.format, prefs.precision));
    }

    std::string today = "2018-09-13";
    std::unique_ptr<Application> app;
    MainWindow* frame = nullptr;
    ConversionFormWidget* view = nullptr;
    RatesDownloader* rates = nullptr;
};

}  // namespace

class RatesDownloadTest : public QObject {
    Q_OBJECT
  private:
    HttpTestServer server_;
    // Its folder and guard; each case starts its own program on the store.
    std::unique_ptr<ProgramUnderTest> program_;
    QString StoreFile() const { return program_->StoreFile(); }
    std::unique_ptr<FileSettingsStore> Store() const { return program_->Store(); }

  private slots:
    void initTestCase() { QVERIFY2(server_.Started(), server_.Failure().c_str()); }
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        QVERIFY(program_->HasFolder());
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    void aStalledDownloadTakesKeysAndEndsAtOnce_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("the status bar's Cancel button") << false;
        QTest::newRow("Esc") << true;
    }
    void aStalledDownloadTakesKeysAndEndsAtOnce() {
        QFETCH(bool, byEsc);
        Program p(StoreFile(), server_.Url("/stall"),
                  static_cast<int>(CurrencyUpdateOption::Manual));
        p.ShowDollarsInEuros();
        const double factor = p.DollarFactor();
        const std::vector<std::string> storedBefore = Store()->EntryNames("CurrencyValues");
        QSignalSpy finished(p.frame, &MainWindow::currencyUpdateFinished);
        QTest::mouseClick(p.frame->Status(), Qt::LeftButton);
        QVERIFY(p.rates->Running());
        QTest::qWait(300);  // the server has sent its headers and holds on
        QVERIFY(p.frame->Status()->CancelButton()->isVisible());

        p.view->InputBox()->setFocus();
        p.view->InputBox()->selectAll();
        QTest::keyClicks(p.view->InputBox(), "2");
        QCOMPARE(p.view->OutputBox()->text(), p.Shown(2 * factor));
        QVERIFY(p.rates->Running());

        QElapsedTimer clock;
        clock.start();
        if (byEsc)
            QTest::keyClick(p.view->InputBox(), Qt::Key_Escape);
        else
            QTest::mouseClick(p.frame->Status()->CancelButton(), Qt::LeftButton);
        QVERIFY(finished.wait(1000));
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!p.rates->Running());
        QVERIFY(!p.frame->Status()->CancelButton()->isVisible());
        QCOMPARE(p.DollarFactor(), factor);
        QCOMPARE(p.app->Context()->Prefs().lastUpdateDate, std::string("2018-09-10"));
        QCOMPARE(Store()->ReadString("Settings", "LastUpdateDate", ""), std::string("2018-09-10"));
        QCOMPARE(Store()->EntryNames("CurrencyValues"), storedBefore);
        QCOMPARE(p.view->InputBox()->text(), QStringLiteral("2"));
        // Either way says what happened, and the typing goes on where it was.
        QCOMPARE(p.app->Context()->StatusText(), QStringLiteral("Download cancelled"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.view->InputBox()));
    }

    // The automatic download offers no update while it runs.
    void anAutomaticDownloadSaysSoInsteadOfClickHere() {
        Program p(StoreFile(), server_.Url("/stall"),
                  static_cast<int>(CurrencyUpdateOption::OnSelecting));
        p.ChooseCategory("Currency");
        QVERIFY(p.rates->Running());
        const QString running = p.app->Context()->StatusText();
        QVERIFY2(running.endsWith("Downloading the latest rates..."), qPrintable(running));
        QVERIFY(!running.contains("Click here"));
        QTest::keyClick(p.view->InputBox(), Qt::Key_Escape);
        QTRY_VERIFY(!p.rates->Running());
        QCOMPARE(p.app->Context()->StatusText(), QStringLiteral("Download cancelled"));
    }

    void closingDuringAStallClosesAtOnceAndStoresTheHistory() {
        Program p(StoreFile(), server_.Url("/stall"),
                  static_cast<int>(CurrencyUpdateOption::Manual));
        p.ChooseCategory("Currency");
        QTest::mouseClick(p.frame->Status(), Qt::LeftButton);
        QVERIFY(p.rates->Running());
        QTest::qWait(300);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(p.frame->close());
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!p.frame->isVisible());
        QVERIFY(!p.rates->Running());
        QCOMPARE(Store()->EntryNames("History").size(), std::size_t{25});
        QCOMPARE(Store()->ReadString("Settings", "LastUpdateDate", ""), std::string("2018-09-10"));
    }

    void newRatesShowWithoutRetyping() {
        Program p(StoreFile(), server_.Url("/rates.xml"),
                  static_cast<int>(CurrencyUpdateOption::Manual));
        p.ShowDollarsInEuros();
        const QString before = p.view->OutputBox()->text();
        QSignalSpy finished(p.frame, &MainWindow::currencyUpdateFinished);
        QTest::mouseClick(p.frame->Status(), Qt::LeftButton);
        QVERIFY(finished.wait(10000));
        QCOMPARE(p.DollarFactor(), 1 / 1.1585);
        QCOMPARE(p.view->OutputBox()->text(), p.Shown(1 / 1.1585));
        QVERIFY(p.view->OutputBox()->text() != before);
        QCOMPARE(p.frame->Status()->Pane()->text(),
                 QStringLiteral("Download success. Currency last updated 2018-09-12"));
        // The next recalculation gives the new rates' age.
        QTest::keyClicks(p.view->InputBox(), "0");
        QCOMPARE(p.frame->Status()->Pane()->text(),
                 QStringLiteral("Rates of 2018-09-12 (1 day old). Click here to update"));
        QVERIFY(!p.frame->Status()->Warning());
    }

    void staleRatesAreShownAsAWarning() {
        Program p(StoreFile(), server_.Url("/rates.xml"),
                  static_cast<int>(CurrencyUpdateOption::Manual));
        p.today = "2018-09-14";
        p.ChooseCategory("Currency");
        QVERIFY(!p.frame->Status()->Warning());
        p.today = "2018-09-20";
        p.ChooseCategory("Currency");
        QCOMPARE(p.frame->Status()->Pane()->text(),
                 QStringLiteral("Rates of 2018-09-10 (10 days old, out of date). Click here to "
                                "update"));
        QVERIFY(p.frame->Status()->Warning());
        p.ChooseCategory("Distance");
        QVERIFY(!p.frame->Status()->Warning());
    }

    void selectingCurrencyUnderOptionZeroDownloadsOnceADay() {
        Program p(StoreFile(), server_.Url("/rates.xml"),
                  static_cast<int>(CurrencyUpdateOption::OnSelecting));
        QSignalSpy started(p.rates, &RatesDownloader::started);
        QSignalSpy finished(p.frame, &MainWindow::currencyUpdateFinished);
        p.ChooseCategory("Distance");
        QCOMPARE(started.count(), 0);
        p.ChooseCategory("Currency");
        QCOMPARE(started.count(), 1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(p.app->Context()->Prefs().lastUpdateDate, std::string("2018-09-12"));
        // The document is of the day before: only the day's one try stops a
        // second download.
        p.ChooseCategory("Distance");
        p.ChooseCategory("Currency");
        QCOMPARE(started.count(), 1);
        p.today = "2018-09-14";
        p.ChooseCategory("Distance");
        p.ChooseCategory("Currency");
        QCOMPARE(started.count(), 2);
        QVERIFY(finished.wait(10000));
    }
};

QTEST_MAIN(RatesDownloadTest)
#include "RatesDownload_qtest.moc"
