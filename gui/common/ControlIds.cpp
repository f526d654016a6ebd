// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/common/ControlIds.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>

DialogUnits::DialogUnits(const QFont& font) {
    QFontMetrics metrics(font);
    // The average over the Latin alphabet, rounded, as dialog templates use.
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX_ = (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
    baseY_ = metrics.height();
}

QButtonGroup* AddRadioGroup(QWidget* parent, QBoxLayout* layout,
                            std::initializer_list<RadioItem> items, int checked) {
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    int value = 0;
    for (const RadioItem& item : items) {
        auto* radio = WithControlId(new QRadioButton(item.text, parent), item.id);
        group->addButton(radio, value++);
        layout->addWidget(radio);
    }
    // Checked only now that the group is exclusive: the group must know its
    // checked button to turn it off when another is clicked. A stored value
    // outside the range checks none.
    if (QAbstractButton* button = group->button(checked))
        button->setChecked(true);
    return group;
}
