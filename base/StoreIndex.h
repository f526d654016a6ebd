// SPDX-License-Identifier: GPL-3.0-or-later

// A large store read in part. A command that converts within one category
// needs none of the other categories' custom units, which are nearly all of
// a store of 100,000 (5.7 MB, some 40 ms to read and parse). The store's
// text is read without the lines of one section (the custom units) but those
// a caller picks by two keys of their entry names (a unit's name, its
// category's), in file order, with every other section whole: what the
// caller builds from it is what it would build from the whole file.
//
// The lines' places are kept in an index beside the store ("Vardimo.INI"
// and "Vardimo.INI.index"), made from the whole text by the first command
// that reads the store after it changed, and used only while the store is
// the file it was made from: the same device, inode, size, modification and
// change time. A store written atomically is a new inode; one edited in
// place has a new change time, unless the edit fell in the same tick of the
// file system's clock as the index's look, so an index is made only of a
// store unchanged for kStoreSettledNs. An index that is missing, stale, torn
// or not ours is ignored and made again; without one the store is read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StoreFile;

// The keys a line of the indexed section is picked by.
struct LineKeys {
    std::string_view first;   // a custom unit's name
    std::string_view second;  // its category's name
};
// A line's keys from its entry name (unescaped); nothing for a line that
// names nothing a caller could pick (it is then left out of every part).
using LineKeysOf = std::optional<LineKeys> (*)(std::string_view entryName);

struct StorePick {
    std::string_view section;
    LineKeysOf keysOf = nullptr;
    // The lines whose first key is one of firsts or whose second is one of
    // seconds are kept.
    std::vector<std::string> firsts;
    std::vector<std::string> seconds;
};

// Stores smaller than this are read whole and get no index: reading them
// costs less than the index would save.
inline constexpr std::uint64_t kIndexedStoreBytes = 1 << 20;
// How long a store must have been left alone before an index is made of it:
// longer than the coarsest clock of a local file system's times.
inline constexpr std::int64_t kStoreSettledNs = 2'000'000'000;

struct StoreIndexRules {
    std::uint64_t smallestIndexed = kIndexedStoreBytes;
    std::int64_t settledNs = kStoreSettledNs;
};

std::filesystem::path StoreIndexPath(const std::filesystem::path& store);

// The picked part of the store's text: through the index when it is the
// store's, else from the whole text (and the index made for the next
// command, when the store is large and settled). False, with the reason,
// when the store cannot be read.
bool ReadStorePart(const StoreFile& file, const StorePick& pick, std::string& text,
                   std::string& error, const StoreIndexRules& rules = {});
