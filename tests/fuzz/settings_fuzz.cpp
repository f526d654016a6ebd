// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file reader on arbitrary bytes. Two properties besides crashes,
// leaks and undefined behaviour: what Parse reads, Serialize writes so that
// Parse reads the same document again (entries, values, kept lines, order);
// and a write through FileSettingsStore to a file holding those bytes keeps
// every entry that was there, changing only the one written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "base/SettingsStore.h"

namespace {

bool SameLines(const std::vector<IniDocument::Entry>& a, const std::vector<IniDocument::Entry>& b) {
    auto live = [](const std::vector<IniDocument::Entry>& entries) {
        std::vector<const IniDocument::Entry*> out;
        for (const auto& e : entries) {
            if (!e.deleted)
                out.push_back(&e);
        }
        return out;
    };
    auto la = live(a);
    auto lb = live(b);
    if (la.size() != lb.size())
        return false;
    for (std::size_t i = 0; i < la.size(); ++i) {
        if (la[i]->isRaw != lb[i]->isRaw)
            return false;
        if (la[i]->name != lb[i]->name || la[i]->value != lb[i]->value)
            return false;
    }
    return true;
}

bool SameDocument(const IniDocument& a, const IniDocument& b) {
    if (a.Sections().size() != b.Sections().size())
        return false;
    for (std::size_t i = 0; i < a.Sections().size(); ++i) {
        const auto& sa = a.Sections()[i];
        const auto& sb = b.Sections()[i];
        if (sa.name != sb.name || sa.rawHeader != sb.rawHeader ||
            !SameLines(sa.entries, sb.entries))
            return false;
    }
    return a.Serialize() == b.Serialize();
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One folder for the whole run, in memory where the system offers it: every
// write of the store syncs the file.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        auto dir = base / ("vardimo-settings-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return dir;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const IniDocument doc = IniDocument::Parse(std::string(text));
    const IniDocument again = IniDocument::Parse(doc.Serialize());
    if (!SameDocument(doc, again))
        std::abort();

    const std::filesystem::path file = Folder() / "Vardimo.INI";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    // The entry written is taken from the input, so that it also lands on
    // names and sections the file already has.
    std::string section = "Settings";
    std::string entry = "Fuzz";
    if (!doc.Sections().empty()) {
        const auto& first = doc.Sections()[size % doc.Sections().size()];
        section = first.name;
        if (!first.entries.empty() && !first.entries.back().isRaw)
            entry = first.entries.back().name;
    }
    FileSettingsStore store(file);
    if (!store.WriteString(section, entry, "written"))
        std::abort();
    const IniDocument after = IniDocument::Parse(ReadAll(file));
    for (const auto& s : doc.Sections()) {
        for (const auto& e : s.entries) {
            if (e.isRaw || e.deleted || (s.name == section && e.name == entry))
                continue;
            const std::string_view* kept = after.Find(s.name, e.name);
            if (!kept || *kept != e.value)
                std::abort();
        }
    }
    const std::string_view* written = after.Find(section, entry);
    if (!written || *written != "written")
        std::abort();
    return 0;
}
