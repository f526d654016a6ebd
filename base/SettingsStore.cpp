#include "base/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/NumberText.h"
#include "base/TextHash.h"
#include "base/Utf8Text.h"

// ---------------------------------------------------------------------------
// Escaping. Ordinary names stay readable ("Format=0"); bytes that would be
// read as syntax are escaped: backslash, control characters, "=" in names,
// "]" in section names, a leading "[", ";" or "#", and blanks at either end
// (which a hand editor would not see).

namespace {

enum class Field { SectionName, EntryName, Value };

// Bytes that may need an escape somewhere; every other byte is copied as
// part of a run.
constexpr std::array<bool, 256> kMaybeEscaped = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[static_cast<std::size_t>(c)] = true;
    for (char c : std::string_view("\x7f\\ =][;#"))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

// The escape for text[i], or nothing when it stands as it is.
std::string_view EscapeOf(std::string_view text, std::size_t i, Field field, char (&hexOut)[4]) {
    const char c = text[i];
    const auto uc = static_cast<unsigned char>(c);
    const bool edge = i == 0 || i + 1 == text.size();
    switch (c) {
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    if (uc < 0x20 || uc == 0x7f) {
        static const char hex[] = "0123456789abcdef";
        hexOut[0] = '\\';
        hexOut[1] = 'x';
        hexOut[2] = hex[uc >> 4];
        hexOut[3] = hex[uc & 15];
        return std::string_view(hexOut, 4);
    }
    if (c == ' ' && edge)
        return "\\s";
    if (c == '=' && field == Field::EntryName)
        return "\\=";
    if (c == ']' && field == Field::SectionName)
        return "\\]";
    if (i == 0 && field == Field::EntryName && (c == '[' || c == ';' || c == '#')) {
        hexOut[0] = '\\';
        hexOut[1] = c;
        return std::string_view(hexOut, 2);
    }
    return {};
}

// Appends text escaped, run by run between the bytes that need an escape.
void AppendEscaped(std::string& out, std::string_view text, Field field) {
    std::size_t run = 0;
    char buffer[4];
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!kMaybeEscaped[static_cast<unsigned char>(text[i])])
            continue;
        const std::string_view escape = EscapeOf(text, i, field, buffer);
        if (escape.empty())
            continue;
        out.append(text.data() + run, i - run);
        out += escape;
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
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

// The first of line[from..] that is a backslash or the stop (the end of the
// line when there is neither). With no stop (0), a NUL byte is ordinary text.
std::size_t NextSpecial(std::string_view line, std::size_t from, char stop) {
    const char end = stop != 0 ? stop : '\\';
    // Eight bytes at a time: a byte equal to either is a zero byte of the
    // word xor-ed with it, and the first zero byte is found exactly.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kHighs = 0x8080808080808080ull;
        const std::uint64_t backslashes = kOnes * static_cast<unsigned char>('\\');
        const std::uint64_t stops = kOnes * static_cast<unsigned char>(end);
        for (; from + 8 <= line.size(); from += 8) {
            std::uint64_t word;
            std::memcpy(&word, line.data() + from, 8);
            const std::uint64_t a = word ^ backslashes;
            const std::uint64_t b = word ^ stops;
            const std::uint64_t zeros = ((a - kOnes) & ~a & kHighs) | ((b - kOnes) & ~b & kHighs);
            if (zeros != 0)
                return from + static_cast<std::size_t>(std::countr_zero(zeros) / 8);
        }
    }
    while (from < line.size() && line[from] != '\\' && line[from] != end)
        ++from;
    return from;
}

}  // namespace

// ---------------------------------------------------------------------------

const IniDocument::Entry* IniDocument::Section::Find(std::string_view entry) const {
    const std::size_t position = index.Find(entry, entries);
    return position == NameIndex::npos ? nullptr : &entries[position];
}

namespace {

std::size_t HashName(std::string_view name) {
    return static_cast<std::size_t>(HashText(name));
}

}  // namespace

std::size_t IniDocument::Section::NameIndex::Find(std::string_view name,
                                                  const std::vector<Entry>& entries) const {
    if (slots_.empty())
        return npos;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = HashName(name) & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = slots_[i];
        if (slot == 0)
            return npos;
        if (entries[slot - 1].name == name)
            return slot - 1;
    }
}

bool IniDocument::Section::NameIndex::Insert(std::size_t position,
                                             const std::vector<Entry>& entries) {
    // At most three quarters full, so that a probe ends soon.
    if ((size_ + 1) * 4 > slots_.size() * 3)
        Rehash(std::max<std::size_t>(16, slots_.size() * 2), entries);
    const std::string_view name = entries[position].name;
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = HashName(name) & mask;
    for (; slots_[i] != 0; i = (i + 1) & mask) {
        if (entries[slots_[i] - 1].name == name)
            return false;
    }
    slots_[i] = static_cast<std::uint32_t>(position + 1);
    ++size_;
    return true;
}

void IniDocument::Section::NameIndex::Erase(std::size_t position,
                                            const std::vector<Entry>& entries) {
    if (slots_.empty())
        return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = HashName(entries[position].name) & mask;
    for (; slots_[i] != position + 1; i = (i + 1) & mask) {
        if (slots_[i] == 0)
            return;
    }
    // Moves back every later name of the run that may sit in the freed slot,
    // so that no probe stops early at a hole.
    for (std::size_t j = (i + 1) & mask; slots_[j] != 0; j = (j + 1) & mask) {
        const std::size_t home = HashName(entries[slots_[j] - 1].name) & mask;
        const bool homeAfterHole = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (!homeAfterHole) {
            slots_[i] = slots_[j];
            i = j;
        }
    }
    slots_[i] = 0;
    --size_;
}

void IniDocument::Section::NameIndex::Reserve(std::size_t count,
                                              const std::vector<Entry>& entries) {
    std::size_t slots = std::max<std::size_t>(16, slots_.size());
    while (count * 4 > slots * 3)
        slots *= 2;
    if (slots != slots_.size())
        Rehash(slots, entries);
}

void IniDocument::Section::NameIndex::Clear() {
    std::fill(slots_.begin(), slots_.end(), 0u);
    size_ = 0;
}

void IniDocument::Section::NameIndex::Rehash(std::size_t slots, const std::vector<Entry>& entries) {
    std::vector<std::uint32_t> old(slots, 0u);
    old.swap(slots_);
    const std::size_t mask = slots - 1;
    for (const std::uint32_t slot : old) {
        if (slot == 0)
            continue;
        std::size_t i = HashName(entries[slot - 1].name) & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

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

bool IniDocument::ReadField(std::string_view line, std::size_t& pos, char stop,
                            std::string& scratch, std::string_view& out) {
    // Nearly every name and value holds no backslash: it is then the line's
    // own bytes up to the stop.
    std::size_t i = NextSpecial(line, pos, stop);
    if (i == line.size() || line[i] != '\\') {
        if (i == line.size() && stop != 0)
            return false;
        out = line.substr(pos, i - pos);
        pos = i;
        return true;
    }
    // Unescaping never lengthens text: the scratch has room for the rest of
    // the line (the caller reserved a line's worth), so views into it stay
    // put. The runs between escapes are copied whole.
    const std::size_t from0 = scratch.size();
    scratch.resize(from0 + (line.size() - pos));
    char* const room = scratch.data() + from0;
    char* to = room;
    auto copy = [&to, line](std::size_t from, std::size_t upTo) {
        std::memcpy(to, line.data() + from, upTo - from);
        to += upTo - from;
    };
    copy(pos, i);
    for (;;) {
        // line[i] is a backslash.
        if (i + 1 >= line.size())
            return false;
        const char e = line[i + 1];
        i += 2;
        switch (e) {
            case 'n':
                *to++ = '\n';
                break;
            case 'r':
                *to++ = '\r';
                break;
            case 't':
                *to++ = '\t';
                break;
            case 's':
                *to++ = ' ';
                break;
            case 'x': {
                if (i + 2 > line.size())
                    return false;
                const int hi = HexDigit(line[i]);
                const int lo = HexDigit(line[i + 1]);
                if (hi < 0 || lo < 0)
                    return false;
                *to++ = static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            case '\\':
            case '=':
            case ']':
            case '[':
            case ';':
            case '#':
                *to++ = e;
                break;
            default:
                return false;
        }
        const std::size_t from = i;
        i = NextSpecial(line, from, stop);
        copy(from, i);
        if (i == line.size()) {
            if (stop != 0)
                return false;
            break;
        }
        if (line[i] != '\\')
            break;  // the stop
    }
    pos = i;
    const auto used = static_cast<std::size_t>(to - room);
    scratch.resize(from0 + used);
    out = std::string_view(room, used);
    return true;
}

void IniDocument::AddLine(Section* section, Entry entry) {
    if (!section) {
        preamble_.push_back(std::move(entry));
        return;
    }
    section->entries.push_back(std::move(entry));
    if (!section->entries.back().isRaw)
        section->index.Insert(section->entries.size() - 1, section->entries);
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
            section.index.Insert(i, section.entries);
    }
}

IniDocument IniDocument::Parse(std::string source) {
    IniDocument doc;
    // On the heap, so that moving the document moves no text its entries view.
    doc.text_ = std::make_unique<std::string>(std::move(source));
    char* const writable = doc.text_->data();
    std::string_view text = *doc.text_;
    // A field's unescaped bytes, until its line is known to be an entry.
    std::string scratch;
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
            doc.AddLine(current, Entry{{}, whole, true, false});
        };
        const bool header = !line.empty() && line[0] == '[';
        if (line.empty() || line[0] == ';' || line[0] == '#' ||
            (!header && current && current->rawHeader)) {
            keepRaw();
            continue;
        }
        scratch.clear();
        scratch.reserve(line.size());
        if (header) {
            std::size_t pos = 1;
            std::string_view name;
            if (ReadField(line, pos, ']', scratch, name) && pos + 1 == line.size()) {
                current = doc.FindSection(name);
                if (!current) {
                    doc.sections_.push_back(Section{std::string(name), {}, {}, 0, std::nullopt});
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
                const auto lines =
                    static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'));
                current->index.Reserve(current->index.Size() + lines + 1, current->entries);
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
        if (current && ReadField(line, pos, '=', scratch, entry.name) && pos < line.size()) {
            const std::size_t valueStart = ++pos;
            if (ReadField(line, pos, 0, scratch, entry.value)) {
                // A name written twice by hand: the first one is the one read,
                // the second line is kept as it is.
                current->entries.push_back(entry);
                if (!current->index.Insert(current->entries.size() - 1, current->entries)) {
                    current->entries.pop_back();
                    keepRaw();
                    continue;
                }
                // The line is an entry: an unescaped field takes the place of
                // its escaped text, which it is never longer than (no copy of
                // its own for each of 100,000 escaped custom unit keys). The
                // index keeps positions, so the entry may move its views.
                char* const lineStart = writable + (line.data() - doc.text_->data());
                auto settle = [line](std::string_view& field, char* at) {
                    const std::less<const char*> before;
                    if (!before(field.data(), line.data()) &&
                        before(field.data(), line.data() + line.size()))
                        return;  // no escape: a view of the line already
                    std::memcpy(at, field.data(), field.size());
                    field = std::string_view(at, field.size());
                };
                Entry& added = current->entries.back();
                settle(added.name, lineStart);
                settle(added.value, lineStart + valueStart);
                continue;
            }
        }
        keepRaw();
    }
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
                AppendEscaped(out, e.name, Field::EntryName);
                out += '=';
                AppendEscaped(out, e.value, Field::Value);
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
            AppendEscaped(out, s.name, Field::SectionName);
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
    const std::size_t position = s->index.Find(entry, s->entries);
    if (!value) {
        if (position == Section::NameIndex::npos)
            return false;
        s->index.Erase(position, s->entries);
        s->entries[position].deleted = true;
        ++s->deletedCount;
        CompactIfSparse(*s);
        return true;
    }
    if (position == Section::NameIndex::npos) {
        s->entries.push_back(Entry{pieces_.Copy(entry), pieces_.Copy(*value), false, false});
        s->index.Insert(s->entries.size() - 1, s->entries);
        setBytes_ += entry.size() + value->size();
        return true;
    }
    std::string_view& stored = s->entries[position].value;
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

    Fd current;
    std::string error;
    if (!OpenStoreFile(file_, current, error))
        return false;
    // What the file holds now, read a block at a time: the store is not held
    // a second time just to see whether it changed.
    constexpr std::size_t kBlock = 65536;
    std::string block;
    StreamDigest seen;
    std::uint64_t fileSize = 0;
    if (current.fd >= 0) {
        do {
            if (!ReadAt(current.fd, fileSize, kBlock, block))
                return false;
            seen.Add(block);
            fileSize += block.size();
        } while (block.size() == kBlock);
    }
    // Another copy of the program may have written since we last read: then
    // the changes go onto what it wrote. Otherwise doc_ already holds them,
    // and a large store is not parsed again for every write.
    const bool upToDate = loadedDigest_ && *loadedDigest_ == seen.Value<Digest>();
    IniDocument fresh;
    if (!upToDate) {
        std::string text;
        if (current.fd >= 0 && !ReadWhole(current.fd, text))
            return false;
        fileSize = text.size();
        fresh = IniDocument::Parse(std::move(text));
        for (const Change& c : changes)
            fresh.Set(c.section, c.entry, c.value);
    }

    // The new text goes out a chunk at a time, compared with the file's
    // bytes as it goes: a write that changes nothing writes nothing. At the
    // first difference the temporary file is made and given the part that
    // matched, copied from the file.
    std::string tmpPath;
    Fd tmp;
    std::uint64_t matched = 0;
    StreamDigest written;
    auto startWriting = [&]() {
        tmpPath = (dir / (tmpPrefix + "XXXXXX")).string();
        tmp.fd = ::mkostemp(tmpPath.data(), O_CLOEXEC);
        if (tmp.fd < 0) {
            tmpPath.clear();
            return false;
        }
        if (::fchmod(tmp.fd, 0600) != 0)
            return false;
        for (std::uint64_t copied = 0; copied < matched; copied += block.size()) {
            const auto size =
                static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, matched - copied));
            if (!ReadAt(current.fd, copied, size, block) || block.size() != size ||
                !WriteAll(tmp.fd, block))
                return false;
        }
        return true;
    };
    auto emit = [&](std::string_view chunk) {
        written.Add(chunk);
        if (tmp.fd < 0) {
            if (current.fd >= 0 && ReadAt(current.fd, matched, chunk.size(), block) &&
                block == chunk) {
                matched += chunk.size();
                return true;
            }
            if (!startWriting())
                return false;
        }
        return WriteAll(tmp.fd, chunk);
    };
    bool ok = (upToDate ? doc_ : fresh).SerializeInChunks(kBlock, emit);
    // A shorter text than the file's, or no file at all: written too.
    if (ok && tmp.fd < 0 && (matched != fileSize || current.fd < 0))
        ok = startWriting();
    if (ok && tmp.fd >= 0) {
        ok = ::fsync(tmp.fd) == 0 && ::rename(tmpPath.c_str(), file_.c_str()) == 0;
        if (ok) {
            // The rename itself is durable only once the folder is synced.
            Fd dirFd;
            dirFd.fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dirFd.fd >= 0)
                ::fsync(dirFd.fd);
        }
    }
    if (!ok) {
        if (!tmpPath.empty())
            ::unlink(tmpPath.c_str());
        return false;
    }
    if (!upToDate)
        doc_ = std::move(fresh);
    loaded_ = CurrentStamp();
    loadedDigest_ = written.Value<Digest>();
    DocumentReloaded();
    return ok;
}
