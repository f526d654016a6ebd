// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/form/DecimalKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "base/Preferences.h"

DecimalKey::DecimalKey(const Preferences& prefs, QLineEdit* edit) : QObject(edit), prefs_(prefs) {
    edit->installEventFilter(this);
}

bool DecimalKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || prefs_.Mark() != DecimalMark::Comma)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool decimalKey = (key->modifiers() & Qt::KeypadModifier) &&
                            (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma);
    const QString comma = QStringLiteral(",");
    if (!decimalKey || key->text() == comma)
        return false;
    // Typed as the comma key would be, so the field's undo, selection and
    // edit signals behave as for any other key.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Comma, key->modifiers(), comma, key->isAutoRepeat(),
                    static_cast<ushort>(key->count()));
    QCoreApplication::sendEvent(watched, &typed);
    return true;
}
