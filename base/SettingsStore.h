// The per-user store of named sections and entries. Entry names may carry data
// (custom unit keys, category names), so names and values are arbitrary bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An ordered INI-like document: sections in first-written order, entries in
// first-written order within each section. Lines that could not be parsed are
// kept verbatim so that rewriting the file never drops anything.
//
// A store of 100,000 custom units is a few megabytes of text: the document
// keeps the text it was parsed from and its entries are views into it, so
// that parsing allocates per section, not per entry. A name or value that had
// to be unescaped is written over its own escaped text (never shorter); names
// and values set later get pieces cut from large chunks, which never move
// while the document lives.
class IniDocument {
  public:
    struct Entry {
        std::string_view name;
        std::string_view value;  // a raw line: the whole line, as it was read
        bool isRaw = false;      // a line kept as it was read (no name)
        bool deleted = false;    // left in place until the section is compacted
    };
    struct Section {
        std::string name;
        // In file order; may hold deleted entries, which every reader skips.
        std::vector<Entry> entries;
        // name -> position in entries, for the live entries only.
        class NameIndex {
          public:
            static constexpr std::size_t npos = static_cast<std::size_t>(-1);
            std::size_t Find(std::string_view name, const std::vector<Entry>& entries) const;
            // Adds entries[position] under its name; false (and nothing
            // added) when the name is there already.
            bool Insert(std::size_t position, const std::vector<Entry>& entries);
            void Erase(std::size_t position, const std::vector<Entry>& entries);
            // Room for count names without growing.
            void Reserve(std::size_t count, const std::vector<Entry>& entries);
            void Clear();
            std::size_t Size() const { return size_; }

          private:
            void Rehash(std::size_t slots, const std::vector<Entry>& entries);
            // Open addressing over positions (+1; 0 is a free slot), the
            // names hashed from the entries: 4 to 8 bytes a name, where a
            // node per name cost an allocation and 48 bytes for each of
            // 100,000 custom units.
            std::vector<std::uint32_t> slots_;
            std::size_t size_ = 0;
        };
        NameIndex index;
        std::size_t deletedCount = 0;
        // Set for the lines under a header without its "]": kept verbatim,
        // found by no lookup, written back under that same line.
        std::optional<std::string> rawHeader;
        const Entry* Find(std::string_view entry) const;
    };

    IniDocument() = default;
    // The entries view the document's own pieces: a copy would view the
    // original's, so there is none.
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;
    IniDocument(IniDocument&&) = default;
    IniDocument& operator=(IniDocument&&) = default;

    static IniDocument Parse(std::string text);
    std::string Serialize() const;
    // The same bytes as Serialize, handed to emit in pieces of about chunk
    // bytes (the last may be shorter), so that a large store can be written
    // without holding its whole text. Stops, returning false, when emit does.
    bool SerializeInChunks(std::size_t chunk,
                           const std::function<bool(std::string_view)>& emit) const;

    const std::string_view* Find(std::string_view section, std::string_view entry) const;
    // A null value deletes the entry. Returns whether anything changed.
    bool Set(std::string_view section, std::string_view entry,
             std::optional<std::string_view> value);
    std::vector<std::string> EntryNames(std::string_view section) const;

    const std::vector<Section>& Sections() const { return sections_; }
    const Section* FindSection(std::string_view name) const;

    // The size of the chunks that text set after the parse is cut from;
    // a longer piece gets a chunk of its own.
    static constexpr std::size_t kPieceChunk = 256 * 1024;

  private:
    // Copies of text set after the parse, which stay where they are until the
    // document goes: thousands of names set in one batch (an import) cost a
    // few dozen allocations, not one each.
    class Pieces {
      public:
        Pieces() = default;
        Pieces(Pieces&& other) noexcept;
        Pieces& operator=(Pieces&& other) noexcept;
        std::string_view Copy(std::string_view text);

      private:
        std::vector<std::unique_ptr<char[]>> chunks_;
        char* next_ = nullptr;
        std::size_t left_ = 0;
    };
    bool Write(std::string& out, std::size_t chunk,
               const std::function<bool(std::string_view)>* emit) const;

    Section* FindSection(std::string_view name);
    void AddLine(Section* section, Entry entry);
    static void CompactIfSparse(Section& section);
    // Reads escaped text from line[pos] up to an unescaped stop character (or
    // the end when stop is 0), leaving pos on the stop: a view into line when
    // it holds no escape, else unescaped and appended to scratch, which must
    // have room for the rest of the line (so that no earlier view moves).
    // False on a malformed escape or a missing stop.
    static bool ReadField(std::string_view line, std::size_t& pos, char stop, std::string& scratch,
                          std::string_view& out);

    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    // What the document was parsed from, each entry's unescaped name and
    // value written over its escaped text.
    std::unique_ptr<std::string> text_;
    Pieces pieces_;                // text set after the parse
    std::size_t setBytes_ = 0;     // text added by Set, for sizing a write
    bool byteOrderMark_ = false;   // the file began with one: written again
    std::vector<Entry> preamble_;  // lines before the first section header
    std::vector<Section> sections_;
};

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
