// SPDX-License-Identifier: GPL-3.0-or-later

// The Result Format page of the options sheet, without widgets: which format
// and precision the page shows, its live preview, and what its OK stores.
#pragma once

#include <string>
#include <vector>

class SettingsStore;
struct Preferences;

class ResultFormatModel {
  public:
    // Control ids of dialog 317.
    static constexpr int kPrecisionList = 1010;
    static constexpr int kAutoFormatRadio = 1017;
    static constexpr int kScientificRadio = 1018;
    static constexpr int kFixedRadio = 1019;
    static constexpr int kPreview = 1020;
    static constexpr int kDecimalCommaCheck = 1090;

    static constexpr double kSample = 123.4567897689834;
    static constexpr int kMaxPagePrecision = 8;

    // A stored Format outside 0..2 turns no radio button on (format -1); a
    // stored Precision outside 0..8 selects no item (index -1).
    explicit ResultFormatModel(const Preferences& prefs);

    // "0" to "8": an item's index is its value.
    static std::vector<std::string> PrecisionItems();

    int Format() const { return format_; }
    int PrecisionIndex() const { return precisionIndex_; }
    void SetFormat(int format) { format_ = format; }
    void SetPrecisionIndex(int index) { precisionIndex_ = index; }

    // AutoFormat shows 14 significant digits of the sample and disables the
    // precision list; Scientific and Fixed use the page's precision, or with
    // no item selected the stored one, formatted as the output box would.
    // The preview is written with the page's decimal mark.
    std::string Preview() const;
    bool PrecisionEnabled() const { return format_ != 0; }

    // "Decimal comma": the windows read and show 1,5 for one and a half.
    bool DecimalComma() const { return decimalComma_; }
    void SetDecimalComma(bool on) { decimalComma_ = on; }

    // Stores Format, and Precision only under Scientific or Fixed; the
    // decimal comma only when it changed.
    void Ok(Preferences& prefs, SettingsStore& store) const;

  private:
    int format_ = -1;
    int precisionIndex_ = -1;
    int storedPrecision_ = 5;
    bool decimalComma_ = false;
};
