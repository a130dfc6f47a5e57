// The map file writer: the sections in their fixed order through the one output buffer, either
// into memory or into a file (saved like every file of the program, so a failed write never
// leaves a half map behind nor destroys the map that was there).
//
// The record's MapFileState bytes are not used: the open file lives in the file sink below.
#include "mapfile/MapWriter.h"

#include <stdexcept>
#include <string>

#include "mapfile/MapSections.h"
#include "settings/SaveFile.h"

namespace terrivox {
namespace {

// The map file as it is being written; gone unless every byte got out.
class TFileSink : public TMapSink {
public:
    explicit TFileSink(const std::string& target) : file_(target) {}
    void Write(const uint8_t* bytes, int32_t count) override { file_.Write(bytes, std::size_t(count)); }
    void Commit() { file_.Commit(); }

private:
    TSaveFile file_;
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
    TFileSink file(path);
    TMapOutput out(file);
    WriteMapSections(out, run);
    file.Commit();
}

std::vector<uint8_t> MapFileBytes(TGenerationRun& run) {
    CheckWidth(run.Settings);
    TMemorySink sink;
    TMapOutput out(sink);
    WriteMapSections(out, run);
    return std::move(sink.Bytes);
}

}  // namespace terrivox
