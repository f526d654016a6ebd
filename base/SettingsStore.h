// SPDX-License-Identifier: GPL-3.0-or-later

// The per-user store of named sections and entries. Entry names may carry data
// (custom unit keys, category names), so names and values are arbitrary bytes.
// Here are the reads, the writes and their batches over a parsed document
// (IniDocument.h), and the file that backs them: its descriptor I/O, its lock
// and the commit that compares before it writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/IniDocument.h"

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    int ReadInt(std::string_view section, std::string_view entry, int defaultValue) const;
    std::string ReadString(std::string_view section, std::string_view entry,
                           std::string_view defaultValue) const;
    std::optional<std::string> ReadValue(std::string_view section, std::string_view entry) const;

    // Writes report whether the change reached the backing; the program goes
    // on with the in-memory value either way.
    bool WriteInt(std::string_view section, std::string_view entry, int value);
    // std::nullopt deletes the entry; an empty text is a value.
    bool WriteString(std::string_view section, std::string_view entry,
                     std::optional<std::string_view> value);

    // The walk of a section's entry names by index, in the store's order.
    // Fails (returns false) past the end. Names of more than
    // kMaxEntryNameLength characters are left out of the walk (they stay in
    // the store); the names after them are walked.
    bool EnumEntryName(std::string_view section, std::size_t index, std::string& name) const;
    // All names the walk yields, in order.
    std::vector<std::string> EntryNames(std::string_view section) const;
    // The same names, in the same order, without copying them: a start-up
    // reads 100,000 custom unit keys this way. The views last until the
    // store next changes or reloads, so visit must not write to the store.
    void ForEachEntryName(std::string_view section,
                          const std::function<void(std::string_view)>& visit) const;

    // Between BeginBatch and CommitBatch writes are collected and written
    // once. Batches nest; the outermost commit writes.
    void BeginBatch();
    bool CommitBatch();
    // Ends the outermost batch without writing: its changes wait in memory
    // (reads see them) and go out with the next write, the next commit or
    // Flush(), in that one write. For a start-up whose writes can wait until
    // the window is painted.
    void DeferBatch();
    // Writes what a deferred batch left; nothing when it left nothing.
    bool Flush();

    // In characters (UTF-8 code points), wherever a name is measured.
    static constexpr std::size_t kMaxEntryNameLength = 199;

  protected:
    struct Change {
        std::string section;
        std::string entry;
        std::optional<std::string> value;
    };

    // Bring the cached document up to date with the backing.
    virtual void Refresh() const {}
    // Persist changes already applied to the cached document.
    virtual bool Persist(const std::vector<Change>& changes) = 0;

    bool InBatch() const { return batchDepth_ > 0; }
    // Called by backings after they replaced doc_ with what the file holds.
    void DocumentReloaded() const { walkValid_ = false; }

    mutable IniDocument doc_;

  private:
    void RefreshIfIdle() const;
    bool PersistNoting(const std::vector<Change>& changes);

    int batchDepth_ = 0;
    std::vector<Change> pending_;
    bool lastWriteFailed_ = false;
    mutable bool walkValid_ = false;
    mutable std::vector<std::string> walkCache_;
    mutable std::string walkSection_;
};

// For tests, and for a program that must not touch the user's file.
class MemorySettingsStore : public SettingsStore {
  protected:
    bool Persist(const std::vector<Change>&) override { return true; }
};

// Reads the store file whole. A missing file is an empty store. Anything else
// that is not a readable regular file (a folder, a device, a pipe, a file
// without read permission) fails with the reason in error ("Is a
// directory"), before a byte is read.
bool ReadStoreFile(const std::filesystem::path& file, std::string& text, std::string& error);

// Who a file is: where it lives and when it last changed. Two looks at a path
// that give the same identity saw the same bytes, unless a writer changed
// the file in place within one tick of its clock (StoreIndex.h says how
// that is ruled out).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The store file opened for reading as ReadStoreFile opens it, its bytes read
// when asked: whole (then kept), or in pieces at offsets that an index of the
// same file named. Every read is of the file opened, whatever is written to
// the path since.
class StoreFile {
  public:
    StoreFile() = default;
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;
    ~StoreFile();

    // False, with the reason, where ReadStoreFile fails; a missing file
    // opens as an empty one.
    bool Open(const std::filesystem::path& file, std::string& error);
    const std::filesystem::path& Path() const { return path_; }
    bool Missing() const { return fd_ < 0; }
    // As the file was when opened.
    const FileIdentity& Identity() const { return identity_; }
    // The whole text, read once. False, with the reason, when a read fails.
    bool Whole(const std::string*& text, std::string& error) const;
    bool HasWhole() const { return whole_.has_value(); }
    // size bytes from offset, appended; false when the file holds fewer.
    bool AppendAt(std::uint64_t offset, std::size_t size, std::string& out) const;

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    FileIdentity identity_;
    mutable std::optional<std::string> whole_;
};

// Vardimo.INI: UTF-8 text, one "[section]" header per section and one
// "name=value" line per entry, with backslash escapes for bytes that would
// otherwise be read as syntax. Every write is atomic and durable (temporary
// file, fsync, rename) and is done under an exclusive lock after re-reading
// the file, so that two running copies do not lose each other's entries.
class FileSettingsStore : public SettingsStore {
  public:
    explicit FileSettingsStore(std::filesystem::path file);

    // $XDG_CONFIG_HOME/Vardimo/Vardimo.INI, or ~/.config/Vardimo/Vardimo.INI.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return file_; }
    // Why the file could not be read when the store was opened, or nothing.
    // Such a store starts empty (every setting at its default) and never
    // writes: whatever sits at the path is not the program's to replace.
    const std::optional<std::string>& Problem() const { return problem_; }

  protected:
    void Refresh() const override;
    bool Persist(const std::vector<Change>& changes) override;

  private:
    struct Stamp {
        std::int64_t mtimeNs = -1;
        std::int64_t size = -1;
        std::uint64_t inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    // Size and two 64-bit hashes of a file's bytes.
    struct Digest {
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
        std::uint64_t check = 0;
        bool operator==(const Digest&) const = default;
    };
    Stamp CurrentStamp() const;
    void Load(std::string text) const;

    std::filesystem::path file_;
    std::optional<std::string> problem_;
    mutable Stamp loaded_;
    // Of the file's bytes that doc_ was read from or last written as: while
    // the file still holds them, doc_ plus the pending changes is what to
    // write. A digest rather than the bytes, so that a large store is not
    // held twice (doc_ views the text it was parsed from, which after a
    // write is no longer what the file holds).
    mutable std::optional<Digest> loadedDigest_;
};
