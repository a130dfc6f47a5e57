// The command line's side of a generation run: progress and captions on a terminal (the
// observer), and the unplaced-players question answered from the command line with a limit on
// retries (the answerer).
#pragma once

#include <cstdio>
#include <string>

#include "generation/RunObserver.h"

namespace terrivox::cli {

struct TTerminalOptions {
    bool ShowProgress = false;  // draw the progress line (only on a terminal)
    bool Quiet = false;         // print nothing but errors and the seed
    TUnplacedAnswer OnUnplaced = TUnplacedAnswer::Abort;
    // Attempts of one run at most; the question at the last of them is answered Abort.
    int MaxAttempts = 50;
};

class TTerminalDriver : public TRunObserver, public TUnplacedAnswerer {
public:
    explicit TTerminalDriver(const TTerminalOptions& options, std::FILE* out = stdout,
                             std::FILE* err = stderr)
        : options_(options), out_(out), err_(err) {}

    // Call before every run: the retry limit counts the attempts of one run.
    void StartRun() { asked_ = 0; }
    // Clears the progress line before other output.
    void EndProgressLine();

    void SetProgress(int value) override;
    void SetCaption(const std::string& caption) override;
    TUnplacedAnswer AskUnplacedPlayers(const std::string& text) override;

private:
    void Draw();

    TTerminalOptions options_;
    std::FILE* out_;
    std::FILE* err_;
    int progress_ = 0;
    std::string caption_;
    bool lineOpen_ = false;
    int asked_ = 0;
};

}  // namespace terrivox::cli
