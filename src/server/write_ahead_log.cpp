#include "server/write_ahead_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

#include <fmt/format.h>

namespace strivix::server {
namespace {

// The log's layout, as SQLite documents it: a header, then frames of a header and a page each, with big-endian
// numbers. A frame carries the salts of the log's header, and a running checksum over everything before it.
struct Layout {
    std::size_t bytes, checksummed, saltsAt, checksumAt;
};
constexpr Layout kLogHeader{.bytes = 32, .checksummed = 24, .saltsAt = 16, .checksumAt = 24};
constexpr Layout kFrameHeader{.bytes = 24, .checksummed = 8, .saltsAt = 8, .checksumAt = 16};
constexpr std::size_t kSaltBytes = 8;
constexpr std::size_t kCommitAt = 4;          // in a frame's header: the database's size in pages, once it is committed
constexpr std::uint32_t kMagic = 0x377f0682;  // its lowest bit says that the checksums read words big-endian
constexpr std::uint32_t kFormat = 3007000;
constexpr std::uint32_t kSmallestPage = 512, kLargestPage = 65536;

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[0];
}

/// SQLite's running checksum, over pairs of 32-bit words.
class Checksum {
public:
    explicit Checksum(bool bigEndian) : bigEndian_(bigEndian) {}

    void Add(std::span<const unsigned char> bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first_ += Word(&bytes[at]) + second_;
            second_ += Word(&bytes[at + 4]) + first_;
        }
    }

    bool Matches(const unsigned char* stored) const {
        return first_ == BigEndian(stored) && second_ == BigEndian(stored + 4);
    }

private:
    std::uint32_t Word(const unsigned char* bytes) const { return bigEndian_ ? BigEndian(bytes) : LittleEndian(bytes); }

    const bool bigEndian_;
    std::uint32_t first_ = 0, second_ = 0;
};

bool Read(std::ifstream& file, std::span<unsigned char> bytes) {
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file.gcount() == static_cast<std::streamsize>(bytes.size());
}

bool KnownPage(std::uint32_t size) {
    return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

// As the database's header gives it, where 1 stands for the largest; 0 if it cannot be read.
std::uint32_t PageSizeOf(const std::filesystem::path& database) {
    constexpr std::size_t kPageSizeAt = 16;
    std::ifstream file(database, std::ios::binary);
    std::array<unsigned char, kPageSizeAt + 2> header{};
    if (!file || !Read(file, header)) return 0;
    const std::uint32_t size = std::uint32_t{header[kPageSizeAt]} << 8 | header[kPageSizeAt + 1];
    return size == 1 ? kLargestPage : size;
}

}  // namespace

std::optional<std::string> FindDamageInLog(const std::filesystem::path& log, const std::filesystem::path& database) {
    std::ifstream file(log, std::ios::binary);
    std::array<unsigned char, kLogHeader.bytes> header{};
    if (!file || !Read(file, header)) return std::nullopt;  // none, or begun and torn off before its first frame
    const std::uint32_t magic = BigEndian(&header[0]);
    std::uint32_t pageSize = BigEndian(&header[8]);
    Checksum running((magic & 1U) != 0);
    running.Add({header.data(), kLogHeader.checksummed});
    // SQLite reads nothing of a log whose header it cannot read. The header is on the disk before the first frame
    // that it heads, so frames that follow it and end transactions were acknowledged, and tell of its damage: they
    // carry its salts, and the database its page size.
    const bool headerSound = (magic & ~1U) == kMagic && BigEndian(&header[4]) == kFormat && KnownPage(pageSize) &&
                             running.Matches(&header[kLogHeader.checksumAt]);
    if (!KnownPage(pageSize)) pageSize = PageSizeOf(database);
    if (!KnownPage(pageSize)) return std::nullopt;

    // The frame where SQLite stops reading: 0 for the header itself.
    std::optional<std::size_t> firstBad;
    if (!headerSound) firstBad = 0;
    std::array<unsigned char, kSaltBytes> logSalts{};
    std::copy_n(header.begin() + kLogHeader.saltsAt, kSaltBytes, logSalts.begin());
    std::size_t frames = 0, commitsAfter = 0;
    std::vector<unsigned char> frame(kFrameHeader.bytes + pageSize);
    while (Read(file, frame)) {
        ++frames;
        const auto salts = frame.begin() + kFrameHeader.saltsAt;
        if (frames == 1 && !headerSound) std::copy_n(salts, kSaltBytes, logSalts.begin());
        const bool ofThisLog = std::equal(salts, salts + kSaltBytes, logSalts.begin());
        const bool endsTransaction = BigEndian(&frame[kCommitAt]) != 0;
        if (!firstBad) {
            running.Add({frame.data(), kFrameHeader.checksummed});
            running.Add({frame.data() + kFrameHeader.bytes, pageSize});
            const bool page = BigEndian(&frame[0]) != 0;
            if (!ofThisLog || !page || !running.Matches(&frame[kFrameHeader.checksumAt])) firstBad = frames;
        } else if (ofThisLog && endsTransaction) {
            ++commitsAfter;
        }
    }
    if (!firstBad || commitsAfter == 0) return std::nullopt;
    const std::string where = *firstBad == 0 ? std::string("its header is damaged")
                                             : fmt::format("frame {} of {} fails its checksum", *firstBad, frames);
    return fmt::format("{}, and {} later frames of the same log end transactions, which would be lost", where,
                       commitsAfter);
}

}  // namespace strivix::server
