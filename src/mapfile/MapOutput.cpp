/*
 * Collects bytes in a fixed buffer and passes it to the sink whenever it is full. The copying
 * loops never return with a full buffer, so the next call has room for at least one byte. The last
 * partial buffer stays here until FlushBuffer is called.
 */
#include "mapfile/MapOutput.h"

#include <algorithm>
#include <cstring>

namespace terrivox {

void TMapOutput::PutRun(uint8_t value, int32_t count) {
    while (count > 0) {
        // With 1020 bytes in use, a run of 10 puts 4, flushes, then puts 6.
        const int32_t n = std::min(count, kOutputBufferSize - count_);
        std::memset(bytes_.data() + count_, value, static_cast<std::size_t>(n));
        count_ += n;
        count -= n;
        if (count_ == kOutputBufferSize) FlushBuffer();
    }
}

void TMapOutput::PutSpan(const uint8_t* bytes, int32_t count) {
    while (count > 0) {
        const int32_t n = std::min(count, kOutputBufferSize - count_);
        std::memcpy(bytes_.data() + count_, bytes, static_cast<std::size_t>(n));
        count_ += n;
        bytes += n;
        count -= n;
        if (count_ == kOutputBufferSize) FlushBuffer();
    }
}

void TMapOutput::FlushBuffer() {
    // Emptied before the sink sees it, so a failed write leaves nothing behind for the next one.
    const int32_t n = count_;
    count_ = 0;
    if (n > 0) sink_.Write(bytes_.data(), n);
}

void TMapOutput::PutTag(const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) PutBytes(static_cast<uint8_t>(tag[i]));
}

// The length excludes these 8 bytes; the caller must then put exactly that many.
void TMapOutput::PutSectionHeader(const char (&tag)[5], uint32_t length) {
    PutTag(tag);
    PutDWord(length);
}

}  // namespace terrivox
