/*
 * Works out how long a clip plays from its raw bytes. ClipLength picks a parser by the leading
 * four bytes; the parser finds an amount and a rate, and Seconds divides them. A field wholly past
 * the end reads as 0, which Seconds turns into no length.
 */
#include "engine/audio/clip_length.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t kWavFirstChunk = 12;
constexpr std::size_t kWavChunkHeader = 8;
constexpr std::size_t kWavByteRateOffset = 8;
constexpr std::size_t kVorbisSampleRateOffset = 12;
constexpr std::size_t kOggSampleCountOffset = 6;

/// The little-endian 32-bit number at an offset; bytes past the end count as 0.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < sizeof(number) && offset + i < bytes.size(); ++i) {
        number |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    }
    return number;
}

std::optional<float> Seconds(std::size_t amount, std::uint32_t perSecond) {
    if (amount == 0 || perSecond == 0) return std::nullopt;
    return static_cast<float>(amount) / static_cast<float>(perSecond);
}

std::optional<float> WavLength(std::string_view bytes) {
    std::uint32_t byteRate = 0;
    for (std::size_t at = kWavFirstChunk; at + kWavChunkHeader <= bytes.size();) {
        const std::string_view name = bytes.substr(at, 4);
        // A chunk size larger than the rest of the file is cut to the bytes present, so a
        // truncated clip counts only what it holds.
        const std::string_view chunk = bytes.substr(at + kWavChunkHeader, NumberAt(bytes, at + name.size()));
        if (name == "fmt ") byteRate = NumberAt(chunk, kWavByteRateOffset);
        // The rate must have been met by now, or it is still 0 and there is no length. 176400
        // bytes at 88200 per second give 2 seconds.
        if (name == "data") return Seconds(chunk.size(), byteRate);
        // Chunks are padded to an even size: one of 5 bytes at 12 puts the next header at 26.
        at += kWavChunkHeader + chunk.size() + chunk.size() % 2;
    }
    return std::nullopt;
}

/// The first packet tells the rate, and the last page how many samples have been played by its end.
std::optional<float> OggLength(std::string_view bytes) {
    const std::size_t identification = bytes.find("\x01vorbis");
    if (identification == bytes.npos) return std::nullopt;
    return Seconds(NumberAt(bytes, bytes.rfind("OggS") + kOggSampleCountOffset),
                   NumberAt(bytes, identification + kVorbisSampleRateOffset));
}

}  // namespace

std::optional<float> ClipLength(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return WavLength(bytes);
    if (bytes.starts_with("OggS")) return OggLength(bytes);
    return std::nullopt;
}

}  // namespace engine
