// Reads any WarCraft II map file into a TMapModel: sections in any order, unknown sections kept
// in the section list, "ERAX" with or without "ERA ", versions 0x11 and 0x13.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "mapfile/MapModel.h"
#include "settings/UserError.h"

namespace terrivox {

// A file that is not a valid map; the text names what is wrong.
class MapFormatError : public TUserError {
public:
    explicit MapFormatError(const std::string& text) : TUserError(text) {}
};

// Throws MapFormatError naming the first fault found in the bytes.
TMapModel ParseMapFile(std::span<const uint8_t> bytes);

// Throws FileError with the cause's text when the file cannot be read, MapFormatError when it
// is not a valid map.
TMapModel ReadMapFile(const std::string& path);

}  // namespace terrivox
