// libpng's simplified interface encodes to memory without setjmp, so no C++ object is skipped
// over on an error; the file itself is written like every other file of the program.
#include "preview/PngWriter.h"

#include <png.h>

#include <stdexcept>

#include "settings/SaveFile.h"

namespace terrivox {

std::vector<uint8_t> EncodePng(const TRgbaImage& image) {
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Rgba.size() != std::size_t(image.Width) * image.Height * 4) {
        throw std::runtime_error("cannot encode an empty or malformed image as PNG");
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width);
    png.height = static_cast<png_uint_32>(image.Height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, image.Rgba.data(), 0, nullptr)) {
        const std::string why = png.message;
        png_image_free(&png);
        throw std::runtime_error("PNG encoding failed: " + why);
    }
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Rgba.data(), 0, nullptr)) {
        const std::string why = png.message;
        png_image_free(&png);
        throw std::runtime_error("PNG encoding failed: " + why);
    }
    bytes.resize(size);
    return bytes;
}

void WritePng(const TRgbaImage& image, const std::string& path) {
    const std::vector<uint8_t> bytes = EncodePng(image);
    SaveBytes(path, bytes.data(), bytes.size());
}

}  // namespace terrivox
