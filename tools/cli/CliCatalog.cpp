#include "tools/cli/CliCatalog.h"

#include "tools/cli/Cli.h"

void CliSnapshotStore::Load(std::string_view text) {
    doc_ = IniDocument::Parse(text);
}

std::unique_ptr<CliCatalog> CliCatalog::Open(CliContext& context) {
    auto result = std::unique_ptr<CliCatalog>(new CliCatalog);
    result->snapshot_.Load(context.storeText);
    result->prefs.Load(result->snapshot_);
    result->catalog_ = std::make_unique<UnitCatalog>(result->snapshot_);
    // As the program's start-up does: custom categories and units, stored
    // currency factors and visibility flags over the built-in table.
    result->catalog_->LoadCustomizations();
    return result;
}
