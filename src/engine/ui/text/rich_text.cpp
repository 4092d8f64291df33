/*
 * Reads markup from front to back, taking off either a tag or a stretch of text at each step. Tags
 * only change the parser's current style, its stacks of colours and sizes, or the list of links,
 * except for a line break, which adds a character. Append stamps that state onto the characters it
 * adds, which keeps characters and styles equally long. Whatever turns out not to be a tag goes
 * back through ReadText and is kept literally.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::string_view kVerbatimOpen = "<noparse>";
constexpr std::string_view kVerbatimClose = "</noparse>";

// `value` points into the markup, so a Tag must not outlive it. The name is a copy because it is
// put in lower case.
struct Tag {
    std::string name;
    std::string_view value;
    bool closing = false;
};

// The result is the label's size times `factor` plus `offset`: "150%" is {1.5, 0}, "+8" is {1, 8}
// and "40" is {0, 40}.
struct Size {
    float factor = 1;
    float offset = 0;
};

// Takes off one pair of matching quotes; a lone quote or a mixed pair stays.
std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// `inside` is what stands between the angle brackets.
Tag SplitTag(std::string_view inside) {
    // The short form, as in "<#ff0000>", keeps its "#" in the value and is closed by "</color>".
    if (inside.starts_with('#')) return {"color", inside, false};
    const bool closing = inside.starts_with('/');
    if (closing) inside.remove_prefix(1);
    // Without "=" the position is npos, so the whole of `inside` becomes the name and the value is
    // empty.
    const size_t equals = inside.find('=');
    const std::string_view value = equals == std::string_view::npos ? "" : Unquote(inside.substr(equals + 1));
    return {ToLower(inside.substr(0, equals)), value, closing};
}

/// "40" is a size, "+8" and "-8" are relative to the label's, and "150%" is a share of it.
std::optional<Size> ParseSize(std::string_view value) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // from_chars rejects a leading plus but reads a minus itself, so only the plus is removed.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), number, std::chars_format::fixed);
    // from_chars also accepts "inf" and "nan", hence the check for a finite number.
    if (result.ec != std::errc() || !std::isfinite(number)) return std::nullopt;
    if (value.ends_with('%')) return Size{number / 100, 0};
    return Size{relative ? 1.0f : 0.0f, number};
}

// Good for one run, since Run moves the result out.
class Parser {
public:
    RichText Run(std::string_view markup) {
        while (!markup.empty()) markup.remove_prefix(markup[0] == '<' ? ReadTag(markup) : ReadText(markup));
        return std::move(text_);
    }

private:
    size_t ReadText(std::string_view markup) {
        // The search starts at 1 so that a leading "<" that opened no tag is taken as text. It
        // also means that each step consumes at least one byte and Run comes to an end.
        const std::string_view text = markup.substr(0, markup.find('<', 1));
        Append(text);
        return text.size();
    }

    size_t ReadTag(std::string_view markup) {
        if (markup.starts_with(kVerbatimOpen)) return ReadVerbatim(markup);
        // Stopping at another "<" saves a tag that follows a stray bracket: in "< b <i>" the first
        // part is text and "<i>" is still read.
        const size_t end = markup.find_first_of("<>", 1);
        const bool complete = end != std::string_view::npos && markup[end] == '>';
        return complete && Apply(SplitTag(markup.substr(1, end - 1))) ? end + 1 : ReadText(markup);
    }

    size_t ReadVerbatim(std::string_view markup) {
        // Without a closing tag, the rest of the markup is verbatim; the second min then keeps the
        // count within it.
        const size_t end = std::min(markup.find(kVerbatimClose), markup.size());
        Append(markup.substr(kVerbatimOpen.size(), end - kVerbatimOpen.size()));
        return std::min(end + kVerbatimClose.size(), markup.size());
    }

    /// False if this is no tag after all.
    bool Apply(const Tag& tag) {
        // Colours and sizes nest, so closing one brings back the one around it. The styles below
        // are plain switches: a single "</b>" ends bold however often it was opened.
        if (tag.name == "color") return Nest(colors_, tag, ParseColor(ToLower(tag.value)));
        if (tag.name == "size") return Nest(sizes_, tag, ParseSize(tag.value));
        if (tag.name == "b")
            style_.bold = !tag.closing;
        else if (tag.name == "i")
            style_.italic = !tag.closing;
        else if (tag.name == "u")
            style_.underline = !tag.closing;
        else if (tag.name == "s")
            style_.strike = !tag.closing;
        else if (tag.name == "link")
            style_.link = tag.closing ? -1 : OpenLink(tag.value);
        else if (tag.name == "br")
            Append("\n");
        else
            return false;
        return true;
    }

    template <class T>
    static bool Nest(std::vector<T>& stack, const Tag& tag, const std::optional<T>& value) {
        // A closing tag is swallowed even if nothing is open, while an opening tag with an
        // unreadable value pushes nothing and stays visible as text.
        if (tag.closing && !stack.empty()) stack.pop_back();
        if (!tag.closing && value) stack.push_back(*value);
        return tag.closing || value;
    }

    int OpenLink(std::string_view id) {
        // The link starts empty at the next character, and Append lengthens it while it is the
        // current one.
        text_.links.push_back({std::string(id), static_cast<int>(text_.characters.size()), 0});
        return static_cast<int>(text_.links.size()) - 1;
    }

    void Append(std::string_view utf8) {
        const Size size = sizes_.empty() ? Size{} : sizes_.back();
        style_.sizeFactor = size.factor;
        style_.sizeOffset = size.offset;
        style_.color = colors_.empty() ? std::nullopt : std::optional(colors_.back());

        const std::u32string characters = ToCodePoints(utf8);
        text_.characters += characters;
        // resize gives style_ to the new characters only; earlier ones keep theirs.
        text_.styles.resize(text_.characters.size(), style_);
        if (style_.link >= 0) text_.links[style_.link].length += static_cast<int>(characters.size());
    }

    RichText text_;
    CharacterStyle style_;
    std::vector<Color> colors_;
    std::vector<Size> sizes_;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Run(markup);
}

RichText RichText::Plain(std::string_view text) {
    RichText plain;
    plain.characters = ToCodePoints(text);
    plain.styles.resize(plain.characters.size());
    return plain;
}

// Wraps each "<" by itself, so "a<b" becomes "a<noparse><</noparse>b". A "</noparse>" in the text
// ends nothing early, because its own bracket is wrapped too.
std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        if (byte == '<')
            escaped.append(kVerbatimOpen).append("<").append(kVerbatimClose);
        else
            escaped += byte;
    }
    return escaped;
}

}  // namespace engine
