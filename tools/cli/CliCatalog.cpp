#include "tools/cli/CliCatalog.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/cli/Cli.h"

void CliSnapshotStore::Load(std::string_view text) {
    doc_ = IniDocument::Parse(text);
}

std::unique_ptr<CliCatalog> CliCatalog::Open(CliContext& context, std::string& error) {
    const std::filesystem::path path = context.storePath.empty()
                                           ? FileSettingsStore::DefaultPath()
                                           : std::filesystem::path(context.storePath);
    std::string text;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read the store '" + path.string() + "'";
            return nullptr;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto result = std::unique_ptr<CliCatalog>(new CliCatalog);
    result->snapshot_.Load(text);
    result->prefs.Load(result->snapshot_);
    result->catalog_ = std::make_unique<UnitCatalog>(result->snapshot_);
    // As the program's start-up does: custom categories and units, stored
    // currency factors and visibility flags over the built-in table.
    result->catalog_->LoadCustomizations();
    return result;
}
