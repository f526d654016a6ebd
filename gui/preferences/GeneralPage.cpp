// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/preferences/GeneralPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Preferences.h"
#include "gui/common/ControlIds.h"

// Shows the general options as three check boxes and a language list, and saves them when the
// sheet is accepted. The boxes are filled from a model that lives only in the constructor; Apply
// makes a new one and copies the boxes into it. The language has a model of its own, kept as long
// as the page. Until Apply runs, a change made here reaches neither the preferences nor the main
// window.
GeneralPage::GeneralPage(Preferences& prefs, SettingsStore& store, QWidget* mainWindow,
                         QWidget* parent)
    : PreferencesPage(parent),
      prefs_(prefs),
      store_(store),
      mainWindow_(mainWindow),
      language_(prefs) {
    setObjectName("GeneralPage");
    auto* group = new QGroupBox(tr("General Options"), this);
    onTop_ = WithControlId(new QCheckBox(tr("&Always on Top"), group), GeneralModel::kOnTopCheck);
    rememberLast_ =
        WithControlId(new QCheckBox(tr("Remember &last used category and units on startup"), group),
                      GeneralModel::kRememberLastCheck);
    showAbbreviation_ =
        WithControlId(new QCheckBox(tr("Show a&bbreviations when available"), group),
                      GeneralModel::kShowAbbreviationCheck);
    auto* column = new QVBoxLayout(group);
    column->addWidget(onTop_);
    column->addWidget(rememberLast_);
    column->addWidget(showAbbreviation_);
    column->addLayout(BuildLanguageRow(group));
    column->addStretch(1);
    (new QVBoxLayout(this))->addWidget(group);

    GeneralModel model(prefs_);
    showAbbreviation_->setChecked(model.showAbbreviation);
    onTop_->setChecked(model.onTop);
    rememberLast_->setChecked(model.rememberLast);
}

// Also creates languages_, which Apply reads. The returned layout has no parent yet; the caller's
// addLayout takes it over.
QLayout* GeneralPage::BuildLanguageRow(QWidget* group) {
    languages_ = WithControlId(new QComboBox(group), LanguageModel::kLanguageList);
    // Items go in by the order of Choices(), because the list's index is exchanged with the model
    // as it stands, both below and in Apply.
    for (const LanguageChoice& choice : LanguageModel::Choices()) {
        languages_->addItem(choice.name.empty()
                                ? tr("System default")
                                : QString::fromUtf8(choice.name.data(),
                                                    static_cast<qsizetype>(choice.name.size())));
    }
    languages_->setCurrentIndex(language_.Index());
    auto* label = new QLabel(tr("La&nguage:"), group);
    label->setBuddy(languages_);  // names the list for a screen reader
    // The windows' texts are made once, at start-up.
    auto* note = WithControlId(new QLabel(tr("A new language is used from the next start."), group),
                               LanguageModel::kLanguageNote);
    note->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(languages_);
    row->addStretch(1);
    auto* rows = new QVBoxLayout;
    rows->addLayout(row);
    rows->addWidget(note);
    return rows;
}

void GeneralPage::Apply() {
    GeneralModel model(prefs_);
    model.showAbbreviation = showAbbreviation_->isChecked();
    model.onTop = onTop_->isChecked();
    model.rememberLast = rememberLast_->isChecked();
    model.Ok(prefs_, store_);
    language_.SetIndex(languages_->currentIndex());
    language_.Ok(prefs_, store_);
    // The flag is read from prefs_, not from the check box, so this step must stay after the
    // model's Ok. With a null window the choice is only saved.
    if (mainWindow_) {
        // Changing the flag hides a shown window; showing it again keeps its
        // place and size.
        mainWindow_->setWindowFlag(Qt::WindowStaysOnTopHint, prefs_.onTop != 0);
        mainWindow_->show();
    }
}
