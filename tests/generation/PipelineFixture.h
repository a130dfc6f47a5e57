// Whole-run helpers for the pipeline tests: a driver that records what the run shows and answers
// the unplaced-players question from a script, and a run on a record of our own making.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "generation/GenerationRun.h"
#include "generation/RunDriver.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox::pipelinetest {

class TRecordingDriver : public TRunDriver {
public:
    // Progress values and captions in the order they were shown ("P40", "C:Forest").
    std::vector<std::string> Shown;
    std::vector<int> Progress;
    std::vector<std::string> Captions;
    std::vector<std::string> Questions;
    std::vector<std::string> Information;
    // Answers to the unplaced-players question, in turn; Abort once they run out.
    std::deque<TUnplacedAnswer> Answers;
    bool Warnings = true;
    bool CompensateSwitch = true;

    void SetProgress(int value) override {
        Progress.push_back(value);
        Shown.push_back("P" + std::to_string(value));
    }
    void SetCaption(const std::string& caption) override {
        Captions.push_back(caption);
        Shown.push_back("C:" + caption);
    }
    TUnplacedAnswer AskUnplacedPlayers(const std::string& text) override {
        Questions.push_back(text);
        if (Answers.empty()) return TUnplacedAnswer::Abort;
        TUnplacedAnswer a = Answers.front();
        Answers.pop_front();
        return a;
    }
    void ShowInformation(const std::string& text) override { Information.push_back(text); }
    bool ShowWarnings() const override { return Warnings; }
    bool Compensate() const override { return CompensateSwitch; }

    bool ShowedProgress(int value) const {
        for (int p : Progress)
            if (p == value) return true;
        return false;
    }
};

// A zero record with the given size: no players, no features, nothing Random.
inline TMapSettings PlainRecord(int mapSize, int landWater) {
    TMapSettings s = ZeroSettings();
    s.MapSize = mapSize;
    s.LandWater = int8_t(landWater);
    s.MapDesc.assign("test");
    for (int k = 1; k <= kPlayers; ++k) s.Controller[k] = ControllerNone;
    return s;
}

// A run of its own on a record and a seed, for the stage tests.
struct TStageRun {
    TStageRun(const TMapSettings& record, uint32_t seed) : settings(record), random(seed) {
        run = std::make_unique<TGenerationRun>(settings, random, driver);
    }
    int Count(uint16_t v) const {
        int n = 0;
        for (int r = 1; r <= settings.MapSize; ++r)
            for (int q = 1; q <= settings.MapSize; ++q) n += run->Tile(r, q) == v;
        return n;
    }
    void Fill(uint16_t v) {
        for (int r = 1; r <= settings.MapSize; ++r)
            for (int q = 1; q <= settings.MapSize; ++q) run->Tile(r, q) = v;
    }
    TMapSettings settings;
    TRandom random;
    TRecordingDriver driver;
    std::unique_ptr<TGenerationRun> run;
};

}  // namespace terrivox::pipelinetest
