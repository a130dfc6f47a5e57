// Runs the built terrivox tool for the info and render tests and collects what it printed.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/ReaderImage.h"

namespace terrivox::test {

struct TToolResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch folder for one test, removed afterwards.
struct TScratch {
    std::filesystem::path Dir;
    explicit TScratch(const std::string& name)
        : Dir(std::filesystem::temp_directory_path() /
              ("terrivox-cli-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
    }
    ~TScratch() { std::filesystem::remove_all(Dir); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const auto p = Dir / name;
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return p.string();
    }

    TToolResult Run(const std::vector<std::string>& args) const {
        std::string command = Quote(TERRIVOX_CLI);
        for (const std::string& a : args) command += " " + Quote(a);
        const auto err = Dir / "stderr.txt";
        command += " 2>" + Quote(err.string());
        TToolResult r;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return r;
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.Out.append(buffer, n);
        const int status = pclose(pipe);
        r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.Err = ReadText(err);
        std::filesystem::remove(err);
        return r;
    }
};

}  // namespace terrivox::test
