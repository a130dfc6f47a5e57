// The gallery of a batch: one self-contained HTML page (previews embedded as PNG data, a style
// sheet, no script) listing every map made with its file, seed, verdict and balance figures and
// the command line that remakes it, fairest first, with a switch to the order made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/Balance.h"

namespace terrivox::cli {

struct TGalleryMap {
    int Made = 0;      // 1..N in the order made
    std::string File;  // the map file as the command line named it
    std::string Href;  // the same, relative to the gallery's folder
    uint32_t Seed = 0;
    TBalanceReport Report;
    std::string Note;  // "the fairest of 20", or empty
    std::vector<uint8_t> Png;
    std::string Command;  // remakes this map alone
    std::string Symmetry;  // "mirror (tiles and units)", "none" (SymmetryText)
};

std::string GalleryHtml(const std::vector<TGalleryMap>& maps, const std::string& title);

// Writes DIR/index.html, making DIR when it is missing. Throws FileError with the cause's text.
void WriteGallery(const std::string& dir, const std::vector<TGalleryMap>& maps,
                  const std::string& title);

}  // namespace terrivox::cli
