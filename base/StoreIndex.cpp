// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/StoreIndex.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "base/IniText.h"
#include "base/SettingsStore.h"
#include "base/TextHash.h"

namespace {

constexpr char kMagic[8] = {'V', 'r', 'd', 'I', 'd', 'x', '0', '1'};

struct Range {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// A line of the section, or a run of lines of one category, by a key's hash.
struct Keyed {
    std::uint64_t hash = 0;
    Range range;
};

// The file, in the order of its parts: the header, the ranges outside the
// section's lines, then two tables, the lines by their first key and the
// runs of lines by their second. A table is its bucket count (a power of
// two), each bucket's first record (and one past the last), and the records
// bucket by bucket.
struct Header {
    char magic[8];
    std::uint64_t sectionHash;
    FileIdentity store;
    std::uint64_t others;
    std::uint64_t lines, lineBuckets;
    std::uint64_t runs, runBuckets;
};

struct Layout {
    std::vector<Range> others;
    std::vector<Keyed> lines;  // in file order
    std::vector<Keyed> runs;
};

// The lines as IniDocument reads them (a "\n" ends a line, a "\r" before it
// is dropped, a header names a section only when its "]" ends the line), so
// that the part holds of the section exactly the entries the document would.
Layout Scan(std::string_view text, const StorePick& pick) {
    Layout layout;
    bool inSection = false;
    std::uint64_t otherStart = 0;
    std::string scratch;
    auto endOther = [&](std::uint64_t at) {
        if (at > otherStart)
            layout.others.push_back({otherStart, at - otherStart});
    };
    // A byte-order mark is kept with what follows it, as the document keeps it.
    const std::size_t first = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t start = first; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(start, next - start);
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        scratch.clear();
        scratch.reserve(line.size());
        std::size_t pos = 1;
        std::string_view name;
        if (!line.empty() && line[0] == '[') {
            const bool wasIn = inSection;
            inSection = ReadIniField(line, pos, ']', scratch, name) && pos + 1 == line.size() &&
                        name == pick.section;
            if (wasIn)
                otherStart = start;  // the header starts what is kept whole
        } else if (inSection) {
            pos = 0;
            std::string_view value;
            std::optional<LineKeys> keys;
            if (ReadIniField(line, pos, '=', scratch, name) && pos < line.size()) {
                std::size_t at = pos + 1;
                if (ReadIniField(line, at, 0, scratch, value))
                    keys = pick.keysOf(name);
            }
            endOther(start);
            otherStart = next;
            // Comments, blank and unreadable lines are no entry a reader
            // would meet: they are left out of every part.
            if (keys) {
                const Range range{start, next - start};
                layout.lines.push_back({HashText(keys->first), range});
                const std::uint64_t category = HashText(keys->second);
                // A run reaches from its first line to its last: what lies
                // between is no line of another category (that would have
                // started a run), only lines no reader takes as a unit.
                Keyed* last = layout.runs.empty() ? nullptr : &layout.runs.back();
                if (last && last->hash == category)
                    last->range.length = next - last->range.offset;
                else
                    layout.runs.push_back({category, range});
            }
        }
        start = next;
    }
    endOther(text.size());
    return layout;
}

bool Wanted(std::uint64_t hash, const std::vector<std::uint64_t>& hashes) {
    return std::find(hashes.begin(), hashes.end(), hash) != hashes.end();
}

std::vector<std::uint64_t> Hashes(const std::vector<std::string>& keys) {
    std::vector<std::uint64_t> hashes;
    for (const std::string& key : keys)
        hashes.push_back(HashText(key));
    return hashes;
}

// The ranges in file order, one read each: a unit's line inside its
// category's run is read once.
bool Assemble(const StoreFile& file, std::vector<Range> ranges, std::string& text) {
    std::sort(ranges.begin(), ranges.end(),
              [](const Range& a, const Range& b) { return a.offset < b.offset; });
    text.clear();
    std::uint64_t done = 0;
    for (const Range& r : ranges) {
        const std::uint64_t end = r.offset + r.length;
        if (end <= done)
            continue;
        const std::uint64_t from = std::max(r.offset, done);
        if (!file.AppendAt(from, static_cast<std::size_t>(end - from), text))
            return false;
        done = end;
    }
    return true;
}

std::uint64_t Buckets(std::size_t records) {
    return std::bit_ceil(std::max<std::size_t>(records, 1));
}

void AppendBytes(std::string& out, const void* data, std::size_t size) {
    out.append(static_cast<const char*>(data), size);
}

// The records bucket by bucket, each bucket's in file order: a counting sort,
// since a store of 100,000 units has as many buckets.
void AppendTable(std::string& out, const std::vector<Keyed>& records) {
    const std::uint64_t buckets = Buckets(records.size());
    std::vector<std::uint64_t> first(buckets + 1, 0);
    for (const Keyed& k : records)
        ++first[(k.hash & (buckets - 1)) + 1];
    for (std::uint64_t b = 0; b < buckets; ++b)
        first[b + 1] += first[b];
    AppendBytes(out, first.data(), first.size() * sizeof first[0]);
    std::vector<Keyed> sorted(records.size());
    for (const Keyed& k : records)
        sorted[first[k.hash & (buckets - 1)]++] = k;
    AppendBytes(out, sorted.data(), sorted.size() * sizeof(Keyed));
}

std::string IndexBytes(const Layout& layout, const FileIdentity& store, std::string_view section) {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.sectionHash = HashText(section);
    h.store = store;
    h.others = layout.others.size();
    h.lines = layout.lines.size();
    h.lineBuckets = Buckets(layout.lines.size());
    h.runs = layout.runs.size();
    h.runBuckets = Buckets(layout.runs.size());
    std::string out;
    AppendBytes(out, &h, sizeof h);
    AppendBytes(out, layout.others.data(), layout.others.size() * sizeof(Range));
    AppendTable(out, layout.lines);
    AppendTable(out, layout.runs);
    return out;
}

std::int64_t NowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A cache: replaced by rename, so that a reader sees the old index or the
// new one, and not synced, since a torn one after a crash is refused by its
// sizes and made again. Nothing is said when it cannot be written (a
// read-only folder): the store is then read whole each time.
void WriteIndex(const std::filesystem::path& path, const std::string& bytes) {
    std::string tmp = path.string() + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    const bool closed = ::close(fd) == 0;
    if (written != bytes.size() || !closed || ::rename(tmp.c_str(), path.c_str()) != 0)
        ::unlink(tmp.c_str());
}

// Closes a descriptor on every path out.
struct OpenIndex {
    int fd = -1;
    explicit OpenIndex(const std::filesystem::path& path)
        : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)) {}
    OpenIndex(const OpenIndex&) = delete;
    OpenIndex& operator=(const OpenIndex&) = delete;
    ~OpenIndex() {
        if (fd >= 0)
            ::close(fd);
    }
    bool Read(std::uint64_t offset, void* to, std::size_t size) const {
        return ::pread(fd, to, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
    }
};

class IndexReader {
  public:
    IndexReader(const std::filesystem::path& path) : index_(path) {}

    // Whether the index is the store's: its header, and every size it
    // gives adding up to the file's.
    bool Check(const FileIdentity& store, std::string_view section) {
        struct stat st {};
        if (index_.fd < 0 || ::fstat(index_.fd, &st) != 0 || !S_ISREG(st.st_mode) ||
            !index_.Read(0, &h_, sizeof h_) || std::memcmp(h_.magic, kMagic, sizeof kMagic) != 0 ||
            h_.sectionHash != HashText(section) || !(h_.store == store))
            return false;
        const std::uint64_t limit = static_cast<std::uint64_t>(st.st_size);
        if (h_.others > limit || h_.lines > limit || h_.runs > limit || h_.lineBuckets > limit ||
            h_.runBuckets > limit || !std::has_single_bit(h_.lineBuckets) ||
            !std::has_single_bit(h_.runBuckets))
            return false;
        lines_ = sizeof h_ + h_.others * sizeof(Range);
        runs_ = lines_ + (h_.lineBuckets + 1) * 8 + h_.lines * sizeof(Keyed);
        return runs_ + (h_.runBuckets + 1) * 8 + h_.runs * sizeof(Keyed) == limit;
    }

    bool Others(std::vector<Range>& ranges) const {
        const std::size_t first = ranges.size();
        ranges.resize(first + h_.others);
        return index_.Read(sizeof h_, ranges.data() + first, h_.others * sizeof(Range));
    }
    bool Lines(std::uint64_t hash, std::vector<Range>& ranges) const {
        return Find(lines_, h_.lineBuckets, h_.lines, hash, ranges);
    }
    bool Runs(std::uint64_t hash, std::vector<Range>& ranges) const {
        return Find(runs_, h_.runBuckets, h_.runs, hash, ranges);
    }

  private:
    bool Find(std::uint64_t table, std::uint64_t buckets, std::uint64_t records, std::uint64_t hash,
              std::vector<Range>& ranges) const {
        std::uint64_t span[2];
        if (!index_.Read(table + (hash & (buckets - 1)) * 8, span, sizeof span) ||
            span[0] > span[1] || span[1] > records)
            return false;
        std::vector<Keyed> found(span[1] - span[0]);
        if (!index_.Read(table + (buckets + 1) * 8 + span[0] * sizeof(Keyed), found.data(),
                         found.size() * sizeof(Keyed)))
            return false;
        for (const Keyed& k : found) {
            if (k.hash == hash)
                ranges.push_back(k.range);
        }
        return true;
    }

    OpenIndex index_;
    Header h_{};
    std::uint64_t lines_ = 0;
    std::uint64_t runs_ = 0;
};

bool FromIndex(const StoreFile& file, const StorePick& pick, std::string& text) {
    IndexReader index(StoreIndexPath(file.Path()));
    if (!index.Check(file.Identity(), pick.section))
        return false;
    std::vector<Range> ranges;
    if (!index.Others(ranges))
        return false;
    for (std::uint64_t hash : Hashes(pick.firsts)) {
        if (!index.Lines(hash, ranges))
            return false;
    }
    for (std::uint64_t hash : Hashes(pick.seconds)) {
        if (!index.Runs(hash, ranges))
            return false;
    }
    for (const Range& r : ranges) {
        if (r.offset > file.Identity().size || r.length > file.Identity().size - r.offset)
            return false;
    }
    return Assemble(file, std::move(ranges), text);
}

}  // namespace

std::filesystem::path StoreIndexPath(const std::filesystem::path& store) {
    std::filesystem::path index = store;
    index += ".index";
    return index;
}

bool ReadStorePart(const StoreFile& file, const StorePick& pick, std::string& text,
                   std::string& error, const StoreIndexRules& rules) {
    const FileIdentity& id = file.Identity();
    const bool large = !file.Missing() && id.size >= rules.smallestIndexed;
    if (large && !file.HasWhole() && FromIndex(file, pick, text))
        return true;
    const std::string* whole = nullptr;
    if (!file.Whole(whole, error))
        return false;
    const Layout layout = Scan(*whole, pick);
    if (large && std::max(id.mtimeNs, id.ctimeNs) + rules.settledNs <= NowNs())
        WriteIndex(StoreIndexPath(file.Path()), IndexBytes(layout, id, pick.section));
    const std::vector<std::uint64_t> firsts = Hashes(pick.firsts);
    const std::vector<std::uint64_t> seconds = Hashes(pick.seconds);
    std::vector<Range> ranges = layout.others;
    for (const Keyed& line : layout.lines) {
        if (Wanted(line.hash, firsts))
            ranges.push_back(line.range);
    }
    for (const Keyed& run : layout.runs) {
        if (Wanted(run.hash, seconds))
            ranges.push_back(run.range);
    }
    if (!Assemble(file, std::move(ranges), text)) {
        error = "the store changed while it was read";
        return false;
    }
    return true;
}
