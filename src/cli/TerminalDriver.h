// The command line's side of a generation run: progress and captions on a terminal (the
// observer), and each answer the run gave to the unplaced-players question, told on stderr.
#pragma once

#include <cstdio>
#include <string>

#include "generation/RunObserver.h"

namespace terrivox::cli {

struct TTerminalOptions {
    bool ShowProgress = false;  // draw the progress line (only on a terminal)
    bool Quiet = false;         // print nothing but errors and the seed
};

class TTerminalDriver : public TRunObserver {
public:
    explicit TTerminalDriver(const TTerminalOptions& options, std::FILE* out = stdout,
                             std::FILE* err = stderr)
        : options_(options), out_(out), err_(err) {}

    // Clears the progress line before other output.
    void EndProgressLine();

    void SetProgress(int value) override;
    void SetCaption(const std::string& caption) override;
    // "Unable to Place all Players, make map anyway? retry (attempt 2)".
    void TellAnswer(const std::string& question, TUnplacedAnswer answer, int attempt);

private:
    void Draw();

    TTerminalOptions options_;
    std::FILE* out_;
    std::FILE* err_;
    int progress_ = 0;
    std::string caption_;
    bool lineOpen_ = false;
};

}  // namespace terrivox::cli
