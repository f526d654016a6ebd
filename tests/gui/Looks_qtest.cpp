// SPDX-License-Identifier: GPL-3.0-or-later

// The application looks and the pictures drawn in their colours.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "gui/looks/Looks.h"
#include "gui/looks/Picture.h"
#include "gui/panes/PaneFrame.h"
#include "gui/ribbon/RibbonBar.h"
#include "gui/ribbon/RibbonIcons.h"
#include "models/RibbonLayout.h"

namespace {

// WCAG relative luminance of an sRGB colour, worked out here again rather
// than taken from the looks under test.
double Luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Coverage {
    int covered = 0;  // pixels at least half opaque
    int legible = 0;  // of them, those at 3:1 or more against the background
};

// The picture as it shows over a background: antialiased edges are blended
// into it first.
Coverage CoverageOver(const QPixmap& pixmap, const QColor& background) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Coverage result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alphaF() < 0.5)
                continue;
            ++result.covered;
            const double a = pixel.alphaF();
            const QColor shown = QColor::fromRgbF(
                static_cast<float>(a * pixel.redF() + (1 - a) * background.redF()),
                static_cast<float>(a * pixel.greenF() + (1 - a) * background.greenF()),
                static_cast<float>(a * pixel.blueF() + (1 - a) * background.blueF()));
            if (Contrast(shown, background) >= 3.0)
                ++result.legible;
        }
    }
    return result;
}

// One row a look, by id.
void EveryLook() {
    QTest::addColumn<int>("id");
    for (const LookScheme& look : LookSchemes())
        QTest::addRow("look %d", look.id) << look.id;
}

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { ApplyLookStyle(219); }

    // The colours each look had as a switch of cases, kept as they were.
    void everyLookAppliesItsStyleAndColours_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("button");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("text");
        const QString fusion = QStringLiteral("fusion");
        auto row = [](const char* name, int id, const QString& style, QRgb window, QRgb button,
                      QRgb highlight, QRgb text) {
            QTest::newRow(name) << id << style << QColor(window) << QColor(button)
                                << QColor(highlight) << QColor(text);
        };
        row("Windows 2000 takes the plain style", 205, QStringLiteral("windows"), 0xd4d0c8,
            0xd4d0c8, 0x0a246a, 0x000000);
        row("Office XP", 206, fusion, 0xf0efec, 0xf7f6f3, 0x316ac5, 0x000000);
        row("Windows XP", 207, fusion, 0xece9d8, 0xf4f3ee, 0x316ac5, 0x000000);
        row("Office 2003", 208, fusion, 0xc3daf9, 0xddecfe, 0x4b7dc9, 0x000000);
        row("Visual Studio 2005", 209, fusion, 0xeeede5, 0xf3f2ec, 0x3399ff, 0x000000);
        row("Visual Studio 2008", 210, fusion, 0xced4df, 0xe9ecf0, 0x3399ff, 0x000000);
        row("Office 2007 blue", 215, fusion, 0xd5e4f2, 0xe3effb, 0x3d7bc4, 0x15428b);
        row("Office 2007 black is dark", 216, fusion, 0x535353, 0x626262, 0xe89a2c, 0xf0f0f0);
        row("Office 2007 silver", 217, fusion, 0xdde0e6, 0xeceef2, 0x6b7d96, 0x202020);
        row("Office 2007 aqua", 218, fusion, 0xd0e6ec, 0xe2f1f4, 0x2a8aa6, 0x103a48);
        row("Windows 7", 219, fusion, 0xe9eef5, 0xf2f5f9, 0x3399ff, 0x000000);
    }
    void everyLookAppliesItsStyleAndColours() {
        QFETCH(int, id);
        QFETCH(QString, style);
        QFETCH(QColor, window);
        QFETCH(QColor, button);
        QFETCH(QColor, highlight);
        QFETCH(QColor, text);
        ApplyLookStyle(id == 205 ? 206 : 205);  // start from another style
        ApplyLookStyle(id);
        QCOMPARE(LookStyleName().toLower(), style);
        const QPalette p = QApplication::palette();
        QCOMPARE(p.color(QPalette::Window), window);
        QCOMPARE(p.color(QPalette::Button), button);
        QCOMPARE(p.color(QPalette::Highlight), highlight);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            QCOMPARE(p.color(role), text);
    }

    // Text reads at WCAG AA (4.5:1) on its background in every look, and
    // disabled text is plainly fainter than enabled text yet still there.
    void textContrastInEveryLook_data() { EveryLook(); }
    void textContrastInEveryLook() {
        QFETCH(int, id);
        const QPalette p = PaletteOf(*FindLookScheme(id));
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::Text, QPalette::Base},
            {QPalette::ButtonText, QPalette::Button},
            {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::ToolTipText, QPalette::ToolTipBase},
        };
        for (const auto& [text, background] : pairs) {
            const double enabled =
                Contrast(p.color(QPalette::Active, text), p.color(QPalette::Active, background));
            const QString what = QStringLiteral("roles %1 on %2: enabled %3")
                                     .arg(static_cast<int>(text))
                                     .arg(static_cast<int>(background))
                                     .arg(enabled, 0, 'f', 2);
            QVERIFY2(enabled >= 4.5, qPrintable(what));
            if (text == QPalette::HighlightedText || text == QPalette::ToolTipText)
                continue;  // no disabled form of their own
            const double disabled = Contrast(p.color(QPalette::Disabled, text),
                                             p.color(QPalette::Disabled, background));
            const QString both = what + QStringLiteral(", disabled %1").arg(disabled, 0, 'f', 2);
            QVERIFY2(disabled <= 0.6 * enabled, qPrintable(both));
            QVERIFY2(disabled >= 1.5, qPrintable(both));
        }
    }

    // What is not text must still be seen (3:1): the focus ring against
    // every background a control sits on, an unchecked box's edge against
    // the box and the window (1.1:1 in the dark look once); the ribbon
    // panels' captions are text (they fell below 3:1 drawn disabled).
    void ringsEdgesAndCaptionsInEveryLook_data() { EveryLook(); }
    void ringsEdgesAndCaptionsInEveryLook() {
        QFETCH(int, id);
        const QPalette p = PaletteOf(*FindLookScheme(id));
        struct Pair {
            const char* what;
            QColor colour;
            QPalette::ColorRole background;
            double least;
        };
        const Pair pairs[] = {
            {"focus ring on window", FocusRingColour(p), QPalette::Window, 3.0},
            {"focus ring on base", FocusRingColour(p), QPalette::Base, 3.0},
            {"focus ring on button", FocusRingColour(p), QPalette::Button, 3.0},
            {"check box edge on base", CheckBoxEdgeColour(p), QPalette::Base, 3.0},
            {"check box edge on window", CheckBoxEdgeColour(p), QPalette::Window, 3.0},
            {"caption on window", CaptionColour(p), QPalette::Window, 4.5},
        };
        for (const Pair& pair : pairs) {
            const double ratio = Contrast(pair.colour, p.color(pair.background));
            QVERIFY2(ratio >= pair.least,
                     qPrintable(QStringLiteral("%1: %2").arg(pair.what).arg(ratio, 0, 'f', 2)));
        }
        // Fainter than the commands above it.
        QVERIFY(Contrast(CaptionColour(p), p.color(QPalette::Window)) <
                Contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)));
    }

    // As drawn: the focused control wears a ring two pixels wide in the
    // ring's colour, and an unchecked box's edge stands out from the box and
    // from what is round it, in every look.
    void focusedControlsWearTheRing_data() { EveryLook(); }
    void focusedControlsWearTheRing() {
        QFETCH(int, id);
        ApplyLookStyle(id);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* list = new QListWidget;
        list->addItems({"meter", "foot"});
        auto* edit = new QLineEdit("1");
        auto* combo = new QComboBox;
        combo->addItem("Distance");
        auto* button = new QPushButton("&Add");
        auto* slider = new QSlider(Qt::Horizontal);
        auto* check = new QCheckBox("&Invert");
        // A pane's list has no frame: the pane draws the ring round it.
        auto* paneList = new QListWidget;
        paneList->setFrameShape(QFrame::NoFrame);
        auto* pane = new PaneFrame(paneList);
        for (QWidget* w :
             std::initializer_list<QWidget*>{list, edit, combo, button, slider, check, pane})
            layout->addWidget(w);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QColor ring = FocusRingColour(QApplication::palette());
        // The ring of `drawn` round r while `widget` has the focus.
        auto ringAt = [&](QWidget* widget, const QRect& r, QWidget* drawn = nullptr) {
            widget->setFocus();
            if (!QTest::qWaitFor([widget] { return widget->hasFocus(); }))
                return QStringLiteral("%1 took no focus").arg(widget->metaObject()->className());
            const QImage shown = (drawn ? drawn : widget)->grab().toImage();
            const int x = r.center().x();
            const int y = r.center().y();
            const QPoint points[] = {{x, r.top()},        {x, r.top() + 1},  {x, r.bottom()},
                                     {x, r.bottom() - 1}, {r.left(), y},     {r.left() + 1, y},
                                     {r.right(), y},      {r.right() - 1, y}};
            for (const QPoint& point : points) {
                if (shown.pixelColor(point) != ring)
                    return QStringLiteral("%1 at %2,%3: %4 not %5")
                        .arg(widget->metaObject()->className())
                        .arg(point.x())
                        .arg(point.y())
                        .arg(shown.pixelColor(point).name(), ring.name());
            }
            return QString();
        };
        for (QWidget* w : std::initializer_list<QWidget*>{list, edit, combo, button, slider}) {
            const QString problem = ringAt(w, w->rect());
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QRect focusRect =
            check->style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, check);
        const QString problem = ringAt(check, focusRect);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString paneProblem = ringAt(paneList, pane->rect(), pane);
        QVERIFY2(paneProblem.isEmpty(), qPrintable(paneProblem));

        // The unchecked box: its edge's middle against the inside and the
        // window beside it.
        edit->setFocus();
        const QRect box =
            check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
        const QImage shown = check->grab().toImage();
        const QColor edge = shown.pixelColor(box.left(), box.center().y());
        const QColor inside = shown.pixelColor(box.center());
        const QColor beside = QApplication::palette().color(QPalette::Window);
        const QString what = QStringLiteral("edge %1, inside %2, window %3")
                                 .arg(edge.name(), inside.name(), beside.name());
        QVERIFY2(Contrast(edge, inside) >= 3.0, qPrintable(what));
        QVERIFY2(Contrast(edge, beside) >= 3.0, qPrintable(what));
    }

    // The captions as the ribbon paints them, in a light and the dark look.
    void ribbonCaptionsAsPainted_data() {
        QTest::addColumn<int>("id");
        for (int id : {219, 216, 205})
            QTest::addRow("look %d", id) << id;
    }
    void ribbonCaptionsAsPainted() {
        QFETCH(int, id);
        ApplyLookStyle(id);
        RibbonBar ribbon;
        ribbon.resize(900, 120);
        ribbon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ribbon));
        auto* caption = ribbon.findChild<QLabel*>(QStringLiteral("EditCaption"));
        QVERIFY(caption);
        QVERIFY(caption->isEnabled());
        const QImage shown = caption->grab().toImage();
        const QColor window = QApplication::palette().color(QPalette::Window);
        double strongest = 1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                strongest = std::max(strongest, Contrast(shown.pixelColor(x, y), window));
        }
        QVERIFY2(strongest >= 3.0, qPrintable(QString::number(strongest, 'f', 2)));
    }

    // The menu texts live with the ribbon's layout, the colours here: one id,
    // one row in each, in the same order.
    void theMenuOffersExactlyTheLooksOfTheTable() {
        std::vector<std::pair<int, std::string>> menu;
        for (const ApplicationLook& look : ApplicationLooks())
            menu.emplace_back(look.id, std::string(look.menuText));
        QCOMPARE(menu.size(), LookSchemes().size());
        for (std::size_t i = 0; i < menu.size(); ++i) {
            QVERIFY2(LookSchemes()[i].id == menu[i].first, menu[i].second.c_str());
            QCOMPARE(FindLookScheme(menu[i].first), &LookSchemes()[i]);
        }
    }

    void idsWithoutARowKeepTheOffice2007SchemeShown() {
        ApplyLookStyle(216);
        ApplyLookStyle(212);
        QCOMPARE(LookStyleName().toLower(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x535353));
        // Without an Office 2007 scheme on show they take the blue one.
        ApplyLookStyle(205);
        ApplyLookStyle(213);
        QCOMPARE(LookStyleName().toLower(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xd5e4f2));
        QCOMPARE(QApplication::palette().color(QPalette::ButtonText), QColor(0x15428b));
    }

    // Every picture keeps at least an outline's worth of pixels (that of a
    // 6-pixel square) at 3:1 or more against the panel and button colours of
    // the look in use, the dark look included: pictures in fixed dark ink
    // vanished there. Disabled pictures still come from the style.
    void picturesStandOutInEveryLook_data() { EveryLook(); }
    void picturesStandOutInEveryLook() {
        QFETCH(int, id);
        ApplyLookStyle(id);
        const QPalette palette = QApplication::palette();
        std::vector<std::pair<QString, QIcon>> pictures;
        for (int index = 0; index < 16; ++index)
            pictures.emplace_back(QStringLiteral("ribbon image %1").arg(index), RibbonIcon(index));
        pictures.emplace_back(QStringLiteral("History pane"), HistoryPaneIcon());
        pictures.emplace_back(QStringLiteral("Search Units pane"), SearchPaneIcon());
        for (const auto& [name, icon] : pictures) {
            const QPixmap normal = icon.pixmap(QSize(16, 16));
            QCOMPARE(normal.size(), QSize(16, 16));
            for (auto role : {QPalette::Window, QPalette::Button}) {
                const Coverage c = CoverageOver(normal, palette.color(role));
                const QString what =
                    QStringLiteral("%1 over palette role %2: %3 of %4 pixels legible")
                        .arg(name)
                        .arg(static_cast<int>(role))
                        .arg(c.legible)
                        .arg(c.covered);
                QVERIFY2(c.legible >= 24, qPrintable(what));
            }
            const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
            QVERIFY2(disabled.convertToFormat(QImage::Format_ARGB32) !=
                         normal.toImage().convertToFormat(QImage::Format_ARGB32),
                     qPrintable(name));
        }
    }

    // The form's two pictures lose the white box they were drawn on and keep
    // their ink legible on the window colour of light and dark looks alike.
    void formPicturesFollowTheLook_data() {
        QTest::addColumn<int>("id");
        for (int id : {219, 215, 216})
            QTest::addRow("look %d", id) << id;
    }
    void formPicturesFollowTheLook() {
        QFETCH(int, id);
        const QPalette palette = PaletteOf(*FindLookScheme(id));
        for (int resource : {Picture::kInvertIcon, Picture::kLogo}) {
            Picture picture;
            QVERIFY(picture.Load(resource, "GIF"));
            const QImage shown = FitToPalette(picture.Image(), palette);
            QCOMPARE(shown.size(), picture.Image().size());
            QCOMPARE(shown.pixelColor(0, 0).alpha(), 0);
            const Coverage c =
                CoverageOver(QPixmap::fromImage(shown), palette.color(QPalette::Window));
            QVERIFY2(c.legible * 2 >= c.covered,
                     qPrintable(QStringLiteral("picture %1: %2 of %3 pixels legible")
                                    .arg(resource)
                                    .arg(c.legible)
                                    .arg(c.covered)));
        }
    }

    // Exactly the white reached from the border through white neighbours
    // above, below, left or right goes transparent (a pocket touched only at
    // its corners keeps its white), on mazes of white, near-white and ink;
    // the reference is the plain fill, one pixel at a time.
    void onlyTheWhiteReachedFromTheBorderGoesTransparent() {
        const QRgb kinds[] = {qRgb(255, 255, 255), qRgb(0xf2, 0xf5, 0xf0), qRgb(20, 40, 90),
                              qRgb(0xef, 0xff, 0xff)};
        auto white = [](QRgb c) {
            return qAlpha(c) > 0 && qRed(c) >= 0xf0 && qGreen(c) >= 0xf0 && qBlue(c) >= 0xf0;
        };
        std::uint32_t seed = 7;
        for (const QSize size :
             {QSize(1, 1), QSize(5, 1), QSize(3, 3), QSize(23, 17), QSize(64, 9)}) {
            for (int round = 0; round < 6; ++round) {
                QImage picture(size, QImage::Format_ARGB32);
                for (int y = 0; y < size.height(); ++y) {
                    for (int x = 0; x < size.width(); ++x) {
                        seed = seed * 1664525u + 1013904223u;
                        // Mostly white, so that long winding white paths form.
                        const std::uint32_t pick = (seed >> 24) % 10;
                        picture.setPixel(x, y, kinds[pick < 6 ? pick % 2 : 2 + pick % 2]);
                    }
                }
                const int w = size.width();
                const int h = size.height();
                std::vector<bool> reached(static_cast<std::size_t>(w * h), false);
                std::vector<QPoint> open;
                for (int x = 0; x < w; ++x)
                    open.insert(open.end(), {QPoint(x, 0), QPoint(x, h - 1)});
                for (int y = 0; y < h; ++y)
                    open.insert(open.end(), {QPoint(0, y), QPoint(w - 1, y)});
                while (!open.empty()) {
                    const QPoint p = open.back();
                    open.pop_back();
                    if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
                        continue;
                    const std::size_t at = static_cast<std::size_t>(p.y() * w + p.x());
                    if (reached[at] || !white(picture.pixel(p)))
                        continue;
                    reached[at] = true;
                    open.insert(open.end(), {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()),
                                             QPoint(p.x(), p.y() + 1), QPoint(p.x(), p.y() - 1)});
                }
                const QImage shown = FitToPalette(picture, PaletteOf(*FindLookScheme(219)));
                int cleared = 0;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const bool gone = reached[static_cast<std::size_t>(y * w + x)];
                        cleared += gone ? 1 : 0;
                        QCOMPARE(shown.pixel(x, y), gone ? QRgb(0) : picture.pixel(x, y));
                    }
                }
                QVERIFY(size.width() < 20 || (cleared > 0 && cleared < w * h));
            }
        }
        // The pocket in the middle touches the white around it only at its
        // corners.
        QImage diamond(5, 5, QImage::Format_ARGB32);
        diamond.fill(qRgb(255, 255, 255));
        for (const QPoint ink : {QPoint(2, 1), QPoint(1, 2), QPoint(3, 2), QPoint(2, 3)})
            diamond.setPixel(ink, qRgb(0, 0, 0));
        const QImage shown = FitToPalette(diamond, PaletteOf(*FindLookScheme(219)));
        QCOMPARE(shown.pixel(2, 2), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(1, 1), QRgb(0));
        QCOMPARE(shown.pixel(2, 1), qRgb(0, 0, 0));
    }

    // On a dark window every colour's lightness is turned round through
    // QColor's HSL, pixel for pixel as the image stores it, colours that
    // differ only in their opacity included; transparent pixels stay.
    void aDarkLookTurnsEveryColourRound() {
        std::vector<QRgb> colours;
        for (int k = 0; k < 12; ++k) {
            const QRgb ink = qRgb(20 * k, 200 - 15 * k, (37 * k) % 230);
            colours.push_back(ink);
            colours.push_back(qRgba(qRed(ink), qGreen(ink), qBlue(ink), 90 + 10 * k));
        }
        colours.push_back(qRgba(0, 0, 0, 0));
        QImage picture(29, 13, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y,
                                 colours[static_cast<std::size_t>(x * 7 + y * 3) % colours.size()]);
        }
        QImage expected = picture;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QColor c = expected.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                expected.setPixelColor(x, y,
                                       QColor::fromHslF(c.hslHueF(), c.hslSaturationF(),
                                                        1.0f - 0.6f * c.lightnessF(), c.alphaF()));
            }
        }
        QCOMPARE(FitToPalette(picture, PaletteOf(*FindLookScheme(216))), expected);
        QCOMPARE(FitToPalette(picture, PaletteOf(*FindLookScheme(219))), picture);
    }

    void theStripHasSixteenImages() {
        QVERIFY(!RibbonIcon(0).pixmap(QSize(16, 16)).isNull());
        QVERIFY(!RibbonIcon(15).pixmap(QSize(16, 16)).isNull());
        QVERIFY(RibbonIcon(16).isNull());
        QVERIFY(RibbonIcon(-1).isNull());
    }

    // The window manager shows the window icon on its own background, so it
    // keeps its colours whatever the look; it offers the usual icon sizes.
    void theWindowIconKeepsItsColoursInEveryLook() {
        const QIcon icon = ApplicationIcon();
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        ApplyLookStyle(219);
        const QImage light = icon.pixmap(QSize(32, 32)).toImage();
        ApplyLookStyle(216);
        const QImage dark = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(light.size(), QSize(32, 32));
        QCOMPARE(dark, light);
    }
};

QTEST_MAIN(LooksTest)
#include "Looks_qtest.moc"
