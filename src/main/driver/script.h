#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"

namespace strivix {

/// The commands of a script file, with its includes and repeats filled in, or those that arrive on standard input.
///
///     repeat NAME FROM TO STEP
///       ... lines in which {NAME} is each value in turn ...
///     end
class Script {
public:
    struct Line {
        std::string text;
        std::string place;  ///< "file:line"; empty for standard input.
    };

    /// "-" is standard input. Throws if a file cannot be read.
    explicit Script(const std::string& source);

    bool IsInteractive() const { return interactive_; }
    /// What follows "# options:" on the file's first line.
    const std::vector<std::string>& Options() const { return options_; }

    /// Nothing at the end. Comments and blank lines are skipped. While standard input has nothing to read yet,
    /// `whileWaiting` runs again and again, if it is given.
    std::optional<Line> Next(const std::function<void()>& whileWaiting = {});
    size_t Position() const { return next_; }
    void Seek(size_t position) { next_ = position; }

private:
    /// The lines of a repeat, which are copied out once for each of its values at its end.
    struct Repeat {
        std::string name;
        std::vector<std::string> values;
        std::string place;
        std::vector<Line> body;
    };

    void Include(const engine::Path& file, int depth);
    void Add(Line line);
    void Open(std::string_view header, const std::string& place);
    void Close(const std::string& place);

    bool interactive_;
    std::vector<Repeat> repeats_;  ///< Those open, the innermost last.
    std::vector<std::string> options_;
    std::vector<Line> lines_;
    size_t next_ = 0;
};

}  // namespace strivix
