// Shared pieces of the map writer tests: a run with the first-run settings at a chosen size, and
// a plain reading of a map file's framing into tagged sections.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/ScriptedDriver.h"
#include "generation/GenerationRun.h"
#include "pipeline/GenerateMap.h"
#include "settings/Defaults.h"

namespace terrivox::writertest {

// The first-run settings at width W; the grids hold whatever the test puts there.
struct TWriterRun {
    explicit TWriterRun(int W) {
        ApplyFirstRunDefaults(settings);
        settings.MapSize = W;
        run = std::make_unique<TGenerationRun>(settings, random, driver);
    }

    // Appends one unit record as placement does.
    void AddUnit(int row, int col, uint8_t type, uint8_t owner, uint16_t data = 0) {
        uint8_t* p = run->UnitList.data() + settings.UnitListLength;
        const uint8_t rec[8] = {
            uint8_t(col - 1),  0, uint8_t(row - 1), 0, type, owner, uint8_t(data & 0xFF),
            uint8_t(data >> 8)};
        std::memcpy(p, rec, 8);
        settings.UnitListLength += 8;
    }

    TMapSettings settings = ZeroSettings();
    TRandom random{1};
    testkit::TScriptedDriver driver;
    std::unique_ptr<TGenerationRun> run;
};

struct TSection {
    std::string tag;
    uint32_t length = 0;
    std::vector<uint8_t> data;
};

// Splits a file into its sections; a length that runs past the end keeps the bytes that exist.
inline std::vector<TSection> Sections(const std::vector<uint8_t>& bytes) {
    std::vector<TSection> out;
    std::size_t i = 0;
    while (i + 8 <= bytes.size()) {
        TSection s;
        s.tag.assign(reinterpret_cast<const char*>(&bytes[i]), 4);
        s.length = uint32_t(bytes[i + 4]) | uint32_t(bytes[i + 5]) << 8 |
                   uint32_t(bytes[i + 6]) << 16 | uint32_t(bytes[i + 7]) << 24;
        const std::size_t end = std::min(bytes.size(), i + 8 + std::size_t(s.length));
        s.data.assign(bytes.begin() + long(i + 8), bytes.begin() + long(end));
        i += 8 + std::size_t(s.length);
        out.push_back(std::move(s));
    }
    return out;
}

inline const TSection* Find(const std::vector<TSection>& sections, const std::string& tag) {
    for (const TSection& s : sections)
        if (s.tag == tag) return &s;
    return nullptr;
}

inline uint16_t Word(const std::vector<uint8_t>& d, std::size_t at) {
    return uint16_t(d.at(at) | d.at(at + 1) << 8);
}
inline uint32_t DWord(const std::vector<uint8_t>& d, std::size_t at) {
    return uint32_t(Word(d, at)) | uint32_t(Word(d, at + 2)) << 16;
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f),
                                std::istreambuf_iterator<char>());
}

}  // namespace terrivox::writertest
