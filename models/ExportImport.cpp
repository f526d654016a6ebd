// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/ExportImport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "catalogue/CustomStore.h"
#include "catalogue/NameRules.h"
#include "catalogue/UnitCatalog.h"

namespace {

constexpr std::string_view kLineEnd = "\r\r\n";

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// The store escapes every other control character, and the file carries
// them as they are; these three would end or cut a line of the file.
bool BreaksALine(std::string_view text) {
    return text.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos;
}

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The one place a custom-conversions file is written: into a fresh file next
// to the target, synced, then renamed over it, so that a failure at any point
// leaves the old file (or none) and never a partial one.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& error) {
    std::filesystem::path dir = file.parent_path();
    std::random_device seed;
    std::string tmpPath;
    Fd tmp;
    for (int attempt = 0; attempt < 16 && tmp.fd < 0; ++attempt) {
        // Appended piece by piece: "." + std::string trips GCC 12's -Wrestrict
        // false positive (GCC bug 105329) at -O3.
        std::string name;
        name += '.';
        name += file.filename().string();
        name += '.';
        name += std::to_string(seed());
        name += ".tmp";
        tmpPath = (dir / name).string();
        // 0666 less the umask: the file a plain create would have made.
        tmp.fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (tmp.fd < 0 && errno != EEXIST)
            break;
    }
    if (tmp.fd < 0) {
        error = Tr("cannot create %1: %2", file.string(), ErrnoText(errno));
        return false;
    }
    bool ok = WriteAll(tmp.fd, bytes) && ::fsync(tmp.fd) == 0;
    int savedErrno = errno;
    if (ok) {
        ok = ::rename(tmpPath.c_str(), file.c_str()) == 0;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(tmpPath.c_str());
        error = Tr("cannot write %1: %2", file.string(), ErrnoText(savedErrno));
        return false;
    }
    Fd dirFd;
    dirFd.fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd.fd >= 0)
        ::fsync(dirFd.fd);
    return true;
}

}  // namespace

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (char c : latin1) {
        auto uc = static_cast<unsigned char>(c);
        if (uc < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xc0 | (uc >> 6));
            out += static_cast<char>(0x80 | (uc & 0x3f));
        }
    }
    return out;
}

bool Utf8ToLatin1(std::string_view text, std::string& latin1) {
    latin1.clear();
    latin1.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            latin1 += text[i];
            continue;
        }
        // U+0080..U+00FF are the two-byte forms led by 0xC2 and 0xC3; every
        // other lead byte is a character beyond them or not UTF-8 at all.
        if ((lead != 0xc2 && lead != 0xc3) || i + 1 >= text.size())
            return false;
        auto next = static_cast<unsigned char>(text[i + 1]);
        if ((next & 0xc0) != 0x80)
            return false;
        latin1 += static_cast<char>(((lead & 0x03) << 6) | (next & 0x3f));
        ++i;
    }
    return true;
}

ExportResult ExportCustomConversions(const SettingsStore& store,
                                     const std::filesystem::path& file) {
    ExportResult result;
    std::string bytes;
    std::string latin1;
    auto writeSection = [&](std::string_view section, char marker, std::size_t& count) {
        for (const std::string& name : store.EntryNames(section)) {
            if (name.empty() || BreaksALine(name) || !Utf8ToLatin1(name, latin1)) {
                result.unwritable.push_back(name);
                continue;
            }
            bytes += marker;
            bytes += latin1;
            bytes += kLineEnd;
            ++count;
        }
    };
    // Categories first: on import a unit needs its category to exist.
    writeSection(settings::kCustomCategoriesSection, '$', result.categoriesWritten);
    writeSection(settings::kCustomUnitsSection, '#', result.unitsWritten);
    result.ok = WriteFileAtomically(file, bytes, result.error);
    if (!result.ok) {
        result.categoriesWritten = 0;
        result.unitsWritten = 0;
    }
    return result;
}

// ---------------------------------------------------------------------------

std::string_view ImportSkipText(ImportSkip reason) {
    switch (reason) {
        case ImportSkip::LineTooLong:
            return Tr("line longer than 64 KiB");
        case ImportSkip::NulCharacter:
            return Tr("NUL character in the name");
        case ImportSkip::EmptyName:
            return Tr("empty name");
        case ImportSkip::NameTooLongToStore:
            return Tr("name too long to store");
        case ImportSkip::MalformedKey:
            return Tr("unit key cannot be read");
        case ImportSkip::MarkerInUnitName:
            return Tr("\"@\" or \"?\" in the unit name");
        case ImportSkip::FactorOutOfRange:
            return Tr("factor not a positive finite number");
        case ImportSkip::NoSuchCategory:
            return Tr("no such category");
        case ImportSkip::Count:
            break;
    }
    return "?";
}

std::size_t ImportResult::SkippedTotal() const {
    std::size_t total = 0;
    for (std::size_t n : skipped)
        total += n;
    return total;
}

namespace {

class Importer {
  public:
    Importer(UnitCatalog& catalog, ImportResult& result) : catalog_(catalog), result_(result) {}

    void Line(std::string_view raw, bool tooLong) {
        std::size_t number = ++result_.lines;
        if (tooLong) {
            Skip(number, ImportSkip::LineTooLong);
            return;
        }
        // Every CR goes, wherever it stands: CR CR LF, CR LF and LF read alike.
        text_.clear();
        for (char c : raw) {
            if (c != '\r')
                text_ += c;
        }
        if (text_.empty() || (text_[0] != '$' && text_[0] != '#')) {
            ++result_.otherLines;
            return;
        }
        char marker = text_[0];
        std::erase(text_, marker);
        // Line ends are gone already: CRs were dropped, LFs cut the lines.
        if (text_.find('\0') != std::string::npos) {
            Skip(number, ImportSkip::NulCharacter);
            return;
        }
        if (text_.empty()) {
            Skip(number, ImportSkip::EmptyName);
            return;
        }
        std::string name = Latin1ToUtf8(text_);
        if (marker == '$')
            Category(number, name);
        else
            Unit(number, name);
    }

  private:
    void Skip(std::size_t number, ImportSkip reason) {
        ++result_.skipped[static_cast<std::size_t>(reason)];
        if (result_.skippedLines.size() < kMaxReportedSkips)
            result_.skippedLines.push_back({number, reason});
    }

    void Category(std::size_t number, const std::string& name) {
        if (catalog_.FindCategory(name)) {
            ++result_.categoriesPresent;
            return;
        }
        // The store's listing passes over a longer name: added now, the
        // category would be gone at the next start.
        if (CharacterCount(name) > SettingsStore::kMaxEntryNameLength) {
            Skip(number, ImportSkip::NameTooLongToStore);
            return;
        }
        catalog_.AddCategory(name, Origin::Custom, Persistence::Stored);
        ++result_.categoriesAdded;
    }

    void Unit(std::size_t number, const std::string& key) {
        auto parts = ParseStoredUnitKey(key);
        if (!parts) {
            Skip(number, ImportSkip::MalformedKey);
            return;
        }
        if (UnitNameHasMarker(parts->unitName)) {
            Skip(number, ImportSkip::MarkerInUnitName);
            return;
        }
        if (!CustomFactorAccepted(parts->factor)) {
            Skip(number, ImportSkip::FactorOutOfRange);
            return;
        }
        UnitCategory* category = catalog_.FindCategory(parts->categoryName);
        if (!category) {
            Skip(number, ImportSkip::NoSuchCategory);
            return;
        }
        if (category->FindUnit(parts->unitName)) {
            ++result_.unitsPresent;
            return;
        }
        if (CharacterCount(StoredUnitKey(parts->unitName, parts->categoryName, parts->factor,
                                         parts->inverse)) > SettingsStore::kMaxEntryNameLength) {
            Skip(number, ImportSkip::NameTooLongToStore);
            return;
        }
        if (catalog_.LoadCustomUnit(key, Persistence::Stored) == CatalogResult::Done)
            ++result_.unitsAdded;
        else
            ++result_.unitsPresent;
    }

    UnitCatalog& catalog_;
    ImportResult& result_;
    std::string text_;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

ImportResult ImportCustomConversions(UnitCatalog& catalog, const std::filesystem::path& file) {
    ImportResult result;
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        result.error = Tr("cannot open %1: %2", file.string(), ErrnoText(errno));
        return result;
    }
    result.opened = true;
    Importer importer(catalog, result);
    CustomStore& store = catalog.Stored();
    store.BeginBatch();

    // Lines are cut at LF as they stream past; a line over the limit is
    // dropped as it grows, so no input makes the buffer larger than that.
    std::vector<char> buffer(1 << 20);
    std::string line;
    bool tooLong = false;
    bool sawBytes = false;
    int readErrno = 0;
    for (;;) {
        std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in.get());
        if (n == 0) {
            if (std::ferror(in.get()))
                readErrno = errno != 0 ? errno : EIO;
            break;
        }
        std::string_view chunk(buffer.data(), n);
        while (!chunk.empty()) {
            sawBytes = true;
            std::size_t lf = chunk.find('\n');
            std::string_view piece = chunk.substr(0, lf);
            if (!tooLong) {
                if (line.size() + piece.size() > kMaxImportLineBytes) {
                    tooLong = true;
                    line.clear();
                } else {
                    line.append(piece);
                }
            }
            if (lf == std::string_view::npos)
                break;
            importer.Line(line, tooLong);
            line.clear();
            tooLong = false;
            sawBytes = false;
            chunk.remove_prefix(lf + 1);
        }
    }
    if (sawBytes)  // the last line had no line end
        importer.Line(line, tooLong);

    const bool stored = store.CommitBatch();
    result.stored = stored;
    if (readErrno != 0) {
        result.error = Tr("cannot read %1: %2", file.string(), ErrnoText(readErrno));
    } else if (!stored) {
        result.error = Tr("cannot write the settings store");
    }
    result.ok = readErrno == 0 && stored;
    return result;
}
