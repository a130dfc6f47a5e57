#include "settings/ConfigFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "settings/Defaults.h"

namespace fs = std::filesystem;

namespace terrivox {
namespace {

[[noreturn]] void ThrowErrno(int e) { throw FileError(FileErrorText(e)); }

// Closes the descriptor and removes the half-made temporary file, whatever state they are in.
class TTempFile {
public:
    ~TTempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    // Creates a fresh file next to `target`; false with errno set when the folder refuses it.
    bool Create(const fs::path& target, mode_t mode) {
        fs::path folder = target.parent_path();
        std::string stem = "." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-";
        for (int attempt = 0; attempt < 100; ++attempt) {
            fs::path candidate = folder / (stem + std::to_string(attempt));
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                path_ = candidate.string();
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }
    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    // Closes the descriptor; false with errno set when the data may not have reached the disk.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // The file now lives under another name and must not be removed.
    void Keep() { path_.clear(); }

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace

void ReadConfigFile(TMapSettings& settings, const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno);
    std::array<unsigned char, kSettingsImageSize> buffer;
    std::size_t got = 0;
    while (got < buffer.size()) {
        ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            ThrowErrno(e);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);  // nothing was written, so a failing close loses nothing
    if (got < buffer.size()) throw FileError(kReadBeyondEndOfFile);
    std::memcpy(&settings, buffer.data(), buffer.size());
}

void WriteConfigFile(const TMapSettings& settings, const std::string& path) {
    fs::path target = path;
    // Saving through a symbolic link replaces the file it points to, not the link.
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    mode_t mode = 0666;
    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) ThrowErrno(S_ISDIR(st.st_mode) ? EISDIR : EACCES);
        // Replacing by rename would get past a write-protected file; ask the system whether
        // this file may be written, as writing it in place would.
        int probe = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) ThrowErrno(errno);
        ::close(probe);
        mode = st.st_mode & 07777;
    }

    TTempFile temp;
    if (!temp.Create(target, mode)) ThrowErrno(errno);
    // An existing file keeps its permissions exactly, whatever the umask says.
    if (exists) (void)::fchmod(temp.Fd(), mode);

    const auto* bytes = reinterpret_cast<const unsigned char*>(&settings);
    std::size_t put = 0;
    while (put < kSettingsImageSize) {
        ssize_t n = ::write(temp.Fd(), bytes + put, kSettingsImageSize - put);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(errno);
        }
        if (n == 0) throw FileError(kDiskFull);
        put += static_cast<std::size_t>(n);
    }
    if (::fsync(temp.Fd()) != 0) ThrowErrno(errno);
    if (!temp.Close()) ThrowErrno(errno);
    if (::rename(temp.Path().c_str(), target.c_str()) != 0) ThrowErrno(errno);
    temp.Keep();
}

std::string ProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return "./";
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

TStartupLoad LoadStartupSettings(TMapSettings& settings, const std::string& programFolder) {
    TStartupLoad load;
    load.Path = programFolder + kDefaultConfigName;
    struct stat st;
    if (::stat(load.Path.c_str(), &st) == 0) {
        try {
            ReadConfigFile(settings, load.Path);
            load.FromFile = true;
            return load;
        } catch (const FileError& e) {
            load.Error = e.what();
        }
    }
    // The first-run defaults expect a zero record, as the program holds one at start-up.
    settings = ZeroSettings();
    ApplyFirstRunDefaults(settings);
    return load;
}

}  // namespace terrivox
