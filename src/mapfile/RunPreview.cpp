/*
 * Turns a finished run into a map model, then draws it as a minimap PNG or reports its balance;
 * each call builds its own model and keeps nothing.
 */
#include "mapfile/RunPreview.h"

#include "mapfile/Balance.h"
#include "mapfile/MapModelFromRun.h"
#include "mapfile/PngWriter.h"

namespace terrivox {

void WriteRunPreview(const TGenerationRun& run, const std::string& pngPath, int scale) {
    WritePng(RenderMinimap(MapModelFromRun(run), scale), pngPath);
}

std::string RunBalanceText(const TGenerationRun& run) {
    return BalanceText(BalanceReport(MapModelFromRun(run)));
}

std::string RunBalanceJson(const TGenerationRun& run) {
    return BalanceJson(BalanceReport(MapModelFromRun(run)));
}

}  // namespace terrivox
