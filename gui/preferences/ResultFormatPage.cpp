// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/preferences/ResultFormatPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/common/ControlIds.h"

using M = ResultFormatModel;

// Lets the user choose how results are written and shows a sample that follows each choice. A
// control passes its change to model_ and then calls UpdatePreview, which reads the model back, so
// the controls need not know of each other. The preferences are handed over for saving only in
// Apply; after a Cancel the choices go away with the page.
ResultFormatPage::ResultFormatPage(Preferences& prefs, SettingsStore& store, QWidget* parent)
    : PreferencesPage(parent), prefs_(prefs), store_(store), model_(prefs) {
    setObjectName("ResultFormatPage");
    auto* group = new QGroupBox(tr("Select the format of the result  "), this);
    auto* column = new QVBoxLayout(group);
    formats_ = AddRadioGroup(group, column,
                             {{M::kAutoFormatRadio, tr("&AutoFormat")},
                              {M::kScientificRadio, tr("&Scientific")},
                              {M::kFixedRadio, tr("&Fixed")}},
                             model_.Format());
    precision_ = WithControlId(new QComboBox(group), M::kPrecisionList);
    // Items are added in the model's order, because the list's index goes to SetPrecisionIndex as
    // it stands.
    for (const std::string& item : M::PrecisionItems())
        precision_->addItem(QString::fromStdString(item));
    precision_->setCurrentIndex(model_.PrecisionIndex());
    auto* precisionRow = new QHBoxLayout;
    auto* precisionLabel = new QLabel(tr("Set decimal &precision"), group);
    precisionLabel->setBuddy(precision_);  // names the list for a screen reader
    precisionRow->addWidget(precisionLabel);
    precisionRow->addWidget(precision_);
    precisionRow->addStretch(1);
    column->addLayout(precisionRow);

    // The comma instead of the point, for input and output alike; the
    // store and the command line keep the point.
    auto* numbersGroup = new QGroupBox(tr("Numbers  "), this);
    decimalComma_ = WithControlId(
        new QCheckBox(tr("Decimal co&mma (1,5; a function's arguments separated by ';')"),
                      numbersGroup),
        M::kDecimalCommaCheck);
    decimalComma_->setChecked(model_.DecimalComma());
    (new QVBoxLayout(numbersGroup))->addWidget(decimalComma_);

    auto* previewGroup = new QGroupBox(tr("Preview  "), this);
    // This text stays only while the model's format is negative, as UpdatePreview then returns
    // before it sets another.
    preview_ = WithControlId(new QLabel("Static", previewGroup), M::kPreview);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFont(QFont("Arial", 13));
    (new QVBoxLayout(previewGroup))->addWidget(preview_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(numbersGroup);
    layout->addWidget(previewGroup);
    layout->addStretch(1);

    // The controls were set before their signals were connected, so nothing has asked for a
    // preview yet and the first one is made here.
    UpdatePreview();
    connect(formats_, &QButtonGroup::idClicked, this, [this](int format) {
        model_.SetFormat(format);
        UpdatePreview();
    });
    connect(precision_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.SetPrecisionIndex(index);
        UpdatePreview();
    });
    connect(decimalComma_, &QCheckBox::toggled, this, [this](bool on) {
        model_.SetDecimalComma(on);
        UpdatePreview();
    });
}

void ResultFormatPage::UpdatePreview() {
    if (model_.Format() < 0)
        return;
    // Asked again at each update, so that a click on another format enables or disables the list
    // at once.
    precision_->setEnabled(model_.PrecisionEnabled());
    preview_->setText(QString::fromStdString(model_.Preview()));
}

// The controls are not read here: the connections have already passed each change to model_.
void ResultFormatPage::Apply() {
    model_.Ok(prefs_, store_);
}
