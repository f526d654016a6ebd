// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDesktopServices>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Version.h"
#include "gui/common/ControlIds.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/HelpDialog.h"
#include "gui/looks/Picture.h"
#include "models/AboutText.h"
#include "models/HelpText.h"
#include "support/WidgetTestSupport.h"

namespace {

// Every run of text in the document with its format, in order.
struct Run {
    QString text;
    QTextCharFormat format;
};
std::vector<Run> Runs(const QTextDocument* document) {
    std::vector<Run> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.push_back({it.fragment().text(), it.fragment().charFormat()});
    }
    return runs;
}

}  // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT
  public slots:
    void Opened(const QUrl& url) { opened_ << url; }

  private slots:
    // The desktop's "open" action is replaced by a recorder, so that no
    // browser starts.
    void init() {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "Opened");
    }
    void cleanup() {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
        opened_.clear();
    }

    void gifDecoderIsAvailable() { QVERIFY(QImageReader::supportedImageFormats().contains("gif")); }

    void helpMarksExactlyTheHeadingsAndTheFolder() {
        MemorySettingsStore store;
        ModalDialogGuard guard;
        HelpDialog dialog(store);
        QCOMPARE(dialog.windowTitle(), QString("Help"));
        auto* text = FindControl<QTextEdit>(&dialog, help::kTextBox);
        QVERIFY(text && text->isReadOnly());
        QStringList bold;
        QStringList coloured;
        for (const Run& run : Runs(text->document())) {
            if (run.format.fontWeight() == QFont::Bold)
                bold << run.text;
            if (run.format.hasProperty(QTextFormat::ForegroundBrush))
                coloured << run.text;
        }
        QCOMPARE(bold, (QStringList{"Use", "Find", "Phrases", "Worksheet", "Preferences",
                                    "Customizations", "Keyboard"}));
        QCOMPARE(coloured, QStringList{HelpDialog::SettingsFolderText()});
        QVERIFY(HelpDialog::SettingsFolderText().endsWith("/Vardimo/"));
        QTextCharFormat folderFormat;
        for (const Run& run : Runs(text->document()))
            if (run.text == HelpDialog::SettingsFolderText())
                folderFormat = run.format;
        QCOMPARE(folderFormat.foreground().color(), QColor(50, 52, 255));

        store.WriteString("Settings", "ManualPage", "https://example.org/manual.pdf");
        auto* manual = FindControl<QPushButton>(&dialog, help::kManualButton);
        QCOMPARE(manual->text(), QString("&Manual"));
        QVERIFY(manual->font().bold());
        QCOMPARE(manual->font().pixelSize(), 14);
        QVERIFY(manual->fontMetrics().horizontalAdvance(manual->text()) < manual->width());
        manual->click();
        QCOMPARE(opened_, QList<QUrl>{QUrl("https://example.org/manual.pdf")});
        QCOMPARE(guard.Count(), 0);
    }

    void aboutLayoutCursorsAndClicks() {
        MemorySettingsStore store;
        store.WriteString("Settings", "ProductPage", "https://example.org/product");
        store.WriteString("Settings", "HomePage", "https://example.org/");
        ModalDialogGuard guard;
        AboutDialog dialog(store);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("About Zentrik Converter"));
        bool hasVersion = false;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            hasVersion |= label->text() == "Zentrik Vardimo Version " VARDIMO_VERSION;
        QVERIFY(hasVersion);

        QWidget* noticeLine = FindControl<QWidget>(&dialog, about::kNoticeLine);
        QWidget* area = FindControl<QWidget>(&dialog, about::kPictureArea);
        auto* link = FindControl<QLabel>(&dialog, about::kLink);
        QVERIFY(noticeLine && area && link);
        QCOMPARE(area->y(), noticeLine->y() + noticeLine->height() + 20);
        QCOMPARE(area->x(), noticeLine->x());
        QCOMPARE(area->size(), QSize(250, 57));

        QCOMPARE(link->text(), QString("https://example.org/product"));
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(area->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(FindControl<QWidget>(&dialog, about::kNoticeBox)->cursor().shape() ==
                     Qt::PointingHandCursor,
                 false);

        QCOMPARE(dialog.Logo().Width(), 218);
        QCOMPARE(dialog.Logo().Height(), 75);
        // The logo is painted from the area's top left.
        QImage shot = dialog.grab().toImage();
        QImage logo = dialog.Logo().Image().convertToFormat(shot.format());
        QPoint at = area->pos() * shot.devicePixelRatio();
        QCOMPARE(shot.pixelColor(at + QPoint(20, 30)), logo.pixelColor(20, 30));

        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(area, Qt::LeftButton);
        QCOMPARE(opened_,
                 (QList<QUrl>{QUrl("https://example.org/product"), QUrl("https://example.org/")}));
        QCOMPARE(guard.Count(), 0);
    }

    void aboutShowsTheLicenceAndItsWholeText() {
        MemorySettingsStore store;
        AboutDialog dialog(store);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* notice = FindControl<QPlainTextEdit>(&dialog, about::kNoticeBox);
        QVERIFY(notice->toPlainText().contains("GNU General Public License"));
        QVERIFY(notice->toPlainText().contains("version 3 of the License, or (at your option)"));
        auto* line = FindControl<QLabel>(&dialog, about::kNoticeLine);
        QCOMPARE(line->text(), QString("GNU GPL 3 or later"));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());

        auto* button = dialog.findChild<QPushButton*>("LicenceButton");
        QVERIFY(button);
        QVERIFY(!button->geometry().intersects(
            FindControl<QWidget>(&dialog, about::kPictureArea)->geometry()));
        QVERIFY(!button->geometry().intersects(line->geometry()));
        QFile license(VARDIMO_SOURCE_DIR "/LICENSE");
        QVERIFY(license.open(QIODevice::ReadOnly));
        const QString expected = QString::fromUtf8(license.readAll());
        QString shown;
        QString caption;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                caption = d->windowTitle();
                if (auto* text = d->findChild<QPlainTextEdit*>())
                    shown = text->toPlainText();
                d->reject();
            }
        });
        button->click();
        QCOMPARE(caption, QString("Licence"));
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(shown == expected);
    }

    void pictureLoadsBothResources() {
        Picture picture;
        QVERIFY(picture.Load(Picture::kLogo, "GIF"));
        QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(218, 75));
        QVERIFY(picture.Size() > 0);
        QVERIFY(picture.Load(Picture::kInvertIcon, "GIF"));
        QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(32, 32));
        QImage target(64, 64, QImage::Format_ARGB32);
        target.setDotsPerMeterX(qRound(192 / 0.0254));
        target.setDotsPerMeterY(qRound(192 / 0.0254));
        QVERIFY(picture.UpdateSizeForDevice(&target));
        QCOMPARE(picture.Width(), 64);  // 32 pixels at 96 dpi, twice at 192
        QPainter painter(&target);
        QVERIFY(picture.Show(&painter, 0, 0, 32, 32));
    }

    void emptyPictureDrawsNothingWithoutAMessage() {
        ModalDialogGuard guard;
        Picture picture;
        QImage target(8, 8, QImage::Format_ARGB32);
        QPainter painter(&target);
        QVERIFY(!picture.Show(&painter, 0, 0, 8, 8));
        QVERIFY(!picture.UpdateSizeForDevice(&target));
        QVERIFY(!picture.Show(nullptr, 0, 0, 8, 8));
        QCOMPARE(guard.Count(), 0);
    }

    void missingResourceShowsTheFindMessage() {
        MessageBoxRecorder boxes;
        Picture picture;
        QVERIFY(!picture.Load(999, "GIF"));
        QVERIFY(picture.IsEmpty());
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(boxes.Boxes()[0].title, QString("Picture Error"));
        QCOMPARE(boxes.Boxes()[0].text, QString("FindResource() Failed\t"));
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    }

  private:
    QList<QUrl> opened_;
};

QTEST_MAIN(HelpAboutTest)
#include "HelpAbout_qtest.moc"
