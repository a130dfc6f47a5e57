/*
 * The constructor settles the real target, its mode and an open temporary file; Write appends to
 * that descriptor, and Commit flushes, closes and renames. The members fd_ and temp_ record what
 * is still to be undone: the destructor closes a descriptor that is not -1 and unlinks a name that
 * is not empty, so an exception from Write or Commit needs no cleanup of its own. Errors name the
 * target, not the temporary file.
 */
#include "settings/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "settings/FileError.h"

namespace fs = std::filesystem;

namespace terrivox {
namespace {

[[noreturn]] void Fail(int e, const std::string& path) {
    throw MakeFileError(e, path, TFileUse::Write);
}

}  // namespace

TSaveFile::TSaveFile(const std::string& target) : target_(target) {
    if (target_.empty()) Fail(ENOENT, target_);
    std::error_code ec;
    // rename replaces a link itself instead of following it, so the link is resolved first; the
    // temporary file then also lands in the real file's folder.
    if (fs::is_symlink(target_, ec)) {
        fs::path resolved = fs::canonical(target_, ec);
        if (!ec) target_ = resolved.string();
    }
    mode_t mode = 0666;
    struct stat st;
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) Fail(S_ISDIR(st.st_mode) ? EISDIR : EACCES, target_);
        // Replacing by rename would get past a write-protected file; ask the system whether
        // this file may be written, as writing it in place would.
        int probe = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) Fail(errno, target_);
        ::close(probe);
        mode = st.st_mode & 07777;
    }
    const fs::path p(target_);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    // A short name of our own, so it fits wherever the target's name fits.
    int e = 0;
    // O_EXCL refuses a name already taken, and only that error (EEXIST) moves on to the next
    // number.
    for (int i = 0; i < 100; ++i) {
        std::string name = (folder / (".terrivox-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(i) + ".tmp"))
                               .string();
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            temp_ = name;
            // An existing file keeps its permissions exactly, whatever the umask says.
            if (exists) (void)::fchmod(fd_, mode);
            return;
        }
        e = errno;
        if (e != EEXIST) break;
    }
    Fail(e, target_);
}

TSaveFile::~TSaveFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void TSaveFile::Write(const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    while (count > 0) {
        const ssize_t n = ::write(fd_, p, count);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(errno, target_);
        if (n == 0) Fail(ENOSPC, target_);
        // A write may take only part: of 10 bytes with 4 taken, the next pass offers the remaining
        // 6.
        p += n;
        count -= static_cast<std::size_t>(n);
    }
}

void SaveBytes(const std::string& target, const void* bytes, std::size_t count) {
    TSaveFile file(target);
    file.Write(bytes, count);
    file.Commit();
}

void TSaveFile::Commit() {
    if (::fsync(fd_) != 0) Fail(errno, target_);
    const int fd = fd_;
    // Cleared before close, so the destructor does not close the same number again if close
    // reports an error.
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno, target_);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno, target_);
    // After the rename the temporary name is gone; an empty temp_ leaves the destructor nothing to
    // unlink.
    temp_.clear();
}

}  // namespace terrivox
