// SPDX-License-Identifier: GPL-3.0-or-later

// A Favourites section as a hand edit or an older version leaves it: many
// numbered pairs under a Count that says something else.
#pragma once

#include <string>

#include "base/SettingsStore.h"

// Pairs 0..pairs-1 of the category, input units "<input> N", all to output.
inline bool WriteFavouritePairs(SettingsStore& store, int pairs, int count,
                                const std::string& category, const std::string& input,
                                const std::string& output) {
    store.BeginBatch();
    store.WriteInt("Favourites", "Count", count);
    for (int i = 0; i < pairs; ++i) {
        const std::string n = std::to_string(i);
        store.WriteString("Favourites", n + ".Category", category);
        store.WriteString("Favourites", n + ".Input", input + " " + n);
        store.WriteString("Favourites", n + ".Output", output);
    }
    return store.CommitBatch();
}
