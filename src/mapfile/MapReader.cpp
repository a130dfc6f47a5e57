// Two passes: first the framing alone (tags, lengths, what is present), then the contents,
// because the sizes of the grid sections can only be checked once "DIM " is known and the
// sections may come in any order.
#include "mapfile/MapReader.h"

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "settings/FileError.h"
#include "settings/TextFormat.h"

namespace terrivox {

namespace {

// Larger than any map the game can load; keeps a stray huge file from being read whole.
constexpr long kMaxMapFileBytes = 16L * 1024 * 1024;

// Little-endian, low byte first. Indexing a span is not bounds-checked, so callers make sure of
// the length beforehand.
uint16_t Word(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Each byte is widened before its shift, so that a top byte of 0x80 or more does not land in the
// sign bit of an int.
uint32_t DoubleWord(std::span<const uint8_t> b, std::size_t at) {
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) |
           (uint32_t(b[at + 3]) << 24);
}

std::string Quoted(const std::string& tag) { return "\"" + tag + "\""; }

// Printable ASCII with the space included, which pads short tags such as "VER ".
bool IsTagCharacter(uint8_t c) { return c >= 0x20 && c <= 0x7E; }

// Hops from header to header by the stored lengths without looking at any data. Every section it
// returns lies wholly inside the bytes, which the later lookups rely on.
std::vector<TMapSection> ReadFraming(std::span<const uint8_t> bytes) {
    std::vector<TMapSection> sections;
    std::size_t at = 0;
    if (bytes.empty()) throw MapFormatError("the file is empty");
    while (at < bytes.size()) {
        const std::size_t left = bytes.size() - at;
        // A header is 4 tag bytes and 4 length bytes, so this test has to precede both reads.
        if (left < 8) {
            throw MapFormatError("truncated section header at offset " + std::to_string(at) + ": " +
                                 std::to_string(left) + " bytes left, 8 needed");
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if (!IsTagCharacter(bytes[at + i])) {
                throw MapFormatError("no four-character section tag at offset " +
                                     std::to_string(at));
            }
        }
        TMapSection s;
        s.Tag.assign(reinterpret_cast<const char*>(bytes.data() + at), 4);
        s.Length = DoubleWord(bytes, at + 4);
        s.Offset = static_cast<uint32_t>(at + 8);
        // Compared with the bytes left rather than added to the offset, so a huge length cannot
        // wrap around. At least 8 bytes are left here, so the subtraction cannot go below zero.
        if (s.Length > left - 8) {
            throw MapFormatError("section " + Quoted(s.Tag) + " at offset " + std::to_string(at) +
                                 " has length " + std::to_string(s.Length) + " but only " +
                                 std::to_string(left - 8) + " bytes follow");
        }
        sections.push_back(s);
        // Even an empty section advances by 8, so the loop always ends.
        at += 8 + std::size_t(s.Length);
    }
    return sections;
}

bool SupportedSide(int n) { return n == 32 || n == 64 || n == 96 || n == 128; }

// Finds sections by tag. It holds a view of the file's bytes and pointers into the section list,
// so both must outlive it and the list must not grow or move meanwhile.
class TSectionIndex {
public:
    TSectionIndex(std::span<const uint8_t> bytes, const std::vector<TMapSection>& sections)
        : bytes_(bytes) {
        for (const TMapSection& s : sections) {
            // emplace keeps the first entry and reports false for a repeated tag. That is an error
            // only for tags the reader interprets; other repeats stay in the section list.
            if (!byTag_.emplace(s.Tag, &s).second && IsInterpreted(s.Tag)) {
                throw MapFormatError("section " + Quoted(s.Tag) + " appears more than once");
            }
        }
    }

    bool Has(const std::string& tag) const { return byTag_.count(tag) != 0; }

    void Require(const std::string& tag) const {
        if (!Has(tag)) throw MapFormatError("required section " + Quoted(tag) + " is missing");
    }

    // The section's data, checked to be exactly `length` bytes.
    std::span<const uint8_t> Data(const std::string& tag, std::size_t length,
                                  const std::string& why = "") const {
        // at throws std::out_of_range for an absent tag, so callers go through Has or Require
        // first.
        const TMapSection& s = *byTag_.at(tag);
        if (s.Length != length) {
            // With `why` given the text ends like "a 64 by 64 map needs 8192", without it like
            // "expected 4".
            throw MapFormatError("section " + Quoted(tag) + " has length " +
                                 std::to_string(s.Length) + ", " +
                                 (why.empty() ? std::string("expected ") : why + " needs ") +
                                 std::to_string(length));
        }
        // Within bounds because ReadFraming has checked the offset and length.
        return bytes_.subspan(s.Offset, s.Length);
    }

    std::span<const uint8_t> Data(const std::string& tag) const {
        const TMapSection& s = *byTag_.at(tag);
        return bytes_.subspan(s.Offset, s.Length);
    }

private:
    static bool IsInterpreted(const std::string& tag) {
        // Holds each tag ParseMapFile looks up. A newly read tag has to be added here too, or a
        // second copy of it would be ignored without an error.
        static const char* const kTags[] = {"TYPE", "VER ", "DESC", "OWNR", "ERA ", "ERAX", "DIM ",
                                            "UDTA", "UGRD", "SIDE", "SGLD", "SLBR", "SOIL", "AIPL",
                                            "MTXM", "SQM ", "OILM", "REGM", "UNIT"};
        for (const char* t : kTags)
            if (tag == t) return true;
        return false;
    }

    std::span<const uint8_t> bytes_;
    std::map<std::string, const TMapSection*> byTag_;
};

// An absent section leaves `out` as it was, so the caller's defaults must be in place before the
// call.
void ReadSlotBytes(const TSectionIndex& index, const char* tag,
                   std::array<uint8_t, kMapSlots>& out) {
    if (!index.Has(tag)) return;
    auto d = index.Data(tag, kMapSlots);
    for (int i = 0; i < kMapSlots; ++i) out[i] = d[i];
}

void ReadSlotWords(const TSectionIndex& index, const char* tag,
                   std::array<uint16_t, kMapSlots>& out) {
    if (!index.Has(tag)) return;
    auto d = index.Data(tag, 2 * kMapSlots);
    // Slot i sits at byte 2 * i, so slot 15 takes bytes 30 and 31.
    for (int i = 0; i < kMapSlots; ++i) out[i] = Word(d, 2 * i);
}

// Walks little-endian words of a byte span, so that a grid's vector is built from them directly
// rather than zeroed first and then overwritten.
class TWordIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = uint16_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const uint16_t*;
    using reference = uint16_t;

    explicit TWordIterator(const uint8_t* at) : at_(at) {}
    uint16_t operator*() const { return static_cast<uint16_t>(at_[0] | (at_[1] << 8)); }
    TWordIterator& operator++() {
        at_ += 2;
        return *this;
    }
    // Counted in words, not bytes. The vector uses this distance to allocate once for the whole
    // grid.
    difference_type operator-(const TWordIterator& o) const { return (at_ - o.at_) / 2; }
    bool operator==(const TWordIterator& o) const { return at_ == o.at_; }

private:
    const uint8_t* at_;
};

// An absent section gives a grid of zeros, so the result has w * h entries either way. A 32 by 32
// map needs 2048 bytes.
std::vector<uint16_t> ReadGridWords(const TSectionIndex& index, const char* tag, int w, int h,
                                    const std::string& dims) {
    const std::size_t cells = std::size_t(w) * h;
    if (!index.Has(tag)) return std::vector<uint16_t>(cells, 0);
    auto d = index.Data(tag, 2 * cells, "a " + dims + " map");
    return std::vector<uint16_t>(TWordIterator(d.data()), TWordIterator(d.data() + 2 * cells));
}

}  // namespace

// Checks run from the general to the particular: framing, required sections, type, version,
// dimensions, then everything sized by them. The first failure throws, so a model is returned only
// when all checks have passed.
TMapModel ParseMapFile(std::span<const uint8_t> bytes) {
    TMapModel map;
    map.Sections = ReadFraming(bytes);
    // Points into map.Sections, which must stay untouched from here on.
    const TSectionIndex index(bytes, map.Sections);

    for (const char* tag : {"TYPE", "VER ", "DIM ", "MTXM", "UNIT"}) index.Require(tag);
    if (!index.Has("ERA ") && !index.Has("ERAX")) {
        throw MapFormatError("required section \"ERA \" (or \"ERAX\") is missing");
    }

    const auto type = index.Data("TYPE");
    static const char kWar2Map[] = "WAR2 MAP";
    // The size test comes first so that the 8-character read stays inside the section. Bytes after
    // the name are not compared.
    if (type.size() < 10 ||
        std::string(reinterpret_cast<const char*>(type.data()), 8) != kWar2Map) {
        throw MapFormatError("section \"TYPE\" does not say \"WAR2 MAP\"");
    }

    map.Version = Word(index.Data("VER ", 2), 0);
    if (map.Version != 0x11 && map.Version != 0x13) {
        throw MapFormatError("unsupported map version 0x" + HexDigits(map.Version, 4) +
                             " (0x0011 or 0x0013 expected)");
    }

    const auto dim = index.Data("DIM ", 4);
    map.Width = Word(dim, 0);
    map.Height = Word(dim, 2);
    const std::string dims = std::to_string(map.Width) + " by " + std::to_string(map.Height);
    // Has to pass before any grid is read, because the expected grid sizes are computed from these
    // two numbers.
    if (map.Width != map.Height || !SupportedSide(map.Width)) {
        throw MapFormatError("map dimensions " + dims +
                             " are not supported (the game takes 32, 64, 96 or 128 cells square)");
    }

    // "ERAX" is the expansion's climate and wins over "ERA " when both are there.
    uint16_t era = 0;
    // A swamp map from our own writer has 2 in "ERA " and 3 in "ERAX", so the second read leaves
    // 3. The range test below then guards the cast to the enum.
    if (index.Has("ERA ")) era = Word(index.Data("ERA ", 2), 0);
    if (index.Has("ERAX")) era = Word(index.Data("ERAX", 2), 0);
    if (era > 3) throw MapFormatError("unknown era " + std::to_string(era) + " (0 to 3 expected)");
    map.Era = static_cast<TEra>(era);

    if (index.Has("DESC")) {
        const auto d = index.Data("DESC", 32);
        // A text that fills all 32 bytes has no closing zero and is kept whole.
        for (uint8_t c : d) {
            if (c == 0) break;
            map.Description.push_back(static_cast<char>(c));
        }
    }
    // Slots a map does not describe are absent players ("OWNR" 3 is nobody).
    map.Owner.fill(3);
    // Defaults for the neutral slot, set ahead of the reads so that "OWNR" and "SIDE" replace them
    // when present.
    map.Owner[15] = 2;
    map.Race[15] = 2;
    ReadSlotBytes(index, "OWNR", map.Owner);
    ReadSlotBytes(index, "SIDE", map.Race);
    ReadSlotBytes(index, "AIPL", map.Strategy);
    ReadSlotWords(index, "SGLD", map.StartGold);
    ReadSlotWords(index, "SLBR", map.StartLumber);
    ReadSlotWords(index, "SOIL", map.StartOil);

    map.Tiles = ReadGridWords(index, "MTXM", map.Width, map.Height, dims);
    map.Movement = ReadGridWords(index, "SQM ", map.Width, map.Height, dims);
    if (index.Has("UDTA")) {
        // Either of two lengths is accepted, and the contents are not kept in the model.
        const auto n = index.Data("UDTA").size();
        if (n != 5696 && n != 5950) {
            throw MapFormatError("section \"UDTA\" has length " + std::to_string(n) +
                                 ", expected 5696 or 5950");
        }
    }
    // Called only for its length check; the returned span is dropped.
    if (index.Has("UGRD")) index.Data("UGRD", 782);
    if (index.Has("OILM"))
        index.Data("OILM", std::size_t(map.Width) * map.Height, "a " + dims + " map");
    // The model keeps no regions: only the section's length is checked.
    if (index.Has("REGM"))
        index.Data("REGM", 2 * std::size_t(map.Width) * map.Height, "a " + dims + " map");

    const auto units = index.Data("UNIT");
    // An empty section passes and gives a map without units.
    if (units.size() % 8 != 0) {
        throw MapFormatError("section \"UNIT\" has length " + std::to_string(units.size()) +
                             ", not a whole number of 8-byte unit records");
    }
    for (std::size_t at = 0; at < units.size(); at += 8) {
        TMapUnit u;
        u.X = Word(units, at);
        u.Y = Word(units, at + 2);
        u.Type = units[at + 4];
        u.Owner = units[at + 5];
        u.Data = Word(units, at + 6);
        // Coordinates are zero-based, so 63 is the last that fits a 64-cell map. Only the record's
        // own cell is tested, not the rest of the unit's footprint.
        if (!map.OnMap(u.X, u.Y)) {
            // Units are counted from 1 in the message: the record at byte 16 is unit 3.
            throw MapFormatError("unit " + std::to_string(at / 8 + 1) + " (type " +
                                 std::to_string(u.Type) + ") at x " + std::to_string(u.X) + ", y " +
                                 std::to_string(u.Y) + " lies outside the " + dims + " map");
        }
        map.Units.push_back(u);
    }
    return map;
}

// Loads the whole file in chunks and hands it to ParseMapFile. The unique_ptr closes the file on
// every way out, including the throws.
TMapModel ReadMapFile(const std::string& path) {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    // Cleared so that an older error is not reported as this one's cause. If the library sets
    // none, the fallbacks ENOENT and EIO below are used.
    errno = 0;
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw FileError(FileErrorText(errno ? errno : ENOENT));
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Tested after each chunk, so reading stops at most one chunk beyond the limit.
        if (long(bytes.size()) > kMaxMapFileBytes) {
            throw MapFormatError("the file is larger than any map (" +
                                 std::to_string(kMaxMapFileBytes) + " bytes at most)");
        }
    }
    // fread returns 0 both at the end and on an error. Without this test a partly read file would
    // be parsed as if it were complete.
    if (std::ferror(file.get())) throw FileError(FileErrorText(errno ? errno : EIO));
    // The model holds copies and plain offsets, no views, so it stays valid once `bytes` is gone.
    return ParseMapFile(bytes);
}

}  // namespace terrivox
