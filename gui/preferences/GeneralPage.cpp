// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/preferences/GeneralPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "base/Preferences.h"
#include "gui/common/ControlIds.h"

GeneralPage::GeneralPage(Preferences& prefs, SettingsStore& store, QWidget* mainWindow,
                         QWidget* parent)
    : PreferencesPage(parent), prefs_(prefs), store_(store), mainWindow_(mainWindow) {
    setObjectName("GeneralPage");
    auto* group = new QGroupBox("General Options", this);
    onTop_ = WithControlId(new QCheckBox("&Always on Top", group), GeneralModel::kOnTopCheck);
    rememberLast_ =
        WithControlId(new QCheckBox("Remember &last used category and units on startup", group),
                      GeneralModel::kRememberLastCheck);
    showAbbreviation_ = WithControlId(new QCheckBox("Show a&bbreviations when available", group),
                                      GeneralModel::kShowAbbreviationCheck);
    auto* column = new QVBoxLayout(group);
    column->addWidget(onTop_);
    column->addWidget(rememberLast_);
    column->addWidget(showAbbreviation_);
    column->addStretch(1);
    (new QVBoxLayout(this))->addWidget(group);

    GeneralModel model(prefs_);
    showAbbreviation_->setChecked(model.showAbbreviation);
    onTop_->setChecked(model.onTop);
    rememberLast_->setChecked(model.rememberLast);
}

void GeneralPage::Apply() {
    GeneralModel model(prefs_);
    model.showAbbreviation = showAbbreviation_->isChecked();
    model.onTop = onTop_->isChecked();
    model.rememberLast = rememberLast_->isChecked();
    model.Ok(prefs_, store_);
    if (mainWindow_) {
        // Changing the flag hides a shown window; showing it again keeps its
        // place and size.
        mainWindow_->setWindowFlag(Qt::WindowStaysOnTopHint, prefs_.onTop != 0);
        mainWindow_->show();
    }
}
