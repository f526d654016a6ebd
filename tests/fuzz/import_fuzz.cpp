// SPDX-License-Identifier: GPL-3.0-or-later

// The ".zvc" import on arbitrary bytes. Besides crashes, leaks and undefined
// behaviour: the import always reads the file to its end, every line is
// counted exactly once, and what it added to the catalogue is what the next
// start of the program reads back from the store.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/ExportImport.h"

namespace {

// The factor as its exact text: a NaN read from a file must compare equal
// to itself.
using Row = std::tuple<std::string, int, std::string, std::string, int>;

std::vector<Row> Customisations(const UnitCatalog& catalog) {
    std::vector<Row> rows;
    for (const auto& category : catalog.Categories()) {
        if (category->custom)
            rows.emplace_back(category->name, category->visible, "", "", 0);
        for (const auto& unit : category->Units()) {
            if (unit->custom)
                rows.emplace_back(category->name, category->visible, unit->name,
                                  FormatRoundTrip(unit->factor), unit->inverse);
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The input lives in an anonymous memory file, opened by name through /proc,
// so that the import reads it the way it reads a file on disk.
int InputFd() {
    static const int fd = ::memfd_create("import.zvc", MFD_CLOEXEC);
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = InputFd();
    if (fd < 0 || ::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog(store);
    const ImportResult result =
        ImportCustomConversions(catalog, "/proc/self/fd/" + std::to_string(fd));
    if (!result.ok || !result.opened)
        std::abort();
    const std::size_t counted = result.categoriesAdded + result.categoriesPresent +
                                result.unitsAdded + result.unitsPresent + result.otherLines +
                                result.SkippedTotal();
    if (counted != result.lines)
        std::abort();

    UnitCatalog restarted(store);
    restarted.LoadCustomizations();
    if (Customisations(restarted) != Customisations(catalog))
        std::abort();
    return 0;
}
