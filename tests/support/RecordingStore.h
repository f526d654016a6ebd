#pragma once

#include <string>
#include <vector>

#include "shell/SettingsStore.h"

// An in-memory store that also lists every write, in order, as
// "Section/Entry=value" ("Section/Entry" for a deletion).
class RecordingStore : public SettingsStore {
  public:
    std::vector<std::string> writes;

  protected:
    bool Persist(const std::vector<Change>& changes) override {
        for (const Change& c : changes)
            writes.push_back(c.section + "/" + c.entry + (c.value ? "=" + *c.value : ""));
        return true;
    }
};
