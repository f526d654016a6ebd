// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "base/SettingsStore.h"

// An in-memory store that counts the writes reaching its backing (a batch is
// one), lists every change in order as "Section/Entry=value" ("Section/Entry"
// for a deletion), and can be told that its backing refuses them.
class RecordingStore : public MemorySettingsStore {
  public:
    int persists = 0;
    bool refuseWrites = false;
    std::vector<std::string> writes;

  protected:
    bool Persist(const std::vector<Change>& changes) override {
        ++persists;
        for (const Change& c : changes)
            writes.push_back(c.section + "/" + c.entry + (c.value ? "=" + *c.value : ""));
        return !refuseWrites;
    }
};
