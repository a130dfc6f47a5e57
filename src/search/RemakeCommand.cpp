/*
 * Derives a command from a finished run and prints it as text. RemakeOf picks the seed, answers
 * and switches from the run, but leaves Config and Output empty for its caller to fill in;
 * CommandLine then writes the words, passing both paths through ShellWord. A flag at its default
 * is left out, so the defaults in TRemakeCommand must match what the command does without that
 * flag.
 */
#include "search/RemakeCommand.h"

#include <algorithm>
#include <cctype>

namespace terrivox {

namespace {

const char* AnswerWord(TUnplacedAnswer a) {
    switch (a) {
        case TUnplacedAnswer::Abort: return "abort";
        case TUnplacedAnswer::Retry: return "retry";
        case TUnplacedAnswer::Ignore: return "ignore";
    }
    return "abort";
}

bool All(const std::vector<TUnplacedAnswer>& answers, TUnplacedAnswer a) {
    return std::all_of(answers.begin(), answers.end(), [a](TUnplacedAnswer b) { return b == a; });
}

// A record byte counts as on when it is not 0. Run off with record 1 gives false, hence
// --no-warnings; equal switches give nothing.
std::optional<bool> Differing(bool run, uint8_t record) {
    if (run == (record != 0)) return std::nullopt;
    return run;
}

}  // namespace

std::string ShellWord(const std::string& word) {
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string("-_./=:,+@%").find(c) != std::string::npos;
    });
    if (plain) return word;
    std::string s = "'";
    // Nothing is special inside single quotes, but a single quote ends them, so each one closes,
    // escapes and reopens: it's becomes 'it'\''s'. An empty word comes out as '' and still counts
    // as an argument.
    for (char c : word) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

std::string CommandLine(const TRemakeCommand& c) {
    std::string s = "terrivox generate";
    if (!c.Config.empty()) s += " --config " + ShellWord(c.Config);
    s += " --seed " + std::to_string(c.Seed);
    if (c.FairestOf > 1) s += " --fairest-of " + std::to_string(c.FairestOf);
    s += " --output " + ShellWord(c.Output);
    if (c.OnUnplaced != TUnplacedAnswer::Abort)
        s += std::string(" --on-unplaced ") + AnswerWord(c.OnUnplaced);
    if (c.MaxAttempts != kDefaultMaxAttempts)
        s += " --max-attempts " + std::to_string(c.MaxAttempts);
    if (c.Warnings) s += *c.Warnings ? " --warnings" : " --no-warnings";
    if (c.Compensate) s += *c.Compensate ? " --compensate" : " --no-compensate";
    if (c.Symmetry != TSymmetry::None) s += " --symmetry " + SymmetryName(c.Symmetry);
    return s;
}

TRemake RemakeOf(const TMadeMap& made, const TMakeRequest& request, const TMapSettings& record) {
    TRemake r;
    TRemakeCommand& c = r.Command;
    c.Warnings = Differing(request.Options.ShowWarnings, record.ShowWarnings);
    c.Compensate = Differing(request.Options.Compensate, record.Compensate);
    c.Symmetry = request.Options.Symmetry;
    const std::vector<TUnplacedAnswer>& answers = made.Answers;
    if (made.Candidates > 0) {
        // A search is remade from the state its last search started from; its candidates all
        // took the request's answer, and the search's own question is asked only when no
        // candidate placed everyone, so a written map says Ignore to it.
        c.Seed = made.FirstSeed;
        c.FairestOf = made.Candidates;
        if (!answers.empty()) c.OnUnplaced = request.OnUnplaced;
        return r;
    }
    c.Seed = made.Road.Seed;
    // All is true for an empty list, so the empty check keeps a run without questions at the
    // default. A map reached at attempt 60 gets --max-attempts 60, as the default 50 would abort
    // sooner.
    if (!answers.empty() && All(answers, TUnplacedAnswer::Retry)) {
        c.OnUnplaced = TUnplacedAnswer::Retry;
        if (made.Road.Attempts > kDefaultMaxAttempts) c.MaxAttempts = made.Road.Attempts;
    } else if (answers.size() == 1 && answers[0] == TUnplacedAnswer::Ignore) {
        c.OnUnplaced = TUnplacedAnswer::Ignore;
    } else if (!answers.empty()) {
        r.Exact = false;
    }
    return r;
}

}  // namespace terrivox
