#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A compiled regular expression (Perl syntax) over UTF-8. `\w`, `\s`, `\b` and ignoring case know accents. Copies are
/// cheap, and threads may share one.
class Pattern {
public:
    enum class Case { Sensitive, Ignore };

    struct Match {
        /// In bytes from the start of the text.
        std::size_t offset = 0;
        /// The whole match, then each parenthesised group; a group that took no part is empty.
        std::vector<std::string> groups;

        const std::string& Text() const { return groups.front(); }
    };

    /// For expressions written in code: a malformed one throws `std::invalid_argument`.
    explicit Pattern(std::string_view expression, Case letterCase = Case::Sensitive);
    /// For expressions from data: nothing for a malformed one.
    static std::optional<Pattern> TryCompile(std::string_view expression, Case letterCase = Case::Sensitive);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    std::optional<Match> Find(std::string_view text, std::size_t fromByte = 0) const;
    std::vector<Match> FindAll(std::string_view text) const;

    /// Replaces every match with a literal text.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;
    /// The pieces between the matches, the empty ones too.
    std::vector<std::string> Split(std::string_view text) const;

private:
    struct Code;

    std::shared_ptr<const Code> code_;
};

}  // namespace engine
