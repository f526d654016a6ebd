#include "base/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/NumberText.h"
#include "base/Utf8Text.h"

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

const IniDocument::Entry* IniDocument::Section::Find(std::string_view entry) const {
    auto it = index.find(entry);
    return it == index.end() ? nullptr : &entries[it->second];
}

std::string_view IniDocument::Keep(std::string text) {
    return kept_.emplace_back(std::move(text));
}

bool IniDocument::ReadField(std::string_view line, std::size_t& pos, char stop,
                            std::string_view& out) {
    // Nearly every name and value holds no backslash: it is then the line's
    // own bytes up to the stop.
    const std::size_t from = pos;
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == '\\')
            break;
        if (stop != 0 && line[i] == stop) {
            out = line.substr(from, i - from);
            pos = i;
            return true;
        }
        if (i + 1 == line.size() && stop == 0) {
            out = line.substr(from);
            pos = line.size();
            return true;
        }
    }
    std::string unescaped;
    if (!ReadEscaped(line, pos, stop, unescaped))
        return false;
    out = unescaped.empty() ? std::string_view() : Keep(std::move(unescaped));
    return true;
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

// Deleting leaves a hole rather than shifting every later entry (which made
// deleting k entries from a section of n cost k * n). The holes go once they
// are half the section, so the cost stays linear overall.
void IniDocument::CompactIfSparse(Section& section) {
    if (section.deletedCount < 64 || section.deletedCount * 2 < section.entries.size())
        return;
    std::erase_if(section.entries, [](const Entry& e) { return e.deleted; });
    section.deletedCount = 0;
    section.index.clear();
    for (std::size_t i = 0; i < section.entries.size(); ++i) {
        if (!section.entries[i].isRaw)
            section.index.emplace(section.entries[i].name, i);
    }
}

IniDocument IniDocument::Parse(std::string text) {
    return Parse(std::make_shared<const std::string>(std::move(text)));
}

IniDocument IniDocument::Parse(std::shared_ptr<const std::string> source) {
    IniDocument doc;
    doc.text_ = std::move(source);
    std::string_view text = *doc.text_;
    // Editors that add a byte-order mark would otherwise hide the first
    // header; it is kept and written again, so the file stays as they made it.
    if (text.starts_with(kByteOrderMark)) {
        doc.byteOrderMark_ = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view whole = text.substr(start, end - start);
        start = end + 1;
        std::string_view line = whole;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        // Verbatim means with a CR the line ended in: dropping it would change
        // the line each time the file is rewritten.
        auto keepRaw = [&doc, &current, whole] {
            doc.AddLine(current, Entry{{}, {}, whole, true, false});
        };
        const bool header = !line.empty() && line[0] == '[';
        if (line.empty() || line[0] == ';' || line[0] == '#' ||
            (!header && current && current->rawHeader)) {
            keepRaw();
            continue;
        }
        if (header) {
            std::size_t pos = 1;
            std::string name;
            if (ReadEscaped(line, pos, ']', name) && pos + 1 == line.size()) {
                current = doc.FindSection(name);
                if (!current) {
                    doc.sections_.push_back(Section{name, {}, {}, 0, std::nullopt});
                    current = &doc.sections_.back();
                }
                // Sized once for the lines up to the next header: a store of
                // many custom units would otherwise rehash its index often.
                // A header on the last line, without a line end, has no block:
                // start is then past the end of the text.
                std::size_t next = text.find("\n[", start - 1);
                std::string_view block =
                    start >= text.size()
                        ? std::string_view()
                        : text.substr(start, next == std::string_view::npos ? std::string_view::npos
                                                                            : next - start);
                std::size_t lines =
                    static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'));
                current->index.reserve(current->index.size() + lines + 1);
                current->entries.reserve(current->entries.size() + lines + 1);
                continue;
            }
            // A header without its "]" starts no section: its lines belong to
            // none, neither to the section above (whose entries they would
            // become) nor to the one it names. They are kept as they are, in
            // a block that no lookup finds, up to the next good header.
            doc.sections_.push_back(Section{{}, {}, {}, 0, std::string(whole)});
            current = &doc.sections_.back();
            continue;
        }
        std::size_t pos = 0;
        Entry entry;
        if (current && doc.ReadField(line, pos, '=', entry.name) && pos < line.size()) {
            ++pos;
            if (doc.ReadField(line, pos, 0, entry.value)) {
                // A name written twice by hand: the first one is the one read.
                auto [it, added] = current->index.try_emplace(entry.name, current->entries.size());
                if (added) {
                    current->entries.push_back(std::move(entry));
                    continue;
                }
            }
        }
        keepRaw();
    }
    return doc;
}

std::string IniDocument::Serialize() const {
    std::string out;
    auto writeLines = [&out](const std::vector<Entry>& entries) {
        for (const Entry& e : entries) {
            if (e.deleted)
                continue;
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
    if (byteOrderMark_)
        out += kByteOrderMark;
    writeLines(preamble_);
    for (const Section& s : sections_) {
        if (s.rawHeader) {
            out += *s.rawHeader;
        } else {
            out += '[';
            AppendEscaped(out, s.name, Field::SectionName);
            out += ']';
        }
        out += '\n';
        writeLines(s.entries);
    }
    return out;
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
    for (Section& s : sections_) {
        if (!s.rawHeader && s.name == name)
            return &s;
    }
    return nullptr;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    for (const Section& s : sections_) {
        if (!s.rawHeader && s.name == name)
            return &s;
    }
    return nullptr;
}

const std::string_view* IniDocument::Find(std::string_view section, std::string_view entry) const {
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    const Entry* e = s->Find(entry);
    return e ? &e->value : nullptr;
}

bool IniDocument::Set(std::string_view section, std::string_view entry,
                      std::optional<std::string_view> value) {
    Section* s = FindSection(section);
    if (!s) {
        if (!value)
            return false;
        sections_.push_back(Section{std::string(section), {}, {}, 0, std::nullopt});
        s = &sections_.back();
    }
    if (!value) {
        auto it = s->index.find(entry);
        if (it == s->index.end())
            return false;
        s->entries[it->second].deleted = true;
        s->index.erase(it);
        ++s->deletedCount;
        CompactIfSparse(*s);
        return true;
    }
    auto it = s->index.find(entry);
    if (it == s->index.end()) {
        const std::string_view name = Keep(std::string(entry));
        s->index.emplace(name, s->entries.size());
        s->entries.push_back(Entry{name, Keep(std::string(*value)), {}, false, false});
        return true;
    }
    std::string_view& stored = s->entries[it->second].value;
    if (stored == *value)
        return false;
    stored = Keep(std::string(*value));
    return true;
}

std::vector<std::string> IniDocument::EntryNames(std::string_view section) const {
    std::vector<std::string> names;
    const Section* s = FindSection(section);
    if (!s)
        return names;
    names.reserve(s->index.size());
    for (const Entry& e : s->entries) {
        if (!e.isRaw && !e.deleted)
            names.emplace_back(e.name);
    }
    return names;
}

// ---------------------------------------------------------------------------

void SettingsStore::RefreshIfIdle() const {
    // Changes held back are in doc_ only: reloading would hide them.
    if (!InBatch() && pending_.empty())
        Refresh();
}

std::optional<std::string> SettingsStore::ReadValue(std::string_view section,
                                                    std::string_view entry) const {
    RefreshIfIdle();
    const std::string_view* v = doc_.Find(section, entry);
    if (!v)
        return std::nullopt;
    return std::string(*v);
}

int SettingsStore::ReadInt(std::string_view section, std::string_view entry,
                           int defaultValue) const {
    auto v = ReadValue(section, entry);
    return v ? ParseIntOr(*v, defaultValue) : defaultValue;
}

std::string SettingsStore::ReadString(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const {
    auto v = ReadValue(section, entry);
    return v ? *v : std::string(defaultValue);
}

bool SettingsStore::WriteInt(std::string_view section, std::string_view entry, int value) {
    return WriteString(section, entry, std::to_string(value));
}

bool SettingsStore::WriteString(std::string_view section, std::string_view entry,
                                std::optional<std::string_view> value) {
    RefreshIfIdle();
    Change change{std::string(section), std::string(entry),
                  value ? std::optional<std::string>(std::string(*value)) : std::nullopt};
    // A value the store already holds is not written again: a start or an
    // exit that changes nothing leaves the file (and the disk) alone. After a
    // failed write the file may lack what doc_ holds, so every write goes
    // through until one succeeds.
    if (!doc_.Set(change.section, change.entry, change.value) && !lastWriteFailed_)
        return true;
    walkValid_ = false;
    if (InBatch()) {
        pending_.push_back(std::move(change));
        return true;
    }
    if (!pending_.empty()) {
        pending_.push_back(std::move(change));
        return Flush();
    }
    return PersistNoting({change});
}

bool SettingsStore::PersistNoting(const std::vector<Change>& changes) {
    lastWriteFailed_ = !Persist(changes);
    return !lastWriteFailed_;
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
    std::vector<std::string> names;
    ForEachEntryName(section, [&names](std::string_view name) { names.emplace_back(name); });
    return names;
}

void SettingsStore::ForEachEntryName(std::string_view section,
                                     const std::function<void(std::string_view)>& visit) const {
    RefreshIfIdle();
    const IniDocument::Section* s = std::as_const(doc_).FindSection(section);
    if (!s)
        return;
    for (const IniDocument::Entry& e : s->entries) {
        if (e.isRaw || e.deleted)
            continue;
        // Counted in characters, as every dialog and the import count the
        // names they accept; a longer name (edited in by hand) is passed
        // over alone.
        if (e.name.size() > kMaxEntryNameLength && CharacterCount(e.name) > kMaxEntryNameLength)
            continue;
        visit(e.name);
    }
}

void SettingsStore::BeginBatch() {
    if (batchDepth_++ == 0)
        RefreshIfIdle();
}

bool SettingsStore::CommitBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return true;
    return Flush();
}

void SettingsStore::DeferBatch() {
    if (batchDepth_ > 0)
        --batchDepth_;
}

bool SettingsStore::Flush() {
    if (InBatch())
        return true;  // the batch's commit writes
    std::vector<Change> changes;
    changes.swap(pending_);
    if (changes.empty())
        return true;
    return PersistNoting(changes);
}

// ---------------------------------------------------------------------------

bool ReadStoreFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    text.clear();
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return true;  // missing is an empty store
        error = std::strerror(errno);
        return false;
    }
    // Checked before opening: opening a pipe would wait for a writer, and a
    // device may never end.
    if (S_ISDIR(st.st_mode)) {
        error = std::strerror(EISDIR);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return false;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = std::strerror(errno);
            ::close(fd);
            text.clear();
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    const Stamp now = CurrentStamp();
    std::string text;
    std::string error;
    if (!ReadStoreFile(file_, text, error)) {
        problem_ = error;
        return;
    }
    loadedText_ = std::make_shared<const std::string>(std::move(text));
    doc_ = IniDocument::Parse(loadedText_);
    loaded_ = now;
    DocumentReloaded();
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
    std::string error;
    return ReadStoreFile(file_, text, error);
}

void FileSettingsStore::Refresh() const {
    if (problem_)
        return;
    Stamp now = CurrentStamp();
    if (now == loaded_)
        return;
    std::string text;
    if (!ReadFile(text))
        return;  // unreadable: keep what we had
    loadedText_ = std::make_shared<const std::string>(std::move(text));
    doc_ = IniDocument::Parse(loadedText_);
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

// Temporary files are made only under the lock, so one found while holding
// it was left by a writer that died before its rename (killed, power lost).
// Without this every such death would leave a copy of the store behind.
void RemoveStaleTemporaries(const std::filesystem::path& dir, const std::string& prefix) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

}  // namespace

bool FileSettingsStore::Persist(const std::vector<Change>& changes) {
    if (problem_)
        return false;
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

    // Named after the store, so that two stores in one folder, each under
    // its own lock, never touch each other's temporary files.
    const std::string tmpPrefix = "." + file_.filename().string() + ".";
    RemoveStaleTemporaries(dir, tmpPrefix);

    std::string text;
    if (!ReadFile(text))
        return false;
    // Another copy of the program may have written since we last read: then
    // the changes go onto what it wrote. Otherwise doc_ already holds them,
    // and a large store is not parsed again for every write.
    bool upToDate = loadedText_ && text == *loadedText_;
    IniDocument fresh;
    if (!upToDate) {
        fresh = IniDocument::Parse(text);
        for (const Change& c : changes)
            fresh.Set(c.section, c.entry, c.value);
    }
    std::string out = (upToDate ? doc_ : fresh).Serialize();

    bool ok = true;
    if (out != text || !std::filesystem::exists(file_)) {
        std::string tmpPath = (dir / (tmpPrefix + "XXXXXX")).string();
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
    if (!upToDate)
        doc_ = std::move(fresh);
    loaded_ = CurrentStamp();
    loadedText_ = std::make_shared<const std::string>(std::move(out));
    DocumentReloaded();
    return ok;
}
