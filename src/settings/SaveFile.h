// Every file the program writes (configurations, maps, previews) goes through TSaveFile: the
// bytes go to a temporary file in the target's folder, which is renamed over the target only
// once it is complete, so a failed save never leaves half a file nor destroys the one that was
// there. Throws FileError with the cause's text.
#pragma once

#include <cstddef>
#include <string>

namespace terrivox {

class TSaveFile {
public:
    // Refuses a target that is a folder or may not be written, as writing it in place would.
    // A symbolic link is written through: the file it points to is replaced.
    explicit TSaveFile(const std::string& target);
    // Removes the temporary file unless Commit succeeded.
    ~TSaveFile();
    TSaveFile(const TSaveFile&) = delete;
    TSaveFile& operator=(const TSaveFile&) = delete;

    // A write the disk takes nothing of is "Disk full".
    void Write(const void* bytes, std::size_t count);
    // Makes the bytes durable and moves them over the target, keeping an existing file's
    // permissions.
    void Commit();

private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
};

// The whole of a file in one call: `count` bytes to `target` through a TSaveFile.
void SaveBytes(const std::string& target, const void* bytes, std::size_t count);

}  // namespace terrivox
