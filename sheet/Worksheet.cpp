// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet's lines and their answers.
#include "sheet/Worksheet.h"

#include "catalogue/UnitCatalog.h"

namespace sheet {

struct Worksheet::State {
    const UnitCatalog& catalog;
    int format;
    int precision;
    std::vector<std::string> lines;
    std::vector<LineAnswer> answers;
};

Worksheet::Worksheet(const UnitCatalog& catalog, int format, int precision)
    : state_(std::make_unique<State>(State{catalog, format, precision, {}, {}})) {}

Worksheet::~Worksheet() = default;

std::vector<std::size_t> Worksheet::SetText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return SetLines(std::move(lines));
}

std::vector<std::size_t> Worksheet::SetLines(std::vector<std::string> lines) {
    state_->lines = std::move(lines);
    state_->answers.assign(state_->lines.size(), LineAnswer());
    return {};
}

std::vector<std::size_t> Worksheet::RatesChanged() { return {}; }
std::vector<std::size_t> Worksheet::CatalogueChanged() { return {}; }
std::vector<std::size_t> Worksheet::SetFormat(int format, int precision) {
    state_->format = format;
    state_->precision = precision;
    return {};
}

std::size_t Worksheet::LineCount() const { return state_->lines.size(); }
std::string_view Worksheet::Line(std::size_t index) const { return state_->lines.at(index); }
const LineAnswer& Worksheet::Answer(std::size_t index) const { return state_->answers.at(index); }
bool Worksheet::AnyFault() const { return false; }

}  // namespace sheet
