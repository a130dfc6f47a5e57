// Writes an RGBA image as a PNG file through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "preview/RgbaImage.h"

namespace terrivox {

// The PNG file's bytes. Throws std::runtime_error when libpng refuses the image.
std::vector<uint8_t> EncodePng(const TRgbaImage& image);

// Writes to a temporary file beside `path` and renames it over `path` once complete.
// Throws FileError with the cause's text; an existing file of that name is left intact.
void WritePng(const TRgbaImage& image, const std::string& path);

}  // namespace terrivox
