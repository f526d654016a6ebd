// SPDX-License-Identifier: GPL-3.0-or-later

// Every dialog reached from the keyboard alone, in every language: each
// button and each label that names a control carries an Alt letter, no two
// visible at once share one, and a label's letter takes the focus to the
// control it names.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "gui/common/ControlIds.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/CoordinatesDialog.h"
#include "gui/dialogs/CustomCategoriesDialog.h"
#include "gui/dialogs/CustomUnitsDialog.h"
#include "gui/dialogs/HelpDialog.h"
#include "gui/preferences/PreferencesDialog.h"
#include "gui/window/Translations.h"
#include "models/Session.h"
#include "support/WidgetTestSupport.h"

namespace {

// The letter after a single '&' ("&&" is an ampersand), upper case; a null
// character when the text has none.
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

// OK and Cancel are Enter and Esc, as in every dialog of this desktop.
bool ReachedByEnterOrEscape(const QAbstractButton* button) {
    if (auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget())) {
        const QDialogButtonBox::ButtonRole role =
            box->buttonRole(const_cast<QAbstractButton*>(button));
        return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole;
    }
    // The dialogs' own OK button, control id 1.
    auto* push = qobject_cast<const QPushButton*>(button);
    return push && push->isDefault() && push->objectName() == ControlName(1);
}

// What is wrong with the window as it shows now; empty when nothing is.
QStringList Problems(QWidget* window) {
    QStringList problems;
    QMap<QChar, QString> taken;
    auto take = [&](QChar letter, const QString& text) {
        if (letter.isNull())
            return;
        if (taken.contains(letter))
            problems
                << QStringLiteral("'%1' and '%2' share Alt+%3").arg(taken[letter], text, letter);
        taken.insert(letter, text);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty() || ReachedByEnterOrEscape(button))
                continue;
            if (MnemonicOf(button->text()).isNull())
                problems << QStringLiteral("button '%1' has no Alt letter").arg(button->text());
            take(MnemonicOf(button->text()), button->text());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->buddy())
                continue;
            if (MnemonicOf(label->text()).isNull())
                problems << QStringLiteral("label '%1' has no Alt letter").arg(label->text());
            take(MnemonicOf(label->text()), label->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            take(MnemonicOf(group->title()), group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                take(MnemonicOf(tabs->tabText(i)), tabs->tabText(i));
        }
    }
    return problems;
}

// Alt and each label's letter put the focus on the control it names.
QStringList LettersThatMissTheirControl(QWidget* window) {
    QStringList missed;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (!buddy || !label->isVisibleTo(window) || !buddy->isEnabled())
            continue;
        const QChar letter = MnemonicOf(label->text());
        if (letter.isNull() || letter < u'A' || letter > u'Z')
            continue;
        window->setFocus();
        QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - u'A')),
                        Qt::AltModifier);
        if (QApplication::focusWidget() != buddy)
            missed << label->text();
    }
    return missed;
}

// What a dialog is built from: the store, the catalogue over it, the
// session over both, and the preferences.
struct Program {
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    Session session{catalog, store};
    Preferences prefs;
};
using DialogMaker = std::function<std::unique_ptr<QDialog>(Program&)>;

}  // namespace

class MnemonicsTest : public QObject {
    Q_OBJECT
  private slots:
    void everyButtonAndLabelHasItsOwnLetter_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<DialogMaker>("make");
        const std::pair<const char*, DialogMaker> dialogs[] = {
            {"About", [](Program& p) { return std::make_unique<AboutDialog>(p.store); }},
            {"Help", [](Program& p) { return std::make_unique<HelpDialog>(p.store); }},
            {"Coordinate Conversion",
             [](Program&) { return std::make_unique<CoordinatesDialog>(); }},
            {"Add / Remove Categories",
             [](Program& p) { return std::make_unique<CustomCategoriesDialog>(p.catalog); }},
            {"Add / Remove Units",
             [](Program& p) { return std::make_unique<CustomUnitsDialog>(p.session); }},
            {"Preferences",
             [](Program& p) {
                 return std::unique_ptr<QDialog>(
                     BuildPreferences(nullptr, p.catalog, p.store, p.prefs, nullptr, nullptr)
                         .release());
             }},
        };
        // The windows' own translations: each has its own letters to clash.
        for (const char* language : {"en", "de", "fr", "es"}) {
            for (const auto& [name, make] : dialogs)
                QTest::addRow("%s in %s", name, language) << QString(language) << make;
        }
    }

    void everyButtonAndLabelHasItsOwnLetter() {
        QFETCH(QString, language);
        QFETCH(DialogMaker, make);
        Translations translations;
        QVERIFY(translations.Install(language));
        Program program;
        const std::unique_ptr<QDialog> dialog = make(program);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // A sheet is checked page by page: only the page shown takes keys.
        auto* tabs = dialog->findChild<QTabWidget*>();
        const int pages = tabs ? tabs->count() : 1;
        for (int page = 0; page < pages; ++page) {
            if (tabs)
                tabs->setCurrentIndex(page);
            const QString where = tabs ? tabs->tabText(page) : dialog->windowTitle();
            const QStringList problems = Problems(dialog.get());
            QVERIFY2(problems.isEmpty(), qPrintable(where + ": " + problems.join("; ")));
            const QStringList missed = LettersThatMissTheirControl(dialog.get());
            QVERIFY2(missed.isEmpty(),
                     qPrintable(where + ": focus did not follow " + missed.join(", ")));
        }
    }
};

QTEST_MAIN(MnemonicsTest)
#include "Mnemonics_qtest.moc"
