// The game's constant tables are long runs of equal values, so they are written down as runs:
// types first..last share one value, or count up from it. Expanding them at compile time
// checks that the runs follow each other without a gap or an overlap and end at the table's end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace terrivox {

struct TRun {
    int first;
    int last;
    uint32_t value;
    bool ascending = false;  // element i holds value + (i - first)
};

template <std::size_t N>
constexpr std::array<uint32_t, N> ExpandRuns(std::initializer_list<TRun> runs) {
    std::array<uint32_t, N> table{};
    int next = 0;
    for (const TRun& run : runs) {
        if (run.first != next || run.last < run.first) throw "runs must follow each other";
        for (int i = run.first; i <= run.last; ++i) {
            table[static_cast<std::size_t>(i)] =
                run.ascending ? run.value + uint32_t(i - run.first) : run.value;
        }
        next = run.last + 1;
    }
    if (next != static_cast<int>(N)) throw "runs must cover the whole table";
    return table;
}

}  // namespace terrivox
