// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/NumberText.h"
#include "base/Utf8Text.h"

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

namespace {

// Closes a descriptor on every path out.
struct Fd {
    int fd = -1;
    Fd() = default;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens the store file for reading; a missing file leaves fd at -1 and
// succeeds. Anything but a regular file fails before a byte is read.
bool OpenStoreFile(const std::filesystem::path& file, Fd& in, std::string& error) {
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
    in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in.fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

// Up to size bytes from offset; fewer only at the end of the file.
bool ReadAt(int fd, std::uint64_t offset, std::size_t size, std::string& bytes) {
    bytes.resize(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n =
            ::pread(fd, bytes.data() + got, size - got, static_cast<off_t>(offset + got));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

// The whole file, in a string sized once from its length (and grown only if
// it grew while being read).
bool ReadWhole(int fd, std::string& text) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    const auto expected = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    if (!ReadAt(fd, 0, expected, text))
        return false;
    std::string more;
    while (text.size() >= expected) {
        if (!ReadAt(fd, text.size(), 65536, more))
            return false;
        if (more.empty())
            break;
        text += more;
    }
    return true;
}

// A digest of bytes fed in pieces of any size, the same however they are cut:
// two independent 64-bit lanes over 8-byte words, and the length.
class StreamDigest {
  public:
    void Add(std::string_view bytes) {
        if (bytes.empty())
            return;  // memcpy is not to be handed a null pointer, even for 0 bytes
        size_ += bytes.size();
        // The tail is filled by one copy whose length is bounded by the room
        // left in it, so that no byte can land past its end.
        if (tailBytes_ != 0) {
            const std::size_t take = std::min(bytes.size(), sizeof tail_ - tailBytes_);
            std::memcpy(tail_ + tailBytes_, bytes.data(), take);
            tailBytes_ += take;
            bytes.remove_prefix(take);
            if (tailBytes_ < sizeof tail_)
                return;
            Mix(Word(tail_));
            tailBytes_ = 0;
        }
        for (; bytes.size() >= 8; bytes.remove_prefix(8))
            Mix(Word(bytes.data()));
        std::memcpy(tail_, bytes.data(), bytes.size());
        tailBytes_ = bytes.size();
    }
    template <class DigestType>
    DigestType Value() const {
        StreamDigest last = *this;
        char word[8] = {};
        std::memcpy(word, tail_, tailBytes_);
        last.Mix(Word(word));
        last.Mix(size_);
        return DigestType{size_, last.a_, last.b_};
    }

  private:
    static std::uint64_t Word(const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    void Mix(std::uint64_t w) {
        a_ = std::rotl((a_ ^ w) * 0x9E3779B97F4A7C15ull, 31);
        b_ = std::rotl(b_ + w * 0xC2B2AE3D27D4EB4Full, 27) * 0x165667B19E3779F9ull;
    }

    std::uint64_t a_ = 0x243F6A8885A308D3ull;
    std::uint64_t b_ = 0x13198A2E03707344ull;
    std::uint64_t size_ = 0;
    char tail_[8] = {};
    std::size_t tailBytes_ = 0;
};

}  // namespace

bool ReadStoreFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    text.clear();
    Fd in;
    if (!OpenStoreFile(file, in, error))
        return false;
    if (in.fd < 0)
        return true;
    if (!ReadWhole(in.fd, text)) {
        error = std::strerror(errno);
        text.clear();
        return false;
    }
    return true;
}

StoreFile::~StoreFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool StoreFile::Open(const std::filesystem::path& file, std::string& error) {
    path_ = file;
    Fd in;
    if (!OpenStoreFile(file, in, error))
        return false;
    if (in.fd < 0) {
        whole_.emplace();  // missing: empty
        return true;
    }
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    identity_ = FileIdentity{
        static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
        static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0)),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
        static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
    std::swap(fd_, in.fd);
    return true;
}

bool StoreFile::Whole(const std::string*& text, std::string& error) const {
    if (!whole_) {
        std::string bytes;
        if (!ReadWhole(fd_, bytes)) {
            error = std::strerror(errno);
            return false;
        }
        whole_ = std::move(bytes);
    }
    text = &*whole_;
    return true;
}

bool StoreFile::AppendAt(std::uint64_t offset, std::size_t size, std::string& out) const {
    if (whole_) {
        if (offset > whole_->size() || size > whole_->size() - offset)
            return false;
        out.append(*whole_, static_cast<std::size_t>(offset), size);
        return true;
    }
    std::string bytes;
    if (fd_ < 0 || !ReadAt(fd_, offset, size, bytes) || bytes.size() != size)
        return false;
    out += bytes;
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
    Load(std::move(text));
    loaded_ = now;
}

void FileSettingsStore::Load(std::string text) const {
    StreamDigest digest;
    digest.Add(text);
    loadedDigest_ = digest.Value<Digest>();
    // The old document goes before the new one is parsed: both at once
    // would be twice a large store.
    doc_ = IniDocument();
    doc_ = IniDocument::Parse(std::move(text));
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

void FileSettingsStore::Refresh() const {
    if (problem_)
        return;
    Stamp now = CurrentStamp();
    if (now == loaded_)
        return;
    std::string text;
    std::string error;
    if (!ReadStoreFile(file_, text, error))
        return;  // unreadable: keep what we had
    Load(std::move(text));
    loaded_ = now;
}

namespace {

bool WriteAll(int fd, std::string_view text) {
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

// Named after the store, so that two stores in one folder, each under its
// own lock, never touch each other's temporary files. Appended piece by piece:
// "." + name, inlined into Persist, sets off GCC 12's false -Wrestrict on
// std::string's insert (GCC bug 105329).
std::string TemporaryPrefix(const std::filesystem::path& file) {
    std::string prefix = ".";
    prefix += file.filename().string();
    prefix += '.';
    return prefix;
}

// One write of the store file, under its lock from Begin to the end of the
// object. The new text goes out a chunk at a time, compared with the file's
// bytes as it goes: a write that changes nothing writes nothing. At the first
// difference the temporary file is made and given the part that matched,
// copied from the file; it then replaces the file by rename. A temporary file
// that did not replace the store is removed when the object goes.
class StoreCommit {
  public:
    explicit StoreCommit(const std::filesystem::path& file)
        : file_(file), dir_(file.parent_path()), tmpPrefix_(TemporaryPrefix(file)) {}
    StoreCommit(const StoreCommit&) = delete;
    StoreCommit& operator=(const StoreCommit&) = delete;
    ~StoreCommit() {
        if (!tmpPath_.empty())
            ::unlink(tmpPath_.c_str());
    }

    // Takes the lock and reads what the file holds now.
    bool Begin() {
        if (!Lock())
            return false;
        RemoveStaleTemporaries(dir_, tmpPrefix_);
        return DigestCurrent();
    }
    // Of the bytes the file held when Begin read it.
    const StreamDigest& Seen() const { return seen_; }
    // Those bytes whole, for when another copy of the program wrote them.
    bool ReadCurrent(std::string& text) {
        if (current_.fd >= 0 && !ReadWhole(current_.fd, text))
            return false;
        fileSize_ = text.size();
        return true;
    }
    // Puts doc's text in the file's place, unless the file holds it already.
    bool Replace(const IniDocument& doc) {
        bool ok =
            doc.SerializeInChunks(kBlock, [this](std::string_view chunk) { return Emit(chunk); });
        // A shorter text than the file's, or no file at all: written too.
        if (ok && tmp_.fd < 0 && (matched_ != fileSize_ || current_.fd < 0))
            ok = StartWriting();
        if (ok && tmp_.fd >= 0)
            ok = Rename();
        return ok;
    }
    // Of the bytes Replace left in the file.
    const StreamDigest& Written() const { return written_; }

  private:
    bool Lock();
    bool DigestCurrent();
    bool Emit(std::string_view chunk);
    bool StartWriting();
    bool Rename();

    static constexpr std::size_t kBlock = 65536;

    const std::filesystem::path& file_;
    const std::filesystem::path dir_;
    const std::string tmpPrefix_;
    Fd lock_;
    Fd current_;  // the file as it is, -1 when there is none
    std::uint64_t fileSize_ = 0;
    StreamDigest seen_;
    std::string block_;  // of the file's bytes, read for a comparison or a copy
    Fd tmp_;
    std::string tmpPath_;
    std::uint64_t matched_ = 0;  // the new text's bytes found the same in the file
    StreamDigest written_;
};

bool StoreCommit::Lock() {
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
    }
    // The lock lives in its own file: the INI itself is replaced by rename, so
    // a lock on it would be a lock on a file that is about to vanish.
    const std::string lockPath = file_.string() + ".lock";
    lock_.fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_.fd < 0)
        return false;
    while (::flock(lock_.fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// A block at a time: the store is not held a second time just to see whether
// it changed.
bool StoreCommit::DigestCurrent() {
    std::string error;
    if (!OpenStoreFile(file_, current_, error))
        return false;
    if (current_.fd < 0)
        return true;
    do {
        if (!ReadAt(current_.fd, fileSize_, kBlock, block_))
            return false;
        seen_.Add(block_);
        fileSize_ += block_.size();
    } while (block_.size() == kBlock);
    return true;
}

bool StoreCommit::Emit(std::string_view chunk) {
    written_.Add(chunk);
    if (tmp_.fd < 0) {
        if (current_.fd >= 0 && ReadAt(current_.fd, matched_, chunk.size(), block_) &&
            block_ == chunk) {
            matched_ += chunk.size();
            return true;
        }
        if (!StartWriting())
            return false;
    }
    return WriteAll(tmp_.fd, chunk);
}

bool StoreCommit::StartWriting() {
    tmpPath_ = (dir_ / (tmpPrefix_ + "XXXXXX")).string();
    tmp_.fd = ::mkostemp(tmpPath_.data(), O_CLOEXEC);
    if (tmp_.fd < 0) {
        tmpPath_.clear();
        return false;
    }
    if (::fchmod(tmp_.fd, 0600) != 0)
        return false;
    for (std::uint64_t copied = 0; copied < matched_; copied += block_.size()) {
        const auto size =
            static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, matched_ - copied));
        if (!ReadAt(current_.fd, copied, size, block_) || block_.size() != size ||
            !WriteAll(tmp_.fd, block_))
            return false;
    }
    return true;
}

// Atomic and durable: the temporary file synced, renamed over the store, and
// the folder synced, without which the rename itself could be lost.
bool StoreCommit::Rename() {
    if (::fsync(tmp_.fd) != 0 || ::rename(tmpPath_.c_str(), file_.c_str()) != 0)
        return false;
    tmpPath_.clear();  // the store's own file now
    Fd dirFd;
    dirFd.fd = ::open(dir_.empty() ? "." : dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd.fd >= 0)
        ::fsync(dirFd.fd);
    return true;
}

}  // namespace

bool FileSettingsStore::Persist(const std::vector<Change>& changes) {
    if (problem_)
        return false;
    StoreCommit commit(file_);
    if (!commit.Begin())
        return false;
    // Another copy of the program may have written since we last read: then
    // the changes go onto what it wrote. Otherwise doc_ already holds them,
    // and a large store is not parsed again for every write.
    const bool upToDate = loadedDigest_ && *loadedDigest_ == commit.Seen().Value<Digest>();
    IniDocument fresh;
    if (!upToDate) {
        std::string text;
        if (!commit.ReadCurrent(text))
            return false;
        fresh = IniDocument::Parse(std::move(text));
        for (const Change& c : changes)
            fresh.Set(c.section, c.entry, c.value);
    }
    if (!commit.Replace(upToDate ? doc_ : fresh))
        return false;
    if (!upToDate)
        doc_ = std::move(fresh);
    loaded_ = CurrentStamp();
    loadedDigest_ = commit.Written().Value<Digest>();
    DocumentReloaded();
    return true;
}
