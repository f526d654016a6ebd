// SPDX-License-Identifier: GPL-3.0-or-later

// Export and import of custom conversions: the ".zvc" file, one byte per
// character (ISO 8859-1), a "$" line per custom category followed by a "#"
// line per custom unit key, each ended by CR CR LF.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class UnitCatalog;
class SettingsStore;

struct ExportResult {
    bool ok = false;    // the file was written and is in place
    std::string error;  // why not, naming the file
    std::size_t categoriesWritten = 0;
    std::size_t unitsWritten = 0;
    // Store entry names the file cannot carry (characters beyond U+00FF, a
    // line break or NUL, bytes that are not UTF-8); the others were written.
    std::vector<std::string> unwritable;
};

// Writes the entry names of "CustomCategories" and "CustomUnits" as the store
// lists them. The file appears complete or not at all.
ExportResult ExportCustomConversions(const SettingsStore& store, const std::filesystem::path& file);

enum class ImportSkip : std::size_t {
    LineTooLong,         // over kMaxImportLineBytes
    NulCharacter,        // a NUL in the name (other control characters are kept)
    EmptyName,           // nothing left after the markers were removed
    NameTooLongToStore,  // over the store's limit on entry names, in characters
    MalformedKey,        // a unit line whose key cannot be read
    MarkerInUnitName,    // a "?" in the unit name would split its key elsewhere
    FactorOutOfRange,    // a factor that is not positive and finite
    NoSuchCategory,      // a unit line before (or without) its category
    Count
};
std::string_view ImportSkipText(ImportSkip reason);

struct ImportResult {
    bool ok = false;      // the file was read to its end and the store written
    bool opened = false;  // false: nothing was read or imported
    bool stored = false;  // what was added reached the store
    std::string error;    // why not, naming the file
    std::size_t lines = 0;
    std::size_t categoriesAdded = 0;
    std::size_t categoriesPresent = 0;  // already in the catalogue: kept as they were
    std::size_t unitsAdded = 0;
    std::size_t unitsPresent = 0;
    std::size_t otherLines = 0;  // neither marker (blank lines included): ignored
    std::array<std::size_t, static_cast<std::size_t>(ImportSkip::Count)> skipped{};

    struct SkippedLine {
        std::size_t line;  // 1-based
        ImportSkip reason;
    };
    // The first kMaxReportedSkips skipped lines, for a per-line report.
    std::vector<SkippedLine> skippedLines;

    std::size_t Skipped(ImportSkip reason) const {
        return skipped[static_cast<std::size_t>(reason)];
    }
    std::size_t SkippedTotal() const;
};

inline constexpr std::size_t kMaxImportLineBytes = 64 * 1024;
inline constexpr std::size_t kMaxReportedSkips = 100;

// Adds the file's categories and units to catalog and to its store, in one
// write of the store. Existing categories and units keep their definitions.
// Bad lines are skipped and counted; a file that cannot be opened imports
// nothing. Whatever was added before a read error stays, in catalogue and
// store alike.
ImportResult ImportCustomConversions(UnitCatalog& catalog, const std::filesystem::path& file);

// The file's bytes and the core's UTF-8 text.
std::string Latin1ToUtf8(std::string_view latin1);
// False when text holds a character beyond U+00FF or is not UTF-8.
bool Utf8ToLatin1(std::string_view text, std::string& latin1);
