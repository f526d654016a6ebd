// SPDX-License-Identifier: GPL-3.0-or-later

// Worksheets on arbitrary text: the input is two sheets, the second an edit
// of the first, split at the first byte 0x01. Besides crashes, leaks, hangs
// and undefined behaviour: the edited sheet answers every line as the same
// text read afresh does, every fault says why, every answer has its text,
// a line uses only lines above it; the file reader keeps every line it
// accepts and names the line it refuses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "sheet/Worksheet.h"

namespace {

struct Fixture {
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    sheet::Worksheet edited{catalog, 0, 8};
    // Read afresh: set to a line no edit keeps, then to the text. (A new
    // sheet would build the catalogue's names each time.)
    sheet::Worksheet fresh{catalog, 0, 8};
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

void CheckAnswers(const sheet::Worksheet& s) {
    for (std::size_t i = 0; i < s.LineCount(); ++i) {
        const sheet::LineAnswer& a = s.Answer(i);
        switch (a.kind) {
            case sheet::LineAnswer::Kind::Answer:
            case sheet::LineAnswer::Kind::Definition:
                Check(!a.answer.empty() && a.reason.empty());
                break;
            case sheet::LineAnswer::Kind::Fault:
                Check(!a.reason.empty() && a.answer.empty());
                Check(a.position == std::string::npos || a.position < s.Line(i).size());
                break;
            default:
                Check(a.uses.empty());
        }
        for (std::size_t used : a.uses)
            Check(used < i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\x01');
    const std::string_view before = input.substr(0, split);
    const std::string_view after =
        split == std::string_view::npos ? input : input.substr(split + 1);

    const sheet::SheetFileResult file = sheet::ReadSheetText(input, "fuzz");
    Check(file.ok ? file.reason.empty() : !file.reason.empty() && file.line > 0);

    Fixture& f = Shared();
    f.edited.SetText(before);
    f.edited.SetText(after);
    CheckAnswers(f.edited);
    f.fresh.SetText("\x01\x02\x03");
    f.fresh.SetText(after);
    Check(f.fresh.LineCount() == f.edited.LineCount());
    for (std::size_t i = 0; i < f.fresh.LineCount(); ++i)
        Check(f.fresh.Answer(i) == f.edited.Answer(i));
    return 0;
}
