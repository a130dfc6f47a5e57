// Runs the built terrivox tool for the info and render tests and collects what it printed.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/ReaderImage.h"
#include "common/RunTerrivox.h"

namespace terrivox::test {

// Output and errors stay apart so that a test can require one of them to be empty.
struct TToolResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch folder for one test, removed afterwards.
struct TScratch {
    std::filesystem::path Dir;
    // The process id keeps test programs running at once apart; inside one process the name alone
    // must differ.
    explicit TScratch(const std::string& name)
        : Dir(std::filesystem::temp_directory_path() /
              ("terrivox-cli-" + name + "-" + std::to_string(getpid()))) {
        // A run that was killed may have left a folder with this name.
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
    }
    ~TScratch() { std::filesystem::remove_all(Dir); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const auto p = Dir / name;
        // The stream is a temporary, so it is closed and flushed before the path is returned.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return p.string();
    }

    TToolResult Run(const std::vector<std::string>& args) const {
        const testkit::TToolRun run = testkit::RunTerrivox(Dir, args);
        return {run.Status, run.Out, run.Err};
    }
};

}  // namespace terrivox::test
