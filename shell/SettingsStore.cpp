#include "shell/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "shell/NumberText.h"

// ---------------------------------------------------------------------------
// Escaping. Ordinary names stay readable ("Format=0"); bytes that would be
// read as syntax are escaped: backslash, control characters, "=" in names,
// "]" in section names, a leading "[", ";" or "#", and blanks at either end
// (which a hand editor would not see).

namespace {

enum class Field { SectionName, EntryName, Value };

void AppendEscaped(std::string& out, std::string_view text, Field field) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        auto uc = static_cast<unsigned char>(c);
        bool edge = i == 0 || i + 1 == text.size();
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (uc < 0x20 || uc == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[uc >> 4];
            out += hex[uc & 15];
        } else if (c == ' ' && edge) {
            out += "\\s";
        } else if (c == '=' && field == Field::EntryName) {
            out += "\\=";
        } else if (c == ']' && field == Field::SectionName) {
            out += "\\]";
        } else if (i == 0 && field == Field::EntryName && (c == '[' || c == ';' || c == '#')) {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads escaped text from line[pos] up to an unescaped stop character (or the
// end when stop is 0). Returns false on a malformed escape or a missing stop.
bool ReadEscaped(std::string_view line, std::size_t& pos, char stop, std::string& out) {
    while (pos < line.size()) {
        char c = line[pos];
        if (stop != 0 && c == stop)
            return true;
        if (c != '\\') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 >= line.size())
            return false;
        char e = line[pos + 1];
        pos += 2;
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 's':
                out += ' ';
                break;
            case 'x': {
                if (pos + 2 > line.size())
                    return false;
                int hi = HexDigit(line[pos]);
                int lo = HexDigit(line[pos + 1]);
                if (hi < 0 || lo < 0)
                    return false;
                out += static_cast<char>(hi * 16 + lo);
                pos += 2;
                break;
            }
            case '\\':
            case '=':
            case ']':
            case '[':
            case ';':
            case '#':
                out += e;
                break;
            default:
                return false;
        }
    }
    return stop == 0;
}

}  // namespace

// ---------------------------------------------------------------------------

const IniDocument::Entry* IniDocument::Section::Find(std::string_view entry) {
    if (indexStale) {
        index.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].isRaw)
                index.emplace(entries[i].name, i);
        }
        indexStale = false;
    }
    auto it = index.find(std::string(entry));
    return it == index.end() ? nullptr : &entries[it->second];
}

void IniDocument::AddLine(Section* section, Entry entry) {
    if (!section) {
        preamble_.push_back(std::move(entry));
        return;
    }
    if (!entry.isRaw)
        section->index.emplace(entry.name, section->entries.size());
    section->entries.push_back(std::move(entry));
}

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        Entry raw{{}, {}, std::string(line), true};
        if (line.empty() || line[0] == ';' || line[0] == '#') {
            doc.AddLine(current, std::move(raw));
            continue;
        }
        if (line[0] == '[') {
            std::size_t pos = 1;
            std::string name;
            if (ReadEscaped(line, pos, ']', name) && pos + 1 == line.size()) {
                current = doc.FindSection(name);
                if (!current) {
                    doc.sections_.push_back(Section{name, {}, {}, false});
                    current = &doc.sections_.back();
                }
                continue;
            }
            doc.AddLine(current, std::move(raw));
            continue;
        }
        std::size_t pos = 0;
        Entry entry;
        if (current && ReadEscaped(line, pos, '=', entry.name) && pos < line.size()) {
            ++pos;
            if (ReadEscaped(line, pos, 0, entry.value)) {
                // A name written twice by hand: the first one is the one read.
                if (!current->Find(entry.name)) {
                    doc.AddLine(current, std::move(entry));
                    continue;
                }
            }
        }
        doc.AddLine(current, std::move(raw));
    }
    return doc;
}

std::string IniDocument::Serialize() const {
    std::string out;
    auto writeLines = [&out](const std::vector<Entry>& entries) {
        for (const Entry& e : entries) {
            if (e.isRaw) {
                out += e.raw;
            } else {
                AppendEscaped(out, e.name, Field::EntryName);
                out += '=';
                AppendEscaped(out, e.value, Field::Value);
            }
            out += '\n';
        }
    };
    writeLines(preamble_);
    for (const Section& s : sections_) {
        out += '[';
        AppendEscaped(out, s.name, Field::SectionName);
        out += "]\n";
        writeLines(s.entries);
    }
    return out;
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
    for (Section& s : sections_) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    for (const Section& s : sections_) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

const std::string* IniDocument::Find(std::string_view section, std::string_view entry) {
    Section* s = FindSection(section);
    if (!s)
        return nullptr;
    const Entry* e = s->Find(entry);
    return e ? &e->value : nullptr;
}

void IniDocument::Set(std::string_view section, std::string_view entry,
                      std::optional<std::string_view> value) {
    Section* s = FindSection(section);
    if (!s) {
        if (!value)
            return;
        sections_.push_back(Section{std::string(section), {}, {}, false});
        s = &sections_.back();
    }
    const Entry* found = s->Find(entry);
    if (found) {
        auto i = static_cast<std::size_t>(found - s->entries.data());
        if (value) {
            s->entries[i].value = std::string(*value);
        } else {
            s->entries.erase(s->entries.begin() + static_cast<std::ptrdiff_t>(i));
            s->indexStale = true;
        }
        return;
    }
    if (value)
        AddLine(s, Entry{std::string(entry), std::string(*value), {}, false});
}

std::vector<std::string> IniDocument::EntryNames(std::string_view section) const {
    std::vector<std::string> names;
    const Section* s = FindSection(section);
    if (!s)
        return names;
    for (const Entry& e : s->entries) {
        if (!e.isRaw)
            names.push_back(e.name);
    }
    return names;
}

// ---------------------------------------------------------------------------

void SettingsStore::RefreshIfIdle() const {
    if (!InBatch())
        Refresh();
}

std::optional<std::string> SettingsStore::GetProfileValue(std::string_view section,
                                                          std::string_view entry) const {
    RefreshIfIdle();
    const std::string* v = doc_.Find(section, entry);
    if (!v)
        return std::nullopt;
    return *v;
}

int SettingsStore::GetProfileInt(std::string_view section, std::string_view entry,
                                 int defaultValue) const {
    auto v = GetProfileValue(section, entry);
    return v ? ParseIntOr(*v, defaultValue) : defaultValue;
}

std::string SettingsStore::GetProfileString(std::string_view section, std::string_view entry,
                                            std::string_view defaultValue) const {
    auto v = GetProfileValue(section, entry);
    return v ? *v : std::string(defaultValue);
}

bool SettingsStore::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
    return WriteProfileString(section, entry, std::to_string(value));
}

bool SettingsStore::WriteProfileString(std::string_view section, std::string_view entry,
                                       std::optional<std::string_view> value) {
    RefreshIfIdle();
    Change change{std::string(section), std::string(entry),
                  value ? std::optional<std::string>(std::string(*value)) : std::nullopt};
    doc_.Set(change.section, change.entry, change.value);
    walkValid_ = false;
    if (InBatch()) {
        pending_.push_back(std::move(change));
        return true;
    }
    return Persist({change});
}

bool SettingsStore::EnumEntryName(std::string_view section, std::size_t index,
                                  std::string& name) const {
    if (index == 0 || !walkValid_ || walkSection_ != section) {
        walkCache_ = EntryNames(section);
        walkSection_ = std::string(section);
        walkValid_ = true;
    }
    if (index >= walkCache_.size())
        return false;
    name = walkCache_[index];
    return true;
}

std::vector<std::string> SettingsStore::EntryNames(std::string_view section) const {
    RefreshIfIdle();
    std::vector<std::string> names = doc_.EntryNames(section);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].size() > kMaxEntryNameLength) {
            names.resize(i);
            break;
        }
    }
    return names;
}

void SettingsStore::BeginBatch() {
    if (batchDepth_++ == 0)
        RefreshIfIdle();
}

bool SettingsStore::CommitBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return true;
    std::vector<Change> changes;
    changes.swap(pending_);
    if (changes.empty())
        return true;
    return Persist(changes);
}

// ---------------------------------------------------------------------------

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    Refresh();
}

std::filesystem::path FileSettingsStore::DefaultPath() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".config";
    }
    return base / "Vardimo" / "Vardimo.INI";
}

FileSettingsStore::Stamp FileSettingsStore::CurrentStamp() const {
    struct stat st {};
    if (::stat(file_.c_str(), &st) != 0)
        return Stamp{};
    return Stamp{static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                 static_cast<std::int64_t>(st.st_size), static_cast<std::uint64_t>(st.st_ino)};
}

bool FileSettingsStore::ReadFile(std::string& text) const {
    text.clear();
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return !std::filesystem::exists(file_);  // missing is an empty store
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    text = std::move(buffer).str();
    return true;
}

void FileSettingsStore::Refresh() const {
    Stamp now = CurrentStamp();
    if (now == loaded_)
        return;
    std::string text;
    if (!ReadFile(text))
        return;  // unreadable: keep what we had
    doc_ = IniDocument::Parse(text);
    loaded_ = now;
    DocumentReloaded();
}

namespace {

// Closes a descriptor on every path out of the write.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool FileSettingsStore::Persist(const std::vector<Change>& changes) {
    std::error_code ec;
    std::filesystem::path dir = file_.parent_path();
    if (!dir.empty())
        std::filesystem::create_directories(dir, ec);

    // The lock lives in its own file: the INI itself is replaced by rename, so
    // a lock on it would be a lock on a file that is about to vanish.
    Fd lock;
    std::string lockPath = file_.string() + ".lock";
    lock.fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd < 0)
        return false;
    while (::flock(lock.fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }

    // Another copy of the program may have written since we last read.
    std::string text;
    if (!ReadFile(text))
        return false;
    IniDocument fresh = IniDocument::Parse(text);
    for (const Change& c : changes)
        fresh.Set(c.section, c.entry, c.value);
    std::string out = fresh.Serialize();

    bool ok = true;
    if (out != text || !std::filesystem::exists(file_)) {
        std::string tmpPath = (dir / ".Vardimo.INI.XXXXXX").string();
        Fd tmp;
        tmp.fd = ::mkostemp(tmpPath.data(), O_CLOEXEC);
        if (tmp.fd < 0)
            return false;
        ok = ::fchmod(tmp.fd, 0600) == 0 && WriteAll(tmp.fd, out) && ::fsync(tmp.fd) == 0;
        if (ok)
            ok = ::rename(tmpPath.c_str(), file_.c_str()) == 0;
        if (!ok) {
            ::unlink(tmpPath.c_str());
            return false;
        }
        // The rename itself is durable only once the folder is synced.
        Fd dirFd;
        dirFd.fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd.fd >= 0)
            ::fsync(dirFd.fd);
    }
    doc_ = std::move(fresh);
    loaded_ = CurrentStamp();
    DocumentReloaded();
    return ok;
}
