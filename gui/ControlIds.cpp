#include "gui/ControlIds.h"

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
    // An exclusive group turns the first button on; a stored value outside
    // the range must show none.
    group->setExclusive(false);
    int value = 0;
    for (const RadioItem& item : items) {
        auto* radio = WithControlId(new QRadioButton(item.text, parent), item.id);
        radio->setChecked(value == checked);
        group->addButton(radio, value++);
        layout->addWidget(radio);
    }
    group->setExclusive(true);
    return group;
}
