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
    // Enough of it to find and convert the pair from, to: only the category
    // named (when not empty) or the one the pair settles on; the whole
    // catalogue when the pair settles on none, so that the lookup can say
    // why.
    static std::unique_ptr<CliCatalog> OpenForPair(CliContext& context, std::string_view category,
                                                   std::string_view from, std::string_view to);

    Preferences prefs;
    UnitCatalog& Catalog() { return *catalog_; }

  private:
    static std::unique_ptr<CliCatalog> Snapshot(CliContext& context);

    CliSnapshotStore snapshot_;
    std::unique_ptr<UnitCatalog> catalog_;
};
