// Runs the built terrivox tool in a scratch folder, as a user would from a shell there.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/ScratchFolder.h"

namespace terrivox::testkit {

struct RunResult {
    int status;
    std::string output;  // standard output and standard error together
};

inline std::string ShellQuoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// `shell` runs first in the same shell, to set limits for the tool.
inline RunResult RunTool(const ScratchFolder& folder, const std::vector<std::string>& args,
                         const std::string& shell = "") {
    std::string command =
        "cd " + ShellQuoted(folder.Path().string()) + " && " + shell + ShellQuoted(TERRIVOX_CLI);
    for (const std::string& a : args) command += " " + ShellQuoted(a);
    command += " 2>&1";
    RunResult result{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline bool HasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : Lines(text))
        if (l == line) return true;
    return false;
}

}  // namespace terrivox::testkit
