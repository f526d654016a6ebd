#include "tools/cli/CliCatalog.h"

#include "tools/cli/Cli.h"

void CliSnapshotStore::Load(std::string_view text) {
    doc_ = IniDocument::Parse(std::string(text));
}

std::unique_ptr<CliCatalog> CliCatalog::Snapshot(CliContext& context) {
    auto result = std::unique_ptr<CliCatalog>(new CliCatalog);
    result->snapshot_.Load(context.storeText);
    result->prefs.Load(result->snapshot_);
    return result;
}

std::unique_ptr<CliCatalog> CliCatalog::Open(CliContext& context) {
    auto result = Snapshot(context);
    result->catalog_ = std::make_unique<UnitCatalog>(result->snapshot_);
    // As the program's start-up does: custom categories and units, stored
    // currency factors and visibility flags over the built-in table.
    result->catalog_->LoadCustomizations();
    return result;
}

std::unique_ptr<CliCatalog> CliCatalog::OpenForPair(CliContext& context, std::string_view category,
                                                    std::string_view from, std::string_view to) {
    auto result = Snapshot(context);
    // One conversion needs one category: the rest of the table would cost
    // most of the process's start (its allocations and the pages they touch).
    std::optional<std::string> only;
    if (!category.empty())
        only = std::string(category);
    else
        only = CategoryOfUnitPair(result->snapshot_, from, to);
    result->catalog_ = only ? std::make_unique<UnitCatalog>(result->snapshot_, *only)
                            : std::make_unique<UnitCatalog>(result->snapshot_);
    result->catalog_->LoadCustomizations();
    return result;
}
