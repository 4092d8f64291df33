#include "main/driver/script.h"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace strivix {

using namespace engine;

namespace {

constexpr std::string_view kOptionsMarker = "# options:";
constexpr std::string_view kIncludeMarker = "include ";
constexpr int kDeepestInclude = 8;

bool IsCommand(std::string_view line) {
    return !line.empty() && !line.starts_with('#');
}

bool IsInputWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return poll(&input, 1, 0) != 0;
}

/// Unbuffered, so that after a restart the new process finds the input where this one left it.
std::optional<std::string> ReadInputLine(const std::function<void()>& whileWaiting) {
    std::string line;
    for (char byte = 0;; line += byte) {
        if (whileWaiting) {
            while (!IsInputWaiting()) whileWaiting();
        }
        if (read(STDIN_FILENO, &byte, 1) != 1) break;
        if (byte == '\n') return Trim(line);
    }
    return line.empty() ? std::nullopt : std::optional(Trim(line));
}

}  // namespace

Script::Script(const std::string& source) : interactive_(source == "-") {
    if (!interactive_) Include(source, 0);
}

void Script::Include(const Path& file, int depth) {
    const std::optional<std::string> text = depth < kDeepestInclude ? ReadFile(file) : std::nullopt;
    if (!text) throw std::runtime_error("Cannot read the script " + file.string());
    int number = 0;
    for (const std::string& untrimmed : Split(*text, '\n')) {
        const std::string line = Trim(untrimmed);
        if (++number == 1 && depth == 0 && line.starts_with(kOptionsMarker)) {
            options_ = Split(line.substr(kOptionsMarker.size()), ' ', EmptyPieces::Drop);
        } else if (line.starts_with(kIncludeMarker)) {
            Include(file.parent_path() / Trim(line.substr(kIncludeMarker.size())), depth + 1);
        } else if (IsCommand(line)) {
            lines_.push_back({line, fmt::format("{}:{}", file.string(), number)});
        }
    }
}

std::optional<Script::Line> Script::Next(const std::function<void()>& whileWaiting) {
    if (!interactive_) return next_ < lines_.size() ? std::optional(lines_[next_++]) : std::nullopt;
    while (const std::optional<std::string> line = ReadInputLine(whileWaiting)) {
        if (IsCommand(*line)) return Line{*line};
    }
    return std::nullopt;
}

}  // namespace strivix
