// The map-making service every front end calls: the same maps as the road and the search, the
// progress in the user's words, cancellation, the one question after a search, the retry limit
// and the command line that remakes a run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/Records.h"
#include "search/MakeMap.h"
#include "search/RemakeCommand.h"

namespace terrivox {
namespace {

// Four players on 64 by 64 mixed land; without buildable land nobody can be placed.
TMapSettings FourPlayers(int buildableLand = 80) {
    // Only the buildable amount of the copied land mix changes; 0 is what the tests use to force
    // unplaced players.
    testkit::TLandAmounts land = testkit::kMixedLand;
    land.BuildableLand = buildableLand;
    return testkit::WithLand(testkit::FourPlayerLand(), land);
}

// Answers from a list and counts the questions.
class TListAnswers final : public TUnplacedAnswerer {
public:
    explicit TListAnswers(std::vector<TUnplacedAnswer> answers) : answers_(std::move(answers)) {}
    // The question is recorded before it is answered, so the count includes questions that the
    // list had no answer for.
    TUnplacedAnswer AskUnplacedPlayers(const std::string& text) override {
        questions.push_back(text);
        // An exhausted list answers Abort, so an unexpected extra question ends the run instead of
        // repeating it, and still shows in the count.
        TUnplacedAnswer a = answers_.empty() ? TUnplacedAnswer::Abort : answers_.front();
        if (!answers_.empty()) answers_.erase(answers_.begin());
        return a;
    }
    std::vector<std::string> questions;

private:
    std::vector<TUnplacedAnswer> answers_;
};

TEST(MakeMap, APlainRunIsTheRoadsMapToldInTheUsersWords) {
    const TMapSettings record = FourPlayers();
    // Each side gets its own generator with the same seed, because a run moves its generator on.
    // Sharing one would compare two different maps.
    TRandom road(77);
    TSilentObserver silent;
    TFixedAnswer abort(TUnplacedAnswer::Abort);
    const TRoadResult expected = GenerateMapRoad(record, road, {}, silent, abort);

    TRandom random(77);
    TMakeRequest request;
    std::vector<std::string> stages;
    request.Progress = [&](const TMakeProgress& p) {
        EXPECT_EQ(p.Candidates, 0);
        // Progress is told many times within a stage, so a stage is stored only when it differs
        // from the last one stored.
        if (stages.empty() || stages.back() != p.Stage) stages.push_back(p.Stage);
    };
    std::optional<TMadeMap> made = MakeMap(record, random, request);
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->Written());
    EXPECT_EQ(made->Road.Bytes, expected.Bytes);
    EXPECT_EQ(made->Road.Seed, 77u);
    // Both generators must also end at the same seed, so that whatever is made next agrees too.
    EXPECT_EQ(random.Seed(), road.Seed());
    EXPECT_EQ(made->Report.PlayersPresent, 4);
    EXPECT_EQ(made->Candidates, 0);
    // The stages are looked for without regard to order, and others may appear between them.
    for (const char* word : {"Island Mass", "Rivers", "Forest", "Regions", "Start Locations"})
        EXPECT_NE(std::find(stages.begin(), stages.end(), word), stages.end()) << word;
    // These two abbreviations must not reach the user in any stage text.
    for (const std::string& s : stages) {
        EXPECT_EQ(s.find("REGM"), std::string::npos);
        EXPECT_EQ(s.find("SQM"), std::string::npos);
    }
}

TEST(MakeMap, ASearchIsTheFairestOfItsCandidatesTheBarNeverFallingBack) {
    const TMapSettings record = FourPlayers();
    TRandom road(4242);
    TSilentObserver silent;
    TFixedAnswer abort(TUnplacedAnswer::Abort);
    // The reference result comes from the search routine itself, run over four candidates with a
    // separate generator of the same seed.
    const TFairestResult expected = FairestOfRoad(record, road, {}, silent, abort, 4);

    TRandom random(4242);
    TMakeRequest request;
    request.Candidates = 4;
    std::vector<TMakeProgress> told;
    request.Progress = [&](const TMakeProgress& p) { told.push_back(p); };
    std::optional<TMadeMap> made = MakeMap(record, random, request);
    ASSERT_TRUE(made && made->Written());
    EXPECT_EQ(made->Road.Bytes, expected.Bytes);
    EXPECT_EQ(made->Chosen, expected.Chosen);
    EXPECT_EQ(made->RunnerUp, expected.RunnerUp);
    // FirstSeed is where the search began, while Road.Seed below belongs to the chosen candidate.
    // The two agree only when the first candidate wins.
    EXPECT_EQ(made->FirstSeed, 4242u);
    EXPECT_EQ(made->Road.Seed, expected.ChosenCandidate().Road.Seed);
    // The figures kept for the chosen candidate must read the same as the report on the finished
    // map, so a list of candidates and the final report cannot disagree.
    EXPECT_EQ(CandidateFigures(*made->ChosenCandidate()),
              ScoreText(made->Report));
    ASSERT_FALSE(told.empty());
    // Percent starts at -1 so that a first report of 0 passes. Both values carry over from one
    // report to the next, so a bar that restarted at 0 for the second candidate would fail.
    int candidate = 0, percent = -1;
    for (const TMakeProgress& p : told) {
        EXPECT_EQ(p.Candidates, 4);
        EXPECT_GE(p.Candidate, candidate);
        EXPECT_GE(p.Percent, percent);
        candidate = p.Candidate;
        percent = p.Percent;
    }
    // After the loop these hold the last report's values, which shows that the bar reached the
    // end.
    EXPECT_EQ(candidate, 4);
    EXPECT_EQ(percent, 100);
}

TEST(MakeMap, ACancelledRunReturnsNothingAndPutsTheGeneratorBack) {
    const TMapSettings record = FourPlayers();
    struct TCase {
        const char* name;
        int candidates;
        // The number of the call that first answers yes. It has to be lower than the number of
        // looks a full run takes, or the run finishes and the case fails.
        int cancelAtCall;  // of Cancelled()
    };
    for (TCase c : {TCase{"first stage", 1, 1}, TCase{"mid-road", 1, 12},
                    TCase{"second candidate", 5, 40}, TCase{"last candidate", 5, 140}}) {
        SCOPED_TRACE(c.name);
        TRandom random(99);
        // Moves the generator off its starting point, so that putting it back means restoring its
        // position and not just seeding it again with 99.
        random.RandInt(7);
        const TRandom before = random;
        TMakeRequest request;
        request.Candidates = c.candidates;
        int calls = 0;
        // Once it says yes it goes on saying yes. The count checked below therefore shows that
        // MakeMap does not ask again after the first yes.
        request.Cancelled = [&] { return ++calls >= c.cancelAtCall; };
        EXPECT_FALSE(MakeMap(record, random, request));
        EXPECT_EQ(calls, c.cancelAtCall);
        EXPECT_EQ(random.Seed(), before.Seed());
        // The seed alone would not show numbers already drawn from it, so the draws are compared
        // as well.
        EXPECT_EQ(random.Draws(), before.Draws());
        // The next run is the one that would have come without the cancelled one.
        request.Cancelled = {};
        // One run uses the restored generator and the other a copy taken before the cancelled run.
        // Equal bytes show that the cancelled run left no trace in the sequence.
        TRandom fresh = before;
        EXPECT_EQ(MakeMap(record, random, request)->Road.Bytes,
                  MakeMap(record, fresh, request)->Road.Bytes);
    }
}

// A cancel that first shows at the very end of a candidate's road, where the road's progress
// reset looks and the road swallows what it hears, still stops the search at the next look.
TEST(MakeMap, ACancelSeenFirstByARoadsLastLookStillStopsTheSearch) {
    const TMapSettings record = FourPlayers();
    TMakeRequest request;
    request.Candidates = 3;
    int calls = 0, lastOfFirst = 0;
    // The count never falls below zero, so this run is never cancelled; it only counts the looks.
    request.Cancelled = [&] { return ++calls < 0; };
    // When candidate 1 is reported done, the count stands at the last look made so far, which is
    // the one the second run has to cancel at.
    request.CandidateDone = [&](const TCandidate& c, int) {
        if (c.Number == 1) lastOfFirst = calls;
    };
    TRandom measure(5);
    ASSERT_TRUE(MakeMap(record, measure, request));
    ASSERT_GT(lastOfFirst, 0);

    // The counter is shared with the new function by reference and still holds the first run's
    // total, so it must go back to 0 before the second run.
    calls = 0;
    request.Cancelled = [&] { return ++calls >= lastOfFirst; };
    // The same seed as the measuring run, so the looks come in the same order and lastOfFirst
    // falls at the same place.
    TRandom random(5);
    EXPECT_FALSE(MakeMap(record, random, request)) << "the search ran on after the cancel";
    EXPECT_EQ(random.Seed(), 5u);
}

TEST(MakeMap, WithWarningsOnASearchAsksOnceAfterItAndOnlyWhenNoCandidatePlacedEveryone) {
    using A = TUnplacedAnswer;
    struct TCase {
        const char* name;
        int buildableLand;
        // The answers given in turn. A Retry starts a whole new search, which ends in a question
        // of its own, so two answers go with two questions.
        std::vector<A> answers;
        std::size_t questions;
        bool written;
    };
    const TCase cases[] = {
        {"everyone placed somewhere", 80, {}, 0, true},
        {"abort", 0, {A::Abort}, 1, false},
        {"ignore", 0, {A::Ignore}, 1, true},
        {"retry, then ignore", 0, {A::Retry, A::Ignore}, 2, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TListAnswers user(c.answers);
        TMakeRequest request;
        request.Options.ShowWarnings = true;
        request.Candidates = 6;
        // Set to Ignore on purpose: the "abort" case still writes nothing, which shows that the
        // answerer's reply decides and not this setting.
        request.OnUnplaced = A::Ignore;
        request.Answerer = &user;
        TRandom random(5);
        std::optional<TMadeMap> made = MakeMap(FourPlayers(c.buildableLand), random, request);
        ASSERT_TRUE(made);
        ASSERT_EQ(user.questions.size(), c.questions);
        EXPECT_EQ(made->Written(), c.written);
        if (c.questions > 0) {
            EXPECT_EQ(user.questions[0],
                      "Unable to Place all Players in any of the 6 candidates (6 of 6 left players "
                      "unplaced), make the fairest map anyway?");
            // The count belongs to the last search alone. After a retry it is still 6 and not 12.
            EXPECT_EQ(made->Unplaced, 6);
        }
        // Only the retry case has two answers. Its second search starts further on in the
        // sequence, so the first seed reported is no longer 5.
        if (c.answers.size() == 2) {
            EXPECT_NE(made->FirstSeed, 5u);  // the second search's
        }
        // Chosen is negative when no map was made, so it must not be used as an index without a
        // check.
        EXPECT_EQ(made->Chosen >= 0, c.written);
    }
}

TEST(MakeMap, RetryIsBoundedByMaxAttemptsAndEveryAnswerIsTold) {
    TMakeRequest request;
    request.Options.ShowWarnings = true;
    // No answerer is set, so this setting supplies the answer to each question. With no land to
    // place anyone on, it would ask for retries without end if there were no limit.
    request.OnUnplaced = TUnplacedAnswer::Retry;
    request.MaxAttempts = 3;
    std::vector<int> attempts;
    request.Answered = [&](const std::string& text, TUnplacedAnswer, int attempt) {
        EXPECT_EQ(text, "Unable to Place all Players, make map anyway?");
        attempts.push_back(attempt);
    };
    TRandom random(3);
    std::optional<TMadeMap> made = MakeMap(FourPlayers(0), random, request);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->Written());
    EXPECT_EQ(made->Road.Attempts, 3);
    EXPECT_EQ(attempts, (std::vector<int>{1, 2, 3}));
    // The third answer is told as Abort although the request says Retry, because the limit of
    // three attempts is used up. Two retries and one abort make the three attempts counted above.
    EXPECT_EQ(made->Answers,
              (std::vector<TUnplacedAnswer>{TUnplacedAnswer::Retry, TUnplacedAnswer::Retry,
                                            TUnplacedAnswer::Abort}));
}

TEST(RemakeCommand, WordsAreQuotedOnceAndLeftOutWhenTheyChangeNothing) {
    TRemakeCommand c;
    // Inside single quotes a shell cannot escape an apostrophe, so the word is closed, an escaped
    // apostrophe is added and the quotes are opened again: it's becomes 'it'\''s'. The output name
    // stays bare because comma, @ and % need no quoting.
    c.Config = "my maps/it's.vxp";
    c.Seed = 12;
    c.Output = "out/a,b@c%.pud";
    EXPECT_EQ(
        CommandLine(c),
        "terrivox generate --config 'my maps/it'\\''s.vxp' --seed 12 --output out/a,b@c%.pud");
    // An empty Config drops the whole option instead of passing an empty name.
    c.Config.clear();
    c.FairestOf = 5;
    c.OnUnplaced = TUnplacedAnswer::Retry;
    c.MaxAttempts = 80;
    c.Warnings = false;
    c.Compensate = true;
    EXPECT_EQ(CommandLine(c),
              "terrivox generate --seed 12 --fairest-of 5 --output out/a,b@c%.pud --on-unplaced "
              "retry --max-attempts 80 --no-warnings --compensate");
    // An empty word has to be quoted, or the shell would drop it and the next word would be taken
    // as the option's value.
    EXPECT_EQ(ShellWord(""), "''");
    EXPECT_EQ(ShellWord("a$b"), "'a$b'");
}

TEST(RemakeCommand, ASwitchIsNamedOnlyWhenTheRunsDiffersFromTheRecords) {
    struct TCase {
        bool warnings, compensate;     // the run's
        uint8_t recWarnings, recComp;  // the record's
        // The words expected after the output option. They are empty when both switches of the run
        // match the record, even if both are off, since the record then gives the same result by
        // itself.
        const char* words;
    };
    const TCase cases[] = {
        {true, true, 1, 1, ""},
        {true, false, 1, 0, ""},
        {true, false, 1, 1, " --no-compensate"},
        {false, true, 1, 1, " --no-warnings"},
        {true, true, 0, 0, " --warnings --compensate"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.words);
        TMapSettings record = FourPlayers();
        record.ShowWarnings = c.recWarnings;
        record.Compensate = c.recComp;
        TMakeRequest request;
        request.Options = {c.warnings, c.compensate};
        TMadeMap made;
        made.Road.Seed = 9;
        TRemake r = RemakeOf(made, request, record);
        // RemakeOf leaves the output name to its caller, so it is filled in before the command
        // line is built.
        r.Command.Output = "m.pud";
        EXPECT_EQ(CommandLine(r.Command),
                  std::string("terrivox generate --seed 9 --output m.pud") + c.words);
        EXPECT_TRUE(r.Exact);
    }
}

TEST(RemakeCommand, ThePlainRunsAnswersBecomeOnUnplacedWhenTheCommandLineCanGiveThem) {
    using A = TUnplacedAnswer;
    struct TCase {
        std::vector<A> answers;
        // The number of attempts the run took, which is one more than its retries when it did not
        // end in another answer.
        int attempts;
        const char* words;
        bool exact;
    };
    // The record's switches are on, as the run's.
    TMakeRequest switchesOn;
    switchesOn.Options = {true, true};
    // Two retries need no limit on the command line, but sixty do: the 61 attempts are then
    // spelled out. A retry followed by an ignore cannot be told by one --on-unplaced answer, so no
    // option is given and the command is marked as not exact.
    const TCase cases[] = {
        {{}, 1, "", true},
        {{A::Retry, A::Retry}, 3, " --on-unplaced retry", true},
        {std::vector<A>(60, A::Retry), 61, " --on-unplaced retry --max-attempts 61", true},
        {{A::Ignore}, 1, " --on-unplaced ignore", true},
        {{A::Retry, A::Ignore}, 2, "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.words);
        TMadeMap made;
        made.Answers = c.answers;
        made.Road.Attempts = c.attempts;
        TRemake r = RemakeOf(made, switchesOn, FourPlayers());
        r.Command.Output = "m.pud";
        EXPECT_EQ(CommandLine(r.Command),
                  std::string("terrivox generate --seed 0 --output m.pud") + c.words);
        EXPECT_EQ(r.Exact, c.exact);
    }
    // A search from its first seed; its candidates' answers were the request's.
    TMadeMap search;
    // The candidate count marks this as a search. The command must then start from FirstSeed 11,
    // because starting from the winner's own seed 12 would search other candidates.
    search.Candidates = 7;
    search.FirstSeed = 11;
    search.Road.Seed = 12;
    search.Answers = {A::Ignore, A::Ignore};
    TMakeRequest request = switchesOn;
    // For a search the option comes from the request. The two answers stored above add nothing to
    // the command.
    request.OnUnplaced = A::Ignore;
    TRemake r = RemakeOf(search, request, FourPlayers());
    // The output was left unset here, so it shows as an empty quoted word.
    EXPECT_EQ(CommandLine(r.Command),
              "terrivox generate --seed 11 --fairest-of 7 --output '' --on-unplaced ignore");
}

}  // namespace
}  // namespace terrivox
