#include "settings/FileError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace terrivox {

// The user-facing texts were made for a system with only a handful of file error causes; each
// errno goes to the text of the cause it amounts to.
std::string FileErrorText(int e, const std::string& path) {
    switch (e) {
        case ENOENT: {
            if (path.empty()) return "File not found";
            std::error_code ec;
            const fs::path folder = fs::path(path).parent_path();
            const bool folderThere = folder.empty() || fs::is_directory(folder, ec);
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

namespace {

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// The folder the file is in, as the user wrote it; "." for a bare name.
fs::path FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The first part of the path, from the left, that does not exist; empty when all do.
fs::path FirstMissing(const fs::path& path) {
    fs::path sofar;
    std::error_code ec;
    for (const fs::path& part : path) {
        sofar /= part;
        if (!fs::exists(fs::symlink_status(sofar, ec))) return sofar;
    }
    return {};
}

// The first part of the path, from the left, that stands where a folder should but is none.
fs::path FirstNonFolder(const fs::path& path) {
    fs::path sofar;
    std::error_code ec;
    const fs::path folder = path.parent_path();
    for (const fs::path& part : folder) {
        sofar /= part;
        if (fs::exists(sofar, ec) && !fs::is_directory(sofar, ec)) return sofar;
    }
    return {};
}

std::string Denied(const std::string& path, TFileUse use) {
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (use == TFileUse::Read)
        return exists ? "you may not read it" : "you may not open its folder";
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return "the file is read-only";
    return "you may not write in the folder " + Quoted(FolderOf(path));
}

std::string SystemText(int e) {
    std::string text = std::strerror(e);
    if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

std::string FileCauseText(int e, const std::string& path, TFileUse use) {
    if (path.empty()) return "no file name was given";
    switch (e) {
        case ENOENT: {
            const fs::path missing = FirstMissing(fs::path(path).parent_path());
            if (missing.empty()) return "there is no such file";
            return "the folder " + Quoted(missing) + " does not exist";
        }
        case ENOTDIR: {
            const fs::path culprit = FirstNonFolder(path);
            if (culprit.empty()) return "a part of the path is not a folder";
            return Quoted(culprit) + " is a file, not a folder";
        }
        case ENAMETOOLONG: return "the name is too long";
        case EINVAL: return "the name is not allowed here";
        case ELOOP: return "too many symbolic links lead to it";
        case EMFILE:
        case ENFILE: return "too many files are open";
        case EACCES:
        case EPERM: return Denied(path, use);
        case EROFS: return "the disk that holds it is read-only";
        case EISDIR: return "it is a folder, not a file";
        case ETXTBSY: return "a running program uses it";
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EFBIG: return "the file is too large for the disk";
        default: return SystemText(e);
    }
}

FileError MakeFileError(int e, const std::string& path, TFileUse use) {
    return FileError(FileErrorText(e, path), path, FileCauseText(e, path, use));
}

std::string FileMessage(const std::string& action, const std::string& path, const FileError& e) {
    if (e.Cause().empty() && !e.Path().empty()) return e.what();
    const std::string cause = e.Cause().empty() ? std::string(e.what()) : e.Cause();
    return "Cannot " + action + " '" + path + "': " + cause;
}

}  // namespace terrivox
