// File errors carry the exact text the user sees ("File not found", "Disk full", ...).
#pragma once

#include <string>

#include "settings/UserError.h"

namespace terrivox {

class FileError : public TUserError {
public:
    explicit FileError(const std::string& text) : TUserError(text) {}
};

// The user's text for an operating-system error number (errno): "File not found",
// "Invalid filename", "Too many open files", "File access denied", "Disk full", or
// "I/O error N" for any other cause. Given the path, a file missing because its folder is
// missing is a bad path, "Invalid filename", not "File not found".
std::string FileErrorText(int errnoValue, const std::string& path = {});

inline const char* kReadBeyondEndOfFile = "Read beyond end of file";
inline const char* kDiskFull = "Disk full";

}  // namespace terrivox
