// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/IniDocument.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/IniText.h"

const IniDocument::Entry* IniDocument::Section::Find(std::string_view entry) const {
    const std::uint32_t slot = index.Find(entry, NameOf());
    return slot == 0 ? nullptr : &entries[slot - 1];
}

namespace {

// The slot of the section's last entry, for its name index.
std::uint32_t LastSlot(const std::vector<IniDocument::Entry>& entries) {
    return static_cast<std::uint32_t>(entries.size());
}

}  // namespace

IniDocument::Pieces::Pieces(Pieces&& other) noexcept
    : chunks_(std::move(other.chunks_)),
      next_(std::exchange(other.next_, nullptr)),
      left_(std::exchange(other.left_, 0)) {}

IniDocument::Pieces& IniDocument::Pieces::operator=(Pieces&& other) noexcept {
    chunks_ = std::move(other.chunks_);
    next_ = std::exchange(other.next_, nullptr);
    left_ = std::exchange(other.left_, 0);
    return *this;
}

std::string_view IniDocument::Pieces::Copy(std::string_view text) {
    if (text.empty())
        return {};
    if (text.size() > left_) {
        // What is left of the last chunk goes unused: pieces are small next
        // to a chunk, so little is lost.
        const std::size_t chunk = std::max(text.size(), kPieceChunk);
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(chunk));
        next_ = chunks_.back().get();
        left_ = chunk;
    }
    std::memcpy(next_, text.data(), text.size());
    const std::string_view piece(next_, text.size());
    next_ += text.size();
    left_ -= text.size();
    return piece;
}

void IniDocument::AddLine(Section* section, Entry entry) {
    if (!section) {
        preamble_.push_back(std::move(entry));
        return;
    }
    section->entries.push_back(std::move(entry));
    if (!section->entries.back().isRaw)
        section->index.Insert(LastSlot(section->entries), section->NameOf());
}

// Deleting leaves a hole rather than shifting every later entry (which made
// deleting k entries from a section of n cost k * n). The holes go once they
// are half the section, so the cost stays linear overall.
void IniDocument::CompactIfSparse(Section& section) {
    if (section.deletedCount < 64 || section.deletedCount * 2 < section.entries.size())
        return;
    std::erase_if(section.entries, [](const Entry& e) { return e.deleted; });
    section.deletedCount = 0;
    section.index.Clear();
    for (std::size_t i = 0; i < section.entries.size(); ++i) {
        if (!section.entries[i].isRaw)
            section.index.Insert(static_cast<std::uint32_t>(i + 1), section.NameOf());
    }
}

// The reading of one text, line by line, and what a line's meaning depends
// on: the section it is in, and the scratch its escaped fields are read into.
class IniDocument::Parser {
  public:
    explicit Parser(IniDocument& doc);
    void ReadLines();

  private:
    // whole is one line without its "\n"; next is where the line after it starts.
    void ReadLine(std::string_view whole, std::size_t next);
    void ReadHeader(std::string_view line, std::string_view whole, std::size_t next);
    void ReserveBlock(std::size_t next);
    bool ReadEntry(std::string_view line);
    void Settle(std::string_view line, std::string_view& field, std::size_t offset);
    // Verbatim means with a CR the line ended in: dropping it would change
    // the line each time the file is rewritten.
    void KeepRaw(std::string_view whole) { doc_.AddLine(current_, Entry{{}, whole, true, false}); }

    IniDocument& doc_;
    char* const writable_;   // the text the entries view, for unescaped fields
    std::string_view text_;  // the same text after any byte-order mark
    std::string scratch_;    // a field's unescaped bytes, until its line is known to be an entry
    Section* current_ = nullptr;
};

IniDocument::Parser::Parser(IniDocument& doc)
    : doc_(doc), writable_(doc.text_->data()), text_(*doc.text_) {
    // Editors that add a byte-order mark would otherwise hide the first
    // header; it is kept and written again, so the file stays as they made it.
    if (text_.starts_with(kByteOrderMark)) {
        doc_.byteOrderMark_ = true;
        text_.remove_prefix(kByteOrderMark.size());
    }
}

void IniDocument::Parser::ReadLines() {
    std::size_t start = 0;
    while (start < text_.size()) {
        std::size_t end = text_.find('\n', start);
        if (end == std::string_view::npos)
            end = text_.size();
        ReadLine(text_.substr(start, end - start), end + 1);
        start = end + 1;
    }
}

void IniDocument::Parser::ReadLine(std::string_view whole, std::size_t next) {
    std::string_view line = whole;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const bool header = !line.empty() && line[0] == '[';
    if (line.empty() || line[0] == ';' || line[0] == '#' ||
        (!header && current_ && current_->rawHeader)) {
        KeepRaw(whole);
        return;
    }
    scratch_.clear();
    scratch_.reserve(line.size());
    if (header)
        ReadHeader(line, whole, next);
    else if (!ReadEntry(line))
        KeepRaw(whole);
}

void IniDocument::Parser::ReadHeader(std::string_view line, std::string_view whole,
                                     std::size_t next) {
    std::size_t pos = 1;
    std::string_view name;
    if (ReadIniField(line, pos, ']', scratch_, name) && pos + 1 == line.size()) {
        current_ = doc_.FindSection(name);
        if (!current_) {
            doc_.sections_.push_back(Section{std::string(name), {}, {}, 0, std::nullopt});
            current_ = &doc_.sections_.back();
        }
        ReserveBlock(next);
        return;
    }
    // A header without its "]" starts no section: its lines belong to none,
    // neither to the section above (whose entries they would become) nor to
    // the one it names. They are kept as they are, in a block that no lookup
    // finds, up to the next good header.
    doc_.sections_.push_back(Section{{}, {}, {}, 0, std::string(whole)});
    current_ = &doc_.sections_.back();
}

// Sizes the current section once for its block, the lines up to the next
// header: a store of many custom units would otherwise rehash its index
// often. The next header is looked for from this header's own line end, so
// that one on the very next line leaves the block empty. A header on the last
// line, without a line end, has no block: next is then past the end of the
// text.
void IniDocument::Parser::ReserveBlock(std::size_t next) {
    std::size_t lines = 0;
    if (next < text_.size()) {
        const std::size_t header = text_.find("\n[", next - 1);
        const std::size_t end =
            header == std::string_view::npos ? text_.size() : std::max(header, next);
        const std::string_view block = text_.substr(next, end - next);
        lines = static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'));
    }
    current_->index.Reserve(current_->index.Size() + lines + 1, current_->NameOf());
    current_->entries.reserve(current_->entries.size() + lines + 1);
}

// False when the line is no entry, or names one read already (a name written
// twice by hand: the first one is the one read, the second line is kept as it
// is).
bool IniDocument::Parser::ReadEntry(std::string_view line) {
    std::size_t pos = 0;
    Entry entry;
    if (!current_ || !ReadIniField(line, pos, '=', scratch_, entry.name) || pos >= line.size())
        return false;
    const std::size_t valueStart = ++pos;
    if (!ReadIniField(line, pos, 0, scratch_, entry.value))
        return false;
    current_->entries.push_back(entry);
    if (!current_->index.Insert(LastSlot(current_->entries), current_->NameOf())) {
        current_->entries.pop_back();
        return false;
    }
    // The index keeps positions, so the entry may move its views.
    Entry& added = current_->entries.back();
    Settle(line, added.name, 0);
    Settle(line, added.value, valueStart);
    return true;
}

// Once the line is an entry, an unescaped field takes the place of its
// escaped text at line[offset], which it is never longer than (no copy of its
// own for each of 100,000 escaped custom unit keys).
void IniDocument::Parser::Settle(std::string_view line, std::string_view& field,
                                 std::size_t offset) {
    const std::less<const char*> before;
    if (!before(field.data(), line.data()) && before(field.data(), line.data() + line.size()))
        return;  // no escape: a view of the line already
    char* const at = writable_ + (line.data() - writable_) + offset;
    std::memcpy(at, field.data(), field.size());
    field = std::string_view(at, field.size());
}

IniDocument IniDocument::Parse(std::string source) {
    IniDocument doc;
    // On the heap, so that moving the document moves no text its entries view.
    doc.text_ = std::make_unique<std::string>(std::move(source));
    Parser(doc).ReadLines();
    return doc;
}

bool IniDocument::Write(std::string& out, std::size_t chunk,
                        const std::function<bool(std::string_view)>* emit) const {
    // Hands out what is written so far once it reaches a chunk.
    auto lineDone = [&out, chunk, emit] {
        out += '\n';
        if (!emit || out.size() < chunk)
            return true;
        const bool go = (*emit)(out);
        out.clear();
        return go;
    };
    auto writeLines = [&out, &lineDone](const std::vector<Entry>& entries) {
        for (const Entry& e : entries) {
            if (e.deleted)
                continue;
            if (e.isRaw) {
                out += e.value;
            } else {
                AppendIniEscaped(out, e.name, IniField::EntryName);
                out += '=';
                AppendIniEscaped(out, e.value, IniField::Value);
            }
            if (!lineDone())
                return false;
        }
        return true;
    };
    if (byteOrderMark_)
        out += kByteOrderMark;
    if (!writeLines(preamble_))
        return false;
    for (const Section& s : sections_) {
        if (s.rawHeader) {
            out += *s.rawHeader;
        } else {
            out += '[';
            AppendIniEscaped(out, s.name, IniField::SectionName);
            out += ']';
        }
        if (!lineDone() || !writeLines(s.entries))
            return false;
    }
    return !emit || out.empty() || (*emit)(out);
}

std::string IniDocument::Serialize() const {
    std::string out;
    // About the text read plus what was set since; escapes rarely add more.
    out.reserve((text_ ? text_->size() : 0) + setBytes_ + setBytes_ / 8 + 64);
    Write(out, 0, nullptr);
    return out;
}

bool IniDocument::SerializeInChunks(std::size_t chunk,
                                    const std::function<bool(std::string_view)>& emit) const {
    std::string out;
    out.reserve(chunk + chunk / 4 + 256);
    return Write(out, chunk, &emit);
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
        const std::uint32_t slot = s->index.Erase(entry, s->NameOf());
        if (slot == 0)
            return false;
        s->entries[slot - 1].deleted = true;
        ++s->deletedCount;
        CompactIfSparse(*s);
        return true;
    }
    const std::uint32_t slot = s->index.Find(entry, s->NameOf());
    if (slot == 0) {
        s->entries.push_back(Entry{pieces_.Copy(entry), pieces_.Copy(*value), false, false});
        s->index.Insert(LastSlot(s->entries), s->NameOf());
        setBytes_ += entry.size() + value->size();
        return true;
    }
    std::string_view& stored = s->entries[slot - 1].value;
    if (stored == *value)
        return false;
    stored = pieces_.Copy(*value);
    setBytes_ += value->size();
    return true;
}

std::vector<std::string> IniDocument::EntryNames(std::string_view section) const {
    std::vector<std::string> names;
    const Section* s = FindSection(section);
    if (!s)
        return names;
    names.reserve(s->index.Size());
    for (const Entry& e : s->entries) {
        if (!e.isRaw && !e.deleted)
            names.emplace_back(e.name);
    }
    return names;
}
