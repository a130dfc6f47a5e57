// The map file goes out through a 1024-byte buffer, a byte value, a run of one value or a row of
// bytes at a time. Where the full
// buffer goes is up to the sink behind it: a file on disk, or memory for the bytes of a map
// that nobody wants to save.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace terrivox {

// Receives the buffer's contents each time it is flushed.
class TMapSink {
public:
    virtual ~TMapSink() = default;
    // Takes all `count` bytes or throws.
    virtual void Write(const uint8_t* bytes, int32_t count) = 0;
};

// Collects the bytes in memory.
class TMemorySink : public TMapSink {
public:
    void Write(const uint8_t* bytes, int32_t count) override {
        Bytes.insert(Bytes.end(), bytes, bytes + count);
    }
    std::vector<uint8_t> Bytes;
};

constexpr int32_t kOutputBufferSize = 1024;

// The output buffer with the little helpers every section uses. All of them end in PutBytes.
class TMapOutput {
public:
    explicit TMapOutput(TMapSink& sink) : sink_(sink) {}

    // Appends `value` `count` times; a full buffer is flushed at once. A count below 1 adds
    // nothing.
    void PutBytes(uint8_t value, int32_t count = 1) {
        if (count == 1 && count_ + 1 < kOutputBufferSize) {
            bytes_[static_cast<std::size_t>(count_++)] = value;  // the common case, no flush due
            return;
        }
        PutRun(value, count);
    }
    // Appends `count` bytes from `bytes`; the buffer is flushed each time it fills, as it is when
    // they come one at a time, so the sink sees the same pieces.
    void PutSpan(const uint8_t* bytes, int32_t count);
    // Hands the bytes in use to the sink and empties the buffer.
    void FlushBuffer();

    // Little-endian words and double words, as PutBytes a byte at a time would put them.
    void PutWord(uint16_t value) {
        if (count_ + 2 < kOutputBufferSize) {  // no flush due after either byte
            bytes_[static_cast<std::size_t>(count_)] = static_cast<uint8_t>(value & 0xFF);
            bytes_[static_cast<std::size_t>(count_ + 1)] = static_cast<uint8_t>(value >> 8);
            count_ += 2;
            return;
        }
        PutBytes(static_cast<uint8_t>(value & 0xFF));
        PutBytes(static_cast<uint8_t>(value >> 8));
    }
    void PutDWord(uint32_t value) {
        PutWord(static_cast<uint16_t>(value & 0xFFFF));
        PutWord(static_cast<uint16_t>(value >> 16));
    }
    // The four ASCII characters of a section tag.
    void PutTag(const char (&tag)[5]);
    // A section's tag and the length of its data.
    void PutSectionHeader(const char (&tag)[5], uint32_t length);

    int32_t Count() const { return count_; }

private:
    void PutRun(uint8_t value, int32_t count);

    TMapSink& sink_;
    std::array<uint8_t, kOutputBufferSize> bytes_{};
    int32_t count_ = 0;
};

}  // namespace terrivox
