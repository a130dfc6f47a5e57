// Hand-made map file images for the reader, renderer and command tests: a complete map with
// every section the game knows, which a test then reorders, drops, truncates or corrupts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace terrivox::test {

// Stores the low byte first, so 0x4000 goes out as 00 40. Bits above the sixteenth are dropped.
inline void PutWord(std::vector<uint8_t>& b, unsigned v) {
    b.push_back(uint8_t(v & 0xFF));
    b.push_back(uint8_t((v >> 8) & 0xFF));
}

// Low word first, which keeps all four bytes little-endian: 5696 (0x1640) becomes 40 16 00 00.
inline void PutDoubleWord(std::vector<uint8_t>& b, uint32_t v) {
    PutWord(b, v & 0xFFFF);
    PutWord(b, v >> 16);
}

struct TTestUnit {
    unsigned X, Y, Type, Owner, Data;
};

// Sections stay a plain list until Bytes() lays them out, so a test can reorder, repeat or resize
// them first.
class TMapImage {
public:
    using TSection = std::pair<std::string, std::vector<uint8_t>>;

    // A w by w map of `tile`, era `era`, the given units; players 1 and 2 human and computer.
    static TMapImage Standard(int w, uint16_t tile = 0x50, unsigned era = 0,
                              const std::vector<TTestUnit>& units = {}) {
        TMapImage m;
        std::vector<uint8_t> type = {'W', 'A', 'R',  '2',  ' ', 'M',  'A',  'P',
                                     0,   0,   0x0A, 0xFF, 2,   0x0D, 0xE7, 0xAA};
        m.Add("TYPE", type);
        std::vector<uint8_t> ver;
        PutWord(ver, 0x11);
        m.Add("VER ", ver);
        // The text must fit in these 32 bytes; whatever it leaves stays zero.
        std::vector<uint8_t> desc(32, 0);
        const std::string text = "Hand made";
        std::copy(text.begin(), text.end(), desc.begin());
        m.Add("DESC", desc);
        std::vector<uint8_t> ownr = {5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2};
        m.Add("OWNR", ownr);
        std::vector<uint8_t> eraBytes;
        PutWord(eraBytes, era);
        m.Add("ERA ", eraBytes);
        std::vector<uint8_t> dim;
        PutWord(dim, unsigned(w));
        PutWord(dim, unsigned(w));
        m.Add("DIM ", dim);
        m.Add("UDTA", std::vector<uint8_t>(5696, 0));
        m.Add("UGRD", std::vector<uint8_t>(782, 0));
        std::vector<uint8_t> side = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
        m.Add("SIDE", side);
        for (const char* tag : {"SGLD", "SLBR", "SOIL"}) {
            std::vector<uint8_t> res;
            // The tag's second letter is mixed in so that the three resources differ: the first
            // entry is 171 for SGLD ('G' is 71), 176 for SLBR and 179 for SOIL. A reader that
            // swaps two sections then shows wrong amounts.
            for (int k = 0; k < 16; ++k) PutWord(res, k < 8 ? 100u * (k + 1) + tag[1] : 1000u);
            m.Add(tag, res);
        }
        std::vector<uint8_t> aipl = {0, 25, 1, 26, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        m.Add("AIPL", aipl);
        std::vector<uint8_t> tiles, sqm, regm;
        for (int i = 0; i < w * w; ++i) {
            PutWord(tiles, tile);
            PutWord(sqm, 0x01);
            PutWord(regm, 0x4000);
        }
        m.Add("MTXM", tiles);
        m.Add("SQM ", sqm);
        m.Add("OILM", std::vector<uint8_t>(std::size_t(w) * w, 0));
        m.Add("REGM", regm);
        std::vector<uint8_t> unit;
        // Eight bytes for each unit; Type and Owner keep only their low byte.
        for (const TTestUnit& u : units) {
            PutWord(unit, u.X);
            PutWord(unit, u.Y);
            unit.push_back(uint8_t(u.Type));
            unit.push_back(uint8_t(u.Owner));
            PutWord(unit, u.Data);
        }
        m.Add("UNIT", unit);
        return m;
    }

    void Add(const std::string& tag, const std::vector<uint8_t>& data) {
        Sections.emplace_back(tag, data);
    }

    // Drops every section with this tag, and does nothing when there is none.
    void Remove(const std::string& tag) {
        std::erase_if(Sections, [&](const TSection& s) { return s.first == tag; });
    }

    // Gives the first section with this tag, or a new empty one at the end. The reference lasts
    // only until sections are added or removed.
    std::vector<uint8_t>& Data(const std::string& tag) {
        for (TSection& s : Sections)
            if (s.first == tag) return s.second;
        Add(tag, {});
        return Sections.back().second;
    }

    // Sets the tile at zero-based column x, row y.
    void SetTile(int w, int x, int y, uint16_t tile) {
        auto& d = Data("MTXM");
        // Rows follow one another at two bytes a tile, so w must be the map's own width: with w
        // 32, x 3, y 2 this is 2 * (64 + 3) = 134.
        const std::size_t at = 2 * (std::size_t(y) * w + x);
        d[at] = uint8_t(tile & 0xFF);
        d[at + 1] = uint8_t(tile >> 8);
    }

    // Each length is taken from the data as it stands now, so edited sections still agree with
    // their headers. Tags are written as given, hence the space that pads "VER " to four
    // characters.
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> b;
        for (const TSection& s : Sections) {
            b.insert(b.end(), s.first.begin(), s.first.end());
            PutDoubleWord(b, uint32_t(s.second.size()));
            b.insert(b.end(), s.second.begin(), s.second.end());
        }
        return b;
    }

    std::vector<TSection> Sections;
};

}  // namespace terrivox::test
