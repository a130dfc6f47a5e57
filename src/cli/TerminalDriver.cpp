/*
 * Keeps one progress line on the terminal, redrawn in place, and clears it before other text. The
 * flag lineOpen_ tells whether such a line stands there, so clearing twice, or with nothing drawn,
 * prints nothing.
 */
#include "cli/TerminalDriver.h"

namespace terrivox::cli {

namespace {

const char* AnswerName(TUnplacedAnswer a) {
    switch (a) {
        case TUnplacedAnswer::Abort: return "abort";
        case TUnplacedAnswer::Retry: return "retry";
        case TUnplacedAnswer::Ignore: return "ignore";
    }
    return "?";
}

}  // namespace

void TTerminalDriver::Draw() {
    if (!options_.ShowProgress || options_.Quiet) return;
    // Back to the line's start, erase it, write anew; with no line end, the next draw covers this
    // one.
    std::fprintf(out_, "\r\033[K%3d%%  %s", progress_, caption_.c_str());
    std::fflush(out_);
    lineOpen_ = true;
}

void TTerminalDriver::EndProgressLine() {
    if (!lineOpen_) return;
    std::fprintf(out_, "\r\033[K");
    std::fflush(out_);
    lineOpen_ = false;
}

void TTerminalDriver::SetProgress(int value) {
    progress_ = value;
    // Back to 0 means the run is over.
    if (value == 0)
        EndProgressLine();
    else
        Draw();
}

void TTerminalDriver::SetCaption(const std::string& caption) {
    caption_ = caption;
    Draw();
}

void TTerminalDriver::TellAnswer(const std::string& question, TUnplacedAnswer answer, int attempt) {
    if (options_.Quiet) return;
    // Cleared first, since both streams may share one terminal.
    EndProgressLine();
    std::fprintf(err_, "%s %s (attempt %d)\n", question.c_str(), AnswerName(answer), attempt);
}

}  // namespace terrivox::cli
