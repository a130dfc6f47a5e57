// terrivox render FILE.pud [-o FILE.png] [--scale N]: the preview of any map file. Without -o
// the image goes next to the map, same name, ".png".
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "cli/OptionChecks.h"
#include "mapfile/MapReader.h"
#include "preview/Minimap.h"
#include "preview/PngWriter.h"

namespace terrivox::cli {

namespace {

// The options of one render, filled by the parser before RunRender reads them.
struct TRenderOptions {
    std::string File;
    std::string Output;
    int Scale = kDefaultMinimapScale;
};

int RunRender(const TRenderOptions& o) {
    // "maps/x.pud" gives "maps/x.png"; only the last extension is replaced, and the folder stays.
    const std::string output =
        o.Output.empty() ? std::filesystem::path(o.File).replace_extension(".png").string()
                         : o.Output;
    // Declared outside the try blocks because its size is still told at the end. Reading and
    // writing are tried apart so that each error names the file at fault, the map or the image.
    TRgbaImage image;
    try {
        image = RenderMinimap(ReadMapFile(o.File), o.Scale);
    } catch (const std::exception& e) {
        std::cerr << "terrivox render: " << o.File << ": " << e.what() << "\n";
        return 1;
    }
    try {
        WritePng(image, output);
    } catch (const std::exception& e) {
        std::cerr << "terrivox render: " << output << ": " << e.what() << "\n";
        return 1;
    }
    std::cout << "Wrote " << output << " (" << image.Width << " by " << image.Height
              << " pixels)\n";
    return 0;
}

}  // namespace

// The parser writes into the options after this function has returned; the callback's shared
// pointer keeps them alive until then. The status refers to the caller's variable, which must last
// through the parse.
void AddRenderCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<TRenderOptions>();
    CLI::App* render = app.add_subcommand("render", "Render a map file's preview to PNG");
    render->add_option("file", options->File, "The map file (.pud)")->required();
    render->add_option("-o,--output", options->Output,
                       "The PNG file (default: the map's name with .png)");
    render->add_option("--scale", options->Scale, "Pixels per cell")
        ->check(WholeNumberIn(1, kMaxMinimapScale))
        ->default_val(kDefaultMinimapScale);
    render->callback([options, &status] { status = RunRender(*options); });
}

}  // namespace terrivox::cli
