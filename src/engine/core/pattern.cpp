/*
 * Compiles expressions with PCRE2 and builds searching, replacing and splitting on a single Find.
 * FindAll repeats Find from the end of the previous match, and Split and the callback form of
 * Replace walk its results, copying the text between matches. Copies of a Pattern share the
 * compiled code, which stays unchanged after construction, while each search allocates its own
 * match data.
 */
#include "engine/core/pattern.h"

// Must come before the PCRE2 header, which uses it to map the generic names to the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <array>
#include <stdexcept>

#include "engine/core/text.h"

namespace engine {
namespace {

PCRE2_SPTR Bytes(std::string_view text) {
    // An empty string_view may hold a null pointer, so an empty literal stands in for it.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ErrorText(int error) {
    std::array<PCRE2_UCHAR, 256> text{};
    pcre2_get_error_message(error, text.data(), text.size());
    return reinterpret_cast<const char*>(text.data());
}

Pattern::Match ToMatch(std::string_view text, pcre2_match_data* data) {
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data);
    Pattern::Match match{.offset = bounds[0], .groups = {}};
    // The vector holds a start and end offset for each group, with the whole match first, so
    // groups is never empty and Text() can take its front. An unset pair must be caught before
    // substr, which would throw on that offset.
    for (std::uint32_t left = pcre2_get_ovector_count(data); left > 0; --left, bounds += 2) {
        match.groups.emplace_back(bounds[0] == PCRE2_UNSET ? "" : text.substr(bounds[0], bounds[1] - bounds[0]));
    }
    return match;
}

}  // namespace

struct Pattern::Code {
    explicit Code(pcre2_code* code) : compiled(code, pcre2_code_free) {}

    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> compiled;
};

Pattern::Pattern(std::string_view expression, Case letterCase) {
    const std::uint32_t options =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (letterCase == Case::Ignore ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(Bytes(expression), expression.size(), options, &error, &offset, nullptr);
    if (!code) throw std::invalid_argument(fmt::format("/{}/ at {}: {}", expression, offset, ErrorText(error)));
    code_ = std::make_shared<Code>(code);
}

std::optional<Pattern> Pattern::TryCompile(std::string_view expression, Case letterCase) {
    try {
        return Pattern(expression, letterCase);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text, std::size_t fromByte) const {
    const pcre2_code* code = code_->compiled.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // Passing the whole text with a start offset, not a substring, lets lookbehind and \b see what
    // precedes fromByte. A negative result covers both no match and a matching error.
    if (pcre2_match(code, Bytes(text), text.size(), fromByte, 0, data.get(), nullptr) < 0) return std::nullopt;
    return ToMatch(text, data.get());
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    std::size_t from = 0;
    while (const std::optional<Match> match = Find(text, from)) {
        matches.push_back(*match);
        from = match->offset + match->Text().size();
        if (!match->Text().empty()) continue;
        // An empty match at the end is kept, but there is no code point left to step over. Over
        // "baa", a* yields an empty match at 0, "aa" at 1 and an empty one at 3, then stops here.
        if (from == text.size()) break;
        NextCodePoint(text, from);  // An empty match would be found again for ever.
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    // Splitting at n matches leaves n + 1 pieces, so joining puts the replacement once in place of
    // each match. Sequences such as $1 stay literal.
    return Join(Split(text), replacement);
}

std::string Pattern::Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const {
    std::string result;
    std::size_t from = 0;
    for (const Match& match : FindAll(text)) {
        result.append(text.substr(from, match.offset - from)).append(replacement(match));
        from = match.offset + match.Text().size();
    }
    return result.append(text.substr(from));
}

std::vector<std::string> Pattern::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (const Match& match : FindAll(text)) {
        pieces.emplace_back(text.substr(from, match.offset - from));
        from = match.offset + match.Text().size();
    }
    // The tail is added even when empty: splitting "a," at commas gives "a" and "", and a text
    // without matches comes back as one piece.
    pieces.emplace_back(text.substr(from));
    return pieces;
}

}  // namespace engine
