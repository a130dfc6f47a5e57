#include "settings/FileError.h"

#include <cerrno>
#include <filesystem>

namespace terrivox {

// The user-facing texts were made for a system with only a handful of file error causes; each
// errno goes to the text of the cause it amounts to.
std::string FileErrorText(int e, const std::string& path) {
    switch (e) {
        case ENOENT: {
            if (path.empty()) return "File not found";
            std::error_code ec;
            const std::filesystem::path folder = std::filesystem::path(path).parent_path();
            const bool folderThere = folder.empty() || std::filesystem::is_directory(folder, ec);
            return folderThere ? "File not found" : "Invalid filename";
        }
        case ENOTDIR:  // a folder on the way is not a folder: a bad path
        case ENAMETOOLONG:
        case EINVAL:
        case ELOOP: return "Invalid filename";
        case EMFILE:
        case ENFILE: return "Too many open files";
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:  // a folder stands where the file should be
        case ETXTBSY: return "File access denied";
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return kDiskFull;
        default: return "I/O error " + std::to_string(e);
    }
}

}  // namespace terrivox
