#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/json/json.h"

namespace strivix::platform {

/// A file of JSON lines. When it is full it becomes "<name>.old", replacing the one before.
class ReportFile {
public:
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    explicit ReportFile(std::filesystem::path file) : file_(std::move(file)) {}

    /// Does not wait for the disk, and a failure costs only the line.
    void Append(const engine::Json& line) const;
    /// The lines since the file was last full.
    std::vector<engine::Json> Read() const;

private:
    std::filesystem::path file_;
};

}  // namespace strivix::platform
