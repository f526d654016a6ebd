// SPDX-License-Identifier: GPL-3.0-or-later

// How the program meets the desktop: the launcher entry it names, the icon it
// shows, and where its window lands on screens small and large.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <memory>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/session/WindowSession.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "gui/window/WindowPlacement.h"
#include "models/WindowPlacement.h"
#include "support/ProgramUnderTest.h"

Q_DECLARE_METATYPE(ScreenRect)

namespace {

QString EntryValue(const QString& file, const QString& key) {
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("<cannot read %1>").arg(file);
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

QImage RenderSvg(const QString& file, int size) {
    QSvgRenderer svg(file);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    return image;
}

QImage Image(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

ScreenRect Frame(const QRect& inner, const QMargins& margins) {
    const QRect outer = inner.marginsAdded(margins);
    return {outer.x(), outer.y(), outer.width(), outer.height()};
}

bool Inside(const ScreenRect& r, const ScreenRect& area) {
    return r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width &&
           r.y + r.height <= area.y + area.height;
}

QString Text(const ScreenRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width).arg(r.height).arg(r.x).arg(r.y);
}

// A desktop's decorations: a title bar and a thin border.
const QMargins kDecorations(1, 30, 1, 1);

// The main window's place and flags as it is first shown, and its moves after.
class FirstShowWatch : public QObject {
  public:
    bool shown = false;
    QPoint shownAt;
    bool onTopWhenShown = false;
    int movesAfterShow = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<MainWindow*>(watched)) {
            if (event->type() == QEvent::Show && !shown) {
                shown = true;
                shownAt = window->pos();
                onTopWhenShown = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            } else if (event->type() == QEvent::Move && shown) {
                ++movesAfterShow;
            }
        }
        return false;
    }
};

}  // namespace

class DesktopPresenceTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramUnderTest> program_;
    Application* app_ = nullptr;

  private slots:
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        // The window icon is set once the window has painted.
        QVERIFY(program_->Start(Until::Painted));
        app_ = program_->App();
    }
    void cleanup() { QCOMPARE(Finish(program_), 0); }

    // The taskbar finds the launcher entry by the desktop file name (Wayland)
    // or by the window class (X11), which Qt takes from the application name.
    void namesTheInstalledLauncherEntry() {
        const QString entry = QStringLiteral(VARDIMO_SOURCE_DIR "/packaging/") +
                              QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
        QVERIFY2(QFile::exists(entry), qPrintable(entry));
        QCOMPARE(EntryValue(entry, QStringLiteral("StartupWMClass")),
                 QCoreApplication::applicationName());
        QCOMPARE(EntryValue(entry, QStringLiteral("Icon")), QStringLiteral("vardimo"));
    }

    // Window, taskbar and About all show the launcher's own picture.
    void showsTheLauncherIconEverywhere() {
        const QString svg = QStringLiteral(VARDIMO_SOURCE_DIR "/packaging/vardimo.svg");
        QVERIFY(QFile::exists(svg));
        for (int size : {16, 32, 256}) {
            const QImage expected = RenderSvg(svg, size);
            QCOMPARE(Image(QApplication::windowIcon(), size), expected);
            QCOMPARE(Image(app_->Window()->windowIcon(), size), expected);
        }

        AboutDialog about(app_->Window()->Context().Store(), app_->Window());
        about.show();
        bool found = false;
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            const QPixmap shown = label->pixmap();
            if (shown.isNull())
                continue;
            found = true;
            const int size = shown.width();
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     RenderSvg(svg, size));
        }
        QVERIFY2(found, "About shows no icon");
    }

    // The window as the program leaves it after start-up, on whatever screen
    // the platform has.
    void startsWhollyOnTheScreen() {
        MainWindow* frame = app_->Window();
        const QRect area = frame->screen()->availableGeometry();
        QVERIFY2(area.contains(frame->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the screen %5x%6")
                                .arg(frame->frameGeometry().x())
                                .arg(frame->frameGeometry().y())
                                .arg(frame->frameGeometry().width())
                                .arg(frame->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
    }

    // A window mapped and then moved is copied and exposed again before its
    // first paint, and jumps where a window manager shows it: it is shown in
    // its place, and kept above other windows from the first frame when the
    // options ask for it.
    void shownInItsPlace() {
        program_->Stop();
        {
            FileSettingsStore store(program_->StoreFile().toStdString());
            QVERIFY(WriteSetting(store, settings::kOnTop, 1));
        }
        FirstShowWatch watch;
        qApp->installEventFilter(&watch);
        QVERIFY(program_->Start(Until::Painted));
        app_ = program_->App();
        qApp->removeEventFilter(&watch);
        QVERIFY(watch.shown);
        // A platform that frames the window as it creates it moves it by its
        // frame at most, to keep the frame where the window was placed.
        const MainWindow* frame = app_->Window();
        const QPoint framed = frame->geometry().topLeft() - frame->frameGeometry().topLeft();
        QVERIFY2((frame->pos() - watch.shownAt).manhattanLength() <= framed.manhattanLength(),
                 qPrintable(QStringLiteral("shown at %1,%2, then at %3,%4 (%5 moves)")
                                .arg(watch.shownAt.x())
                                .arg(watch.shownAt.y())
                                .arg(frame->pos().x())
                                .arg(frame->pos().y())
                                .arg(watch.movesAfterShow)));
        QVERIFY(watch.onTopWhenShown);
    }

    // The screens of small laptops and netbooks with a 32-pixel panel. The
    // window must take the size it is given there: its minimum size fits.
    void placedWhollyOnSmallScreens_data() {
        QTest::addColumn<ScreenRect>("screen");
        QTest::addColumn<QRect>("stored");
        const ScreenRect laptop{0, 0, 1366, 768 - 32};
        const ScreenRect netbook{0, 32, 1024, 600 - 32};
        const QRect firstStart(150, 150, 940, 640);
        const QRect large(0, 0, 1800, 1100);
        const QRect gone(2200, 400, 940, 640);
        QTest::newRow("first start on 1366x768") << laptop << firstStart;
        QTest::newRow("first start on 1024x600") << netbook << firstStart;
        QTest::newRow("stored larger than 1366x768") << laptop << large;
        QTest::newRow("stored larger than 1024x600") << netbook << large;
        QTest::newRow("stored on a screen that is gone, 1366x768") << laptop << gone;
        QTest::newRow("stored on a screen that is gone, 1024x600") << netbook << gone;
    }
    void placedWhollyOnSmallScreens() {
        QFETCH(ScreenRect, screen);
        QFETCH(QRect, stored);
        MainWindow* frame = app_->Window();
        const ScreenRect placed = PlaceWindow({screen}, Frame(stored, kDecorations));
        SetFrameRect(*frame, placed, kDecorations);
        const ScreenRect now = Frame(frame->geometry(), kDecorations);
        QVERIFY2(Inside(now, screen), qPrintable(Text(now) + QStringLiteral(" outside ") +
                                                 Text(screen) + QStringLiteral(", minimum ") +
                                                 QString::number(frame->minimumHeight())));
        QCOMPARE(Text(now), Text(placed));
    }
};

QTEST_MAIN(DesktopPresenceTest)
#include "DesktopPresence_qtest.moc"
