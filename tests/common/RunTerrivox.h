// The one way tests run the built terrivox tool: in a folder, as a user would from a shell
// there, with no standard input, standard output and standard error kept apart.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/ScratchFolder.h"

namespace terrivox::testkit {

struct TToolRun {
    int Status = -1;  // the exit status; -1 when the tool did not exit (a signal)
    std::string Out;
    std::string Err;
    // Both streams, output first, for messages that may go to either.
    std::string All() const { return Out + Err; }
};

// One word for the shell, whatever it holds.
inline std::string ShellQuoted(const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs `terrivox LINE` in `dir`: LINE is read by the shell, so quote what needs it (or use the
// vector form). `shell` runs first in the same shell: limits (ulimit), variables (X=1 ...).
// The streams are caught outside `dir`, so its files are only the tool's.
inline TToolRun RunTerrivoxLine(const std::filesystem::path& dir, const std::string& line,
                                const std::string& shell = "") {
    ScratchFolder streams;
    const std::string command = "cd " + ShellQuoted(dir.string()) + " && " + shell + " " +
                                ShellQuoted(TERRIVOX_CLI) + " " + line + " >" +
                                ShellQuoted(streams / "out") + " 2>" +
                                ShellQuoted(streams / "err") + " </dev/null";
    const int raw = std::system(command.c_str());
    TToolRun run;
    run.Status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.Out = ReadBytes(streams / "out");
    run.Err = ReadBytes(streams / "err");
    return run;
}

// The same with each argument one word, quoted here.
inline TToolRun RunTerrivox(const std::filesystem::path& dir, const std::vector<std::string>& args,
                            const std::string& shell = "") {
    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + ShellQuoted(a);
    return RunTerrivoxLine(dir, line, shell);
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
