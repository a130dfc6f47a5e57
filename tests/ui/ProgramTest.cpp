// The terrivox32 program itself, run as a user runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Runs the built program through the shell and checks its output and exit status. RunProgram joins
// error output to standard output, reads to the end before pclose collects the status, and reports
// -1 when the program did not exit normally.
std::string RunProgram(const std::string& args, int& status) {
    std::string cmd = std::string("'") + TERRIVOX_DESKTOP_PROGRAM + "' " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    int raw = pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

TEST(Terrivox32Program, VersionAndHelpAnswerWithoutAWindow) {
    int status = -1;
    EXPECT_EQ(RunProgram("--version", status),
              std::string("terrivox32 ") + TERRIVOX_VERSION + "\n");
    EXPECT_EQ(status, 0);
    EXPECT_NE(RunProgram("--help", status).find("Usage: terrivox32 [FILE.vxp]"), std::string::npos);
    EXPECT_EQ(status, 0);
    // The offscreen platform needs no display, and the unknown option must give status 2.
    EXPECT_NE(RunProgram("-platform offscreen --bogus", status).find("unknown option --bogus"),
              std::string::npos);
    EXPECT_EQ(status, 2);
}

}  // namespace
