#include "gui/Looks.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

struct Scheme {
    QColor window;
    QColor base;
    QColor button;
    QColor highlight;
    QColor text;
};

QPalette PaletteOf(const Scheme& s) {
    QPalette p;
    p.setColor(QPalette::Window, s.window);
    p.setColor(QPalette::Base, s.base);
    p.setColor(QPalette::AlternateBase, s.window.lighter(105));
    p.setColor(QPalette::Button, s.button);
    p.setColor(QPalette::Highlight, s.highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, s.text);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, s.text.lighter(250));
    p.setColor(QPalette::Disabled, QPalette::WindowText, s.text.lighter(250));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, s.text.lighter(250));
    p.setColor(QPalette::Dark, s.window.darker(160));
    p.setColor(QPalette::Mid, s.window.darker(130));
    return p;
}

// The scheme of the Office 2007 looks, kept for ids 211 to 214.
Scheme g_office2007 = {QColor(0xd5, 0xe4, 0xf2), Qt::white, QColor(0xe3, 0xef, 0xfb),
                       QColor(0x3d, 0x7b, 0xc4), QColor(0x15, 0x42, 0x8b)};

}  // namespace

void ApplyLookStyle(int lookId) {
    const Scheme plain = {QColor(0xd4, 0xd0, 0xc8), Qt::white, QColor(0xd4, 0xd0, 0xc8),
                          QColor(0x0a, 0x24, 0x6a), Qt::black};
    QString style = QStringLiteral("Fusion");
    Scheme scheme = plain;
    switch (lookId) {
        case 205:  // the plain framework style
            style = QStringLiteral("Windows");
            break;
        case 206:
            scheme = {QColor(0xf0, 0xef, 0xec), Qt::white, QColor(0xf7, 0xf6, 0xf3),
                      QColor(0x31, 0x6a, 0xc5), Qt::black};
            break;
        case 207:
            scheme = {QColor(0xec, 0xe9, 0xd8), Qt::white, QColor(0xf4, 0xf3, 0xee),
                      QColor(0x31, 0x6a, 0xc5), Qt::black};
            break;
        case 208:
            scheme = {QColor(0xc3, 0xda, 0xf9), Qt::white, QColor(0xdd, 0xec, 0xfe),
                      QColor(0x4b, 0x7d, 0xc9), Qt::black};
            break;
        case 209:
            scheme = {QColor(0xee, 0xed, 0xe5), Qt::white, QColor(0xf3, 0xf2, 0xec),
                      QColor(0x33, 0x99, 0xff), Qt::black};
            break;
        case 210:
            scheme = {QColor(0xce, 0xd4, 0xdf), Qt::white, QColor(0xe9, 0xec, 0xf0),
                      QColor(0x33, 0x99, 0xff), Qt::black};
            break;
        case 215:
            g_office2007 = {QColor(0xd5, 0xe4, 0xf2), Qt::white, QColor(0xe3, 0xef, 0xfb),
                            QColor(0x3d, 0x7b, 0xc4), QColor(0x15, 0x42, 0x8b)};
            scheme = g_office2007;
            break;
        case 216:
            g_office2007 = {QColor(0x53, 0x53, 0x53), QColor(0x3a, 0x3a, 0x3a),
                            QColor(0x62, 0x62, 0x62), QColor(0xe8, 0x9a, 0x2c),
                            QColor(0xf0, 0xf0, 0xf0)};
            scheme = g_office2007;
            break;
        case 217:
            g_office2007 = {QColor(0xdd, 0xe0, 0xe6), Qt::white, QColor(0xec, 0xee, 0xf2),
                            QColor(0x6b, 0x7d, 0x96), QColor(0x20, 0x20, 0x20)};
            scheme = g_office2007;
            break;
        case 218:
            g_office2007 = {QColor(0xd0, 0xe6, 0xec), Qt::white, QColor(0xe2, 0xf1, 0xf4),
                            QColor(0x2a, 0x8a, 0xa6), QColor(0x10, 0x3a, 0x48)};
            scheme = g_office2007;
            break;
        case 219:
            scheme = {QColor(0xe9, 0xee, 0xf5), Qt::white, QColor(0xf2, 0xf5, 0xf9),
                      QColor(0x33, 0x99, 0xff), Qt::black};
            break;
        default:  // 211..214
            scheme = g_office2007;
            break;
    }
    if (QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0) {
        if (QStyle* created = QStyleFactory::create(style))
            QApplication::setStyle(created);
    }
    QApplication::setPalette(PaletteOf(scheme));
}
