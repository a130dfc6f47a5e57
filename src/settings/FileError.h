// File errors carry the short text of their cause ("File not found", "Disk full", ...), which the
// command line prints after the path, and, when the file is known, the cause in plain words
// ("the folder 'maps' does not exist"), which a message naming the file shows.
#pragma once

#include <string>
#include <utility>

#include "settings/UserError.h"

namespace terrivox {

class FileError : public TUserError {
public:
    explicit FileError(const std::string& text) : TUserError(text) {}
    // `cause` in plain words; an empty cause says that `text` is itself a whole message naming
    // the file ("'big.bin' is not a configuration: ...").
    FileError(const std::string& text, std::string path, std::string cause)
        : TUserError(text), path_(std::move(path)), cause_(std::move(cause)) {}

    // The file the error is about; empty when not known.
    const std::string& Path() const { return path_; }
    // The cause in plain words; empty when not known.
    const std::string& Cause() const { return cause_; }

private:
    std::string path_;
    std::string cause_;
};

// The user's text for an operating-system error number (errno): "File not found",
// "Invalid filename", "Too many open files", "File access denied", "Disk full", or
// "I/O error N" for any other cause. Given the path, a file missing because its folder is
// missing is a bad path, "Invalid filename", not "File not found".
std::string FileErrorText(int errnoValue, const std::string& path = {});

// Whether the file was being read or written when the error came: a permission refused means
// another thing for each.
enum class TFileUse { Read, Write };

// What went wrong with `path`, in words that name the culprit: "the folder 'x' does not exist",
// "you may not write in the folder 'x'", "it is a folder, not a file", "the disk is full".
// Looks at the file system to tell which part of the path is to blame.
std::string FileCauseText(int errnoValue, const std::string& path, TFileUse use);

// The FileError for an errno met on `path`: FileErrorText's short text and FileCauseText's words.
FileError MakeFileError(int errnoValue, const std::string& path, TFileUse use);

// A message for a window: "Cannot save 'x/Default.vxp': the folder 'x' does not exist". `action`
// is what was being done to the file ("save", "load", "write the map"), `path` as the user gave
// it.
std::string FileMessage(const std::string& action, const std::string& path, const FileError& e);

inline const char* kReadBeyondEndOfFile = "Read beyond end of file";
inline const char* kDiskFull = "Disk full";

}  // namespace terrivox
