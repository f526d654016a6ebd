// The catalogue as the program sees it, for the subcommands that only read:
// the built-in table with the stored customisations laid over it, and the
// preferences, from the per-user store (or --store), read from a snapshot so
// that nothing a subcommand does reaches the file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitLookup.h"

struct CliContext;

// A copy of the store file's document in memory: the catalogue may write
// (adding to the store is part of its bookkeeping), the user's file stays as
// it is.
class CliSnapshotStore : public MemorySettingsStore {
  public:
    void Load(std::string_view text);
};

class CliCatalog {
  public:
    // From the store's bytes that main read before the command ran (a store
    // that cannot be read stops every command there).
    static std::unique_ptr<CliCatalog> Open(CliContext& context);

    Preferences prefs;
    UnitCatalog& Catalog() { return *catalog_; }

  private:
    CliSnapshotStore snapshot_;
    std::unique_ptr<UnitCatalog> catalog_;
};
