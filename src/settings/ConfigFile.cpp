/*
 * Loads and saves the settings record as a raw memory image, so a change to the record's layout
 * changes the file format too. ReadConfigFile does the reading for both the strict loader, which
 * first checks the file's kind and size, and the start-up loader, which turns a FileError into
 * text and falls back to defaults. Failed opens and reads become FileErrors through ThrowErrno.
 */
#include "settings/ConfigFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "settings/Defaults.h"
#include "settings/SaveFile.h"

namespace fs = std::filesystem;

namespace terrivox {
namespace {

[[noreturn]] void ThrowErrno(int e, const std::string& path) {
    throw MakeFileError(e, path, TFileUse::Read);
}

}  // namespace

void ReadConfigFile(TMapSettings& settings, const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, path);
    std::array<unsigned char, kSettingsImageSize> buffer;
    std::size_t got = 0;
    // One read may bring fewer bytes than asked, so the loop goes on until the buffer is full or
    // read gives 0, the end of the file. EINTR means a signal came before any byte, and the read
    // is repeated.
    while (got < buffer.size()) {
        ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may overwrite errno, so the read's error is kept first.
            int e = errno;
            ::close(fd);
            ThrowErrno(e, path);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);  // nothing was written, so a failing close loses nothing
    if (got < buffer.size())
        throw FileError(kReadBeyondEndOfFile, path,
                        "it ends after " + std::to_string(got) + " of " +
                            std::to_string(buffer.size()) + " bytes");
    std::memcpy(&settings, buffer.data(), buffer.size());
}

void ReadExactConfigFile(TMapSettings& settings, const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) ThrowErrno(errno, path);
    if (S_ISDIR(st.st_mode)) ThrowErrno(EISDIR, path);
    const std::string name = fs::path(path).filename().string();
    // A pipe or a device is no configuration either, and opening one could wait for ever.
    if (!S_ISREG(st.st_mode))
        throw FileError("'" + name + "' is not a configuration: it is no plain file", path, "");
    if (st.st_size != off_t(kSettingsImageSize)) {
        throw FileError("'" + name + "' is not a configuration: " + std::to_string(st.st_size) +
                            " bytes, a configuration has " + std::to_string(kSettingsImageSize),
                        path, "");
    }
    ReadConfigFile(settings, path);
}

void WriteConfigFile(const TMapSettings& settings, const std::string& path) {
    SaveBytes(path, &settings, kSettingsImageSize);
}

std::string ProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return "./";
    std::string folder = exe.parent_path().string();
    // "/terrivox" has the parent "/", which already ends in a slash and gets no second one.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

TStartupLoad LoadStartupSettings(TMapSettings& settings, const std::string& programFolder) {
    TStartupLoad load;
    load.Path = programFolder + kDefaultConfigName;
    struct stat st;
    // A file that stat fails on leaves Error empty, so a first run starts on the defaults with no
    // complaint.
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
