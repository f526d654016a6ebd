// SPDX-License-Identifier: GPL-3.0-or-later

// Control ids of the dialog layouts live on as the widgets' object names, so
// that code and tests find a control by the id the layouts give it.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QButtonGroup;
class QBoxLayout;

inline QString ControlName(int id) {
    return QString::number(id);
}

template <class W>
W* WithControlId(W* widget, int id) {
    widget->setObjectName(ControlName(id));
    return widget;
}

template <class W>
W* FindControl(const QWidget* parent, int id) {
    return parent->findChild<W*>(ControlName(id));
}

// Dialog units of a layout to pixels, from the dialog's font: a horizontal
// unit is a quarter of the average character width, a vertical one an eighth
// of the character height.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);
    int X(int du) const { return du * baseX_ / 4; }
    int Y(int du) const { return du * baseY_ / 8; }
    QRect Rect(int x, int y, int width, int height) const {
        return QRect(X(x), Y(y), X(width), Y(height));
    }

  private:
    int baseX_;
    int baseY_;
};

struct RadioItem {
    int id;
    QString text;
};

// One group of radio buttons, added to layout in order; a button's index in
// the group is its value, and the button of value checked is on (none when
// checked is out of range).
QButtonGroup* AddRadioGroup(QWidget* parent, QBoxLayout* layout,
                            std::initializer_list<RadioItem> items, int checked);
