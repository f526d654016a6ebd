#pragma once

#include <vector>

#include "shell/SettingsStore.h"

// An in-memory store that counts the writes reaching its backing (a batch is
// one) and can be told that its backing refuses them.
class RecordingStore : public MemorySettingsStore {
  public:
    int persists = 0;
    bool refuseWrites = false;

  protected:
    bool Persist(const std::vector<Change>&) override {
        ++persists;
        return !refuseWrites;
    }
};
