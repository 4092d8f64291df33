/*
 * Flattens a script file into one list of command lines before any of them runs, or else hands out
 * lines of standard input as they arrive. The constructor walks the file recursively, and every
 * kept line goes either to the final list or to the body of the innermost open repeat, which an
 * "end" writes out one level further out. The stack of open repeats is shared by all included
 * files, so a repeat's body may come from an include. Malformed headers, unmatched ends and
 * unreadable files therefore throw at construction, not halfway through a run.
 */
#include "main/driver/script.h"

#include <poll.h>
#include <unistd.h>

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace strivix {

using namespace engine;

namespace {

constexpr std::string_view kOptionsMarker = "# options:";
constexpr std::string_view kIncludeMarker = "include ";
constexpr int kDeepestInclude = 8;
constexpr std::string_view kRepeatMarker = "repeat ";
constexpr std::string_view kEndMarker = "end";
constexpr int kMostRepeats = 10000;  // Values of one repeat.

/// A number of the repeat's header, or why it is none.
double NumberIn(const std::vector<std::string>& words, size_t index, const std::string& place) {
    // stod stops at the first character it cannot use, so comparing `used` with the word's length
    // rejects "3x", and isfinite rejects "inf" and "nan". Its own exceptions fall through to the
    // one message below.
    if (index < words.size()) {
        const std::string& word = words[index];
        size_t used = 0;
        try {
            const double number = std::stod(word, &used);
            if (used == word.size() && std::isfinite(number)) return number;
        } catch (const std::exception&) {
        }
    }
    throw std::runtime_error(place + ": a repeat is \"repeat NAME FROM TO STEP\", with numbers");
}

/// As a script would write it: 0.3 rather than 0.30000000000000004.
std::string Written(double value) {
    constexpr double kFinest = 1e6;
    const double rounded = std::round(value * kFinest) / kFinest;
    // Rounding a tiny negative number gives -0, which would be written with its sign.
    return fmt::format("{}", rounded == 0 ? 0.0 : rounded);
}

std::string Substituted(std::string text, const std::string& name, const std::string& value) {
    const std::string hole = "{" + name + "}";
    // The search resumes after the inserted value, so that what was just put in is not scanned
    // again.
    for (size_t at = text.find(hole); at != std::string::npos; at = text.find(hole, at + value.size())) {
        text.replace(at, hole.size(), value);
    }
    return text;
}

bool IsCommand(std::string_view line) {
    return !line.empty() && !line.starts_with('#');
}

bool IsInputWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // A timeout of 0 makes poll return at once. An end of input or an error counts as waiting too,
    // so that the caller goes on to read and finds the end instead of idling forever.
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
    // A last line without a newline still counts; only an end with nothing before it gives
    // nothing. A blank line comes back as an empty string, which Next skips.
    return line.empty() ? std::nullopt : std::optional(Trim(line));
}

}  // namespace

Script::Script(const std::string& source) : interactive_(source == "-") {
    if (interactive_) return;
    Include(source, 0);
    if (!repeats_.empty()) throw std::runtime_error(repeats_.back().place + ": a repeat has no end");
}

void Script::Include(const Path& file, int depth) {
    // The depth limit stops a file that includes itself; the ninth nested file is reported as
    // unreadable.
    const std::optional<std::string> text = depth < kDeepestInclude ? ReadFile(file) : std::nullopt;
    if (!text) throw std::runtime_error("Cannot read the script " + file.string());
    int number = 0;
    for (const std::string& untrimmed : Split(*text, '\n')) {
        const std::string line = Trim(untrimmed);
        // The count must come first in this condition, as it has to go up for every line. An
        // options line anywhere else is dropped as a comment.
        if (++number == 1 && depth == 0 && line.starts_with(kOptionsMarker)) {
            options_ = Split(line.substr(kOptionsMarker.size()), ' ', EmptyPieces::Drop);
        } else if (line.starts_with(kIncludeMarker)) {
            // The path is relative to the including file's folder. It is read at once, before any
            // repeat is filled in, so {NAME} does not work in it.
            Include(file.parent_path() / Trim(line.substr(kIncludeMarker.size())), depth + 1);
        } else if (line.starts_with(kRepeatMarker)) {
            Open(line, fmt::format("{}:{}", file.string(), number));
        } else if (line == kEndMarker) {
            Close(fmt::format("{}:{}", file.string(), number));
        } else if (IsCommand(line)) {
            Add({line, fmt::format("{}:{}", file.string(), number)});
        }
    }
}

void Script::Add(Line line) {
    (repeats_.empty() ? lines_ : repeats_.back().body).push_back(std::move(line));
}

void Script::Open(std::string_view header, const std::string& place) {
    const std::vector<std::string> words = Split(header, ' ', EmptyPieces::Drop);
    const double from = NumberIn(words, 2, place);
    const double to = NumberIn(words, 3, place);
    const double step = NumberIn(words, 4, place);
    // NumberIn has already thrown for a short header, so words[1] exists here and the size check
    // catches surplus words.
    if (words.size() != 5 || words[1].find_first_of("{} ") != std::string::npos || step <= 0 ||
        (to - from) / step >= kMostRepeats) {
        throw std::runtime_error(place + ": a repeat is \"repeat NAME FROM TO STEP\", with a step above 0");
    }
    Repeat repeat{.name = words[1], .place = place};
    // Counted, not summed, so that the last value is not lost to rounding.
    const auto count = static_cast<int>(std::floor((to - from) / step + 1e-9)) + 1;
    for (int index = 0; index < count; ++index) repeat.values.push_back(Written(from + index * step));
    repeats_.push_back(std::move(repeat));
}

void Script::Close(const std::string& place) {
    if (repeats_.empty()) throw std::runtime_error(place + ": an end without a repeat");
    const Repeat repeat = std::move(repeats_.back());
    // Taken off the stack before its lines are added, so that they land in the enclosing repeat,
    // whose own holes are filled when that one ends.
    repeats_.pop_back();
    for (const std::string& value : repeat.values) {
        for (const Line& line : repeat.body) {
            Add({Substituted(line.text, repeat.name, value),
                 fmt::format("{} ({} {})", line.place, repeat.name, value)});
        }
    }
}

std::optional<Script::Line> Script::Next(const std::function<void()>& whileWaiting) {
    // The position moves on as the line is handed out, so Position() then names the line after it.
    if (!interactive_) return next_ < lines_.size() ? std::optional(lines_[next_++]) : std::nullopt;
    while (const std::optional<std::string> line = ReadInputLine(whileWaiting)) {
        if (IsCommand(*line)) return Line{*line};
    }
    return std::nullopt;
}

}  // namespace strivix
