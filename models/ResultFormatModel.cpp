// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/ResultFormatModel.h"

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/ResultText.h"

ResultFormatModel::ResultFormatModel(const Preferences& prefs)
    : storedPrecision_(prefs.precision), decimalComma_(prefs.Mark() == DecimalMark::Comma) {
    format_ = prefs.format >= 0 && prefs.format <= 2 ? prefs.format : -1;
    precisionIndex_ =
        prefs.precision >= 0 && prefs.precision <= kMaxPagePrecision ? prefs.precision : -1;
}

std::vector<std::string> ResultFormatModel::PrecisionItems() {
    std::vector<std::string> items;
    for (int i = 0; i <= kMaxPagePrecision; ++i)
        items.push_back(std::to_string(i));
    return items;
}

std::string ResultFormatModel::Preview() const {
    const int precision =
        EffectivePrecision(precisionIndex_ >= 0 ? precisionIndex_ : storedPrecision_);
    std::string text;
    switch (format_) {
        case 0:
            text = FormatDouble('g', 14, kSample);
            break;
        case 1:
            text = FormatDouble('e', precision, kSample);
            break;
        case 2:
            text = FormatDouble('f', precision, kSample);
            break;
        default:
            return {};
    }
    UseDecimalMark(text.data(), text.data() + text.size(),
                   decimalComma_ ? DecimalMark::Comma : DecimalMark::Point);
    return text;
}

void ResultFormatModel::Ok(Preferences& prefs, SettingsStore& store) const {
    const int decimalComma = decimalComma_ ? 1 : 0;
    if (decimalComma != (prefs.Mark() == DecimalMark::Comma ? 1 : 0)) {
        prefs.decimalComma = decimalComma;
        WriteSetting(store, settings::kDecimalComma, decimalComma);
    }
    // Nothing on the page stands for a Format outside 0..2 or for an unlisted
    // precision; storing "none selected" (-1) would replace the user's value
    // with one no format understands, so such values stay as they are.
    if (format_ < 0 || format_ > 2)
        return;
    prefs.format = format_;
    WriteSetting(store, settings::kFormat, format_);
    if ((format_ == 1 || format_ == 2) && precisionIndex_ >= 0) {
        prefs.precision = precisionIndex_;
        WriteSetting(store, settings::kPrecision, precisionIndex_);
    }
}
