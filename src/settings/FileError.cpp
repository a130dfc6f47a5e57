#include "settings/FileError.h"

#include <cerrno>

namespace terrivox {

std::string FileErrorText(int e) {
    switch (e) {
        case ENOENT: return "File not found";
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL:
        case EISDIR:
        case ELOOP: return "Invalid filename";
        case EMFILE:
        case ENFILE: return "Too many open files";
        case EACCES:
        case EPERM:
        case EROFS: return "File access denied";
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return kDiskFull;
        default: return "I/O error " + std::to_string(e);
    }
}

}  // namespace terrivox
