#include "workspace/ResultFormat_ui.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/ControlId_ui.h"

using M = ResultFormatModel;

CResultFormat::CResultFormat(Preferences& prefs, SettingsStore& store, QWidget* parent)
    : COptionsPage(parent), prefs_(prefs), store_(store), model_(prefs) {
    setObjectName("CResultFormat");
    auto* group = new QGroupBox("Select the format of the result  ", this);
    formats_ = new QButtonGroup(this);
    // With no button on (a stored Format outside 0..2) the group must allow it.
    formats_->setExclusive(false);
    const struct {
        int id;
        const char* text;
    } kRadios[] = {{M::kAutoFormatRadio, "AutoFormat"},
                   {M::kScientificRadio, "Scientific"},
                   {M::kFixedRadio, "Fixed"}};
    auto* column = new QVBoxLayout(group);
    for (int format = 0; format < 3; ++format) {
        auto* radio =
            WithControlId(new QRadioButton(kRadios[format].text, group), kRadios[format].id);
        radio->setChecked(model_.Format() == format);
        formats_->addButton(radio, format);
        column->addWidget(radio);
    }
    formats_->setExclusive(true);
    precision_ = WithControlId(new QComboBox(group), M::kPrecisionList);
    for (const std::string& item : M::PrecisionItems())
        precision_->addItem(QString::fromStdString(item));
    precision_->setCurrentIndex(model_.PrecisionIndex());
    auto* precisionRow = new QHBoxLayout;
    precisionRow->addWidget(new QLabel("Set decimal precision", group));
    precisionRow->addWidget(precision_);
    precisionRow->addStretch(1);
    column->addLayout(precisionRow);

    auto* previewGroup = new QGroupBox("Preview  ", this);
    preview_ = WithControlId(new QLabel("Static", previewGroup), M::kPreview);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFont(QFont("Arial", 13));
    (new QVBoxLayout(previewGroup))->addWidget(preview_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(previewGroup);
    layout->addStretch(1);

    UpdatePreview();
    connect(formats_, &QButtonGroup::idClicked, this, [this](int format) {
        model_.SetFormat(format);
        UpdatePreview();
    });
    connect(precision_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.SetPrecisionIndex(index);
        UpdatePreview();
    });
}

void CResultFormat::UpdatePreview() {
    if (model_.Format() < 0)
        return;
    precision_->setEnabled(model_.PrecisionEnabled());
    preview_->setText(QString::fromStdString(model_.Preview()));
}

void CResultFormat::OnOK() {
    model_.Ok(prefs_, store_);
}
