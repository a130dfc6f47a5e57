// The running count of one tile class over the map while a stage loop paints that class. The
// loops compare the count with their target after every blob; keeping it as cells change saves
// counting the whole map each time.
//
// Contract: between Start and Stop every change of a tile on the map goes through Changed (the
// run's SetTile does that; the range painter writes with it, and the brush, which writes whole
// row slices of a blob itself, reports the blob's changes at once before it reads the count;
// nothing else writes tiles while a stage loop runs). Start is given the count of the class on the
// map at that moment. Outside that span nothing is kept, and Counts answers false.
#pragma once

#include <cstdint>

namespace terrivox {

class TRunningCount {
public:
    void Start(uint16_t cls, int32_t count) {
        cls_ = cls;
        count_ = count;
        running_ = true;
    }
    void Stop() { running_ = false; }

    // The count of `cls` is being kept.
    bool Counts(uint16_t cls) const { return running_ && cls == cls_; }
    int32_t Value() const { return count_; }

    // A cell of the map went from `before` to `after`.
    void Changed(uint16_t before, uint16_t after) {
        if (running_) count_ += int32_t(after == cls_) - int32_t(before == cls_);
    }
    // `cells` cells of the map went from `before` to `after`.
    void Changed(uint16_t before, uint16_t after, int32_t cells) {
        if (running_) count_ += cells * (int32_t(after == cls_) - int32_t(before == cls_));
    }

private:
    uint16_t cls_ = 0;
    int32_t count_ = 0;
    bool running_ = false;
};

}  // namespace terrivox
