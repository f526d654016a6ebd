// SPDX-License-Identifier: GPL-3.0-or-later

// The parsed store file: its sections and entries in file order, every line it
// could not read kept as it was, and a name index per section. Kept apart from
// the file store (SettingsStore.h) because it is pure text in, text out: the
// command-line tool reads a snapshot with it, and the tests and the fuzzer
// drive it without a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/NameTable.h"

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
        // The live entries by name, each as its position in entries + 1.
        NameTable<std::uint32_t> index;
        // What index is handed to read a slot's name.
        auto NameOf() const {
            return [this](std::uint32_t slot) { return entries[slot - 1].name; };
        }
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
    // The reading of one text, line by line (IniDocument.cpp).
    class Parser;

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
