// The map file writer: the sections in their fixed order through the one output buffer, either
// into memory or into a file. A file is first written under a temporary name in the target's
// folder and renamed over the target only when every byte is out, so a failed write never
// leaves a half map behind nor destroys the map that was there.
//
// The record's MapFileState bytes are not used: the open file lives in the file sink below.
#include "mapfile/MapWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "mapfile/MapSections.h"
#include "settings/FileError.h"

namespace terrivox {
namespace {

[[noreturn]] void ThrowFileError(int e) { throw FileError(FileErrorText(e)); }

// An open temporary file that removes itself unless it was renamed into place.
class TTemporaryFile : public TMapSink {
public:
    explicit TTemporaryFile(const std::string& target) {
        const std::filesystem::path p(target);
        const std::filesystem::path folder = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
        // A short name of our own, so it fits wherever the target's name fits.
        int e = 0;
        for (int i = 0; i < 100; ++i) {
            name_ = (folder / (".terrivox-" + std::to_string(getpid()) + "-" + std::to_string(i) + ".tmp")).string();
            fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) return;
            e = errno;
            if (e != EEXIST) break;
        }
        name_.clear();
        ThrowFileError(e);
    }

    ~TTemporaryFile() override {
        if (fd_ >= 0) close(fd_);
        if (!name_.empty()) std::remove(name_.c_str());
    }

    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    void Write(const uint8_t* bytes, int32_t count) override {
        while (count > 0) {
            const ssize_t n = write(fd_, bytes, static_cast<size_t>(count));
            if (n < 0 && errno == EINTR) continue;
            // A write that takes nothing without an error means the disk is full.
            if (n <= 0) ThrowFileError(n < 0 ? errno : ENOSPC);
            bytes += n;
            count -= static_cast<int32_t>(n);
        }
    }

    // Makes the bytes durable, closes the file and moves it over `target`.
    void Commit(const std::string& target) {
        if (fsync(fd_) != 0) ThrowFileError(errno);
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) ThrowFileError(errno);
        if (std::rename(name_.c_str(), target.c_str()) != 0) ThrowFileError(errno);
        name_.clear();
    }

private:
    std::string name_;
    int fd_ = -1;
};

void CheckWidth(const TMapSettings& s) {
    if (s.MapSize < 1 || s.MapSize > kGridStride) {
        throw std::invalid_argument("MapSize " + std::to_string(s.MapSize) + " cannot be written as a map");
    }
}

}  // namespace

void WriteMapSections(TMapOutput& out, TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    WriteTypeSection(out);
    WriteVersionSection(out);
    WriteDescriptionSection(out, s);
    WriteOwnerSection(out, s);
    WriteEraSections(out, s);
    WriteDimensionSection(out, s);
    WriteUnitData(out, s);
    WriteUpgradeData(out, s);
    WriteSideSection(out, s);
    WriteStartResourceSections(out, s);
    WriteStrategySection(out, s);
    WriteTileSection(out, run);
    WriteMoveSection(out, run);
    WriteOilSection(out, run);
    WriteRegionSection(out, run);
    WriteUnitSection(out, run);
    out.FlushBuffer();
}

void WriteMapFile(TGenerationRun& run, const std::string& path) {
    CheckWidth(run.Settings);
    if (path.empty()) ThrowFileError(ENOENT);
    TTemporaryFile file(path);
    TMapOutput out(file);
    WriteMapSections(out, run);
    file.Commit(path);
}

std::vector<uint8_t> MapFileBytes(TGenerationRun& run) {
    CheckWidth(run.Settings);
    TMemorySink sink;
    TMapOutput out(sink);
    WriteMapSections(out, run);
    return std::move(sink.Bytes);
}

}  // namespace terrivox
