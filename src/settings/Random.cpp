/*
 * Reads the system clock once and reduces it to a seed that depends only on the local time of day.
 */
#include "settings/Random.h"

#include <chrono>
#include <ctime>

namespace terrivox {

uint32_t TRandom::ClockSeed() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // 01:02:03.004 gives 3723004; an ordinary day ends at 86399999, well within 32 bits.
    return uint32_t(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

}  // namespace terrivox
