/*
 * Decodes, measures, changes and cuts UTF-8 text. Nearly everything walks the text through
 * NextCodePoint, which moves a byte position forward and turns malformed input into the
 * replacement character, and changed text is written back through ToUtf8. Lengths for padding and
 * truncation count UTF-16 units, not bytes. Case and character classes come from one locale object
 * made at first use, so the locale of the process has no influence.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cwctype>

namespace engine {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
/// The smallest code point that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, 0x10000};
// Indexed, like the table above, by the number of continuation bytes that follow the lead byte.
constexpr std::array<unsigned, 4> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kPayloadBits = 6;

bool IsEncodable(char32_t codePoint) {
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint <= kLastCodePoint && !surrogate;
}

int Utf16Units(char32_t codePoint) {
    return codePoint >= kFirstOfLength.back() ? 2 : 1;
}

/// The C library's Unicode tables, whatever the locale of the process is.
locale_t Unicode() {
    static const locale_t locale = [] {
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        // Without the UTF-8 locale the plain C one still answers for ASCII.
        return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

std::string Map(std::string_view text, char32_t (*convert)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) result += ToUtf8(convert(NextCodePoint(text, at)));
    return result;
}

std::string Padding(std::string_view text, int length, char filler) {
    // Text already longer than the length gets no padding, as a negative count would turn into a
    // huge size.
    return std::string(static_cast<std::size_t>(std::max(0, length - Utf16Length(text))), filler);
}

}  // namespace

// The position must lie inside the text. It moves past the whole sequence on success but past only
// the first byte on failure, so decoding resumes at the very next byte and a loop over the text
// always ends.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const unsigned lead = static_cast<unsigned char>(text[position++]);
    if (lead < kContinuationMark) return lead;
    const std::size_t following = lead >= kLeadMarks[3] ? 3 : lead >= kLeadMarks[2] ? 2 : lead >= kLeadMarks[1] ? 1 : 0;
    if (following == 0 || position + following > text.size()) return kReplacementCharacter;

    // Strips the length mark, then appends six bits per byte: C3 A9 starts as 3 and becomes 3 << 6
    // | 0x29, which is 0xE9.
    char32_t codePoint = lead - kLeadMarks[following];
    for (const char symbol : text.substr(position, following)) {
        const unsigned byte = static_cast<unsigned char>(symbol);
        if ((byte & ~kPayloadMask) != kContinuationMark) return kReplacementCharacter;
        codePoint = codePoint << kPayloadBits | (byte & kPayloadMask);
    }
    // Refuses overlong forms, such as C0 80 for 0, as well as surrogates and values past the last
    // code point, which lead bytes from F8 up also end in.
    if (codePoint < kFirstOfLength[following] || !IsEncodable(codePoint)) return kReplacementCharacter;
    position += following;
    return codePoint;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t at = 0; at < text.size();) codePoints += NextCodePoint(text, at);
    return codePoints;
}

std::string ToUtf8(char32_t codePoint) {
    if (!IsEncodable(codePoint)) codePoint = kReplacementCharacter;
    // Finds the longest form whose first code point is not above this one; the 0 in the table
    // stops the search.
    std::size_t following = kFirstOfLength.size() - 1;
    while (codePoint < kFirstOfLength[following]) --following;
    std::string bytes(following + 1, '\0');
    // Fills from the last byte backwards, six bits at a time. U+20AC gives AC, then 82, and the 2
    // that is left joins the lead mark as E2.
    for (std::size_t i = following; i > 0; --i, codePoint >>= kPayloadBits) {
        bytes[i] = static_cast<char>(kContinuationMark | (codePoint & kPayloadMask));
    }
    bytes[0] = static_cast<char>(kLeadMarks[following] | codePoint);
    return bytes;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) text += ToUtf8(codePoint);
    return text;
}

bool IsValidUtf8(std::string_view text) {
    // A malformed byte comes back as the replacement character and so differs from the input,
    // while a properly encoded replacement character passes.
    return ToUtf8(ToCodePoints(text)) == text;
}

int CodePointCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) NextCodePoint(text, at);
    return count;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t at = 0; at < text.size();) length += Utf16Units(NextCodePoint(text, at));
    return length;
}

std::string TruncateUtf16(std::string_view text, int maxLength) {
    std::size_t end = 0;
    // The end trails the reading position, so a code point that does not fit is left out whole and
    // a surrogate pair is never halved. With room for 2 units, a letter followed by an emoji keeps
    // just the letter.
    for (std::size_t at = 0; at < text.size(); end = at) {
        maxLength -= Utf16Units(NextCodePoint(text, at));
        if (maxLength < 0) break;
    }
    return std::string(text.substr(0, end));
}

bool IsWhiteSpace(char32_t codePoint) {
    // Tested by hand because the C library's space class may leave out the no-break spaces.
    const bool noBreakSpace = codePoint == U'\u00A0' || codePoint == U'\u2007' || codePoint == U'\u202F';
    return noBreakSpace || iswspace_l(codePoint, Unicode()) != 0;
}

bool IsLetter(char32_t codePoint) {
    return iswalpha_l(codePoint, Unicode()) != 0;
}

char32_t ToUpper(char32_t codePoint) {
    return towupper_l(codePoint, Unicode());
}

char32_t ToLower(char32_t codePoint) {
    return towlower_l(codePoint, Unicode());
}

std::string ToUpper(std::string_view text) {
    return Map(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return Map(text, ToLower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return CompareIgnoreCase(a, b) == 0;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    // Case is mapped one code point to one, so "ß" does not equal "ss". The order is that of the
    // upper-case code points, not of any language.
    return ToUpper(a).compare(ToUpper(b));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return ToUpper(text).find(ToUpper(part)) != std::string::npos;
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    std::size_t start = 0;
    // The start moves only after a code point proves to be white space, so the first other one is
    // kept although it has been read.
    for (std::size_t at = 0; at < text.size() && IsWhiteSpace(NextCodePoint(text, at));) start = at;
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Scans forward, since decoding only goes that way, and remembers the end of the last code
        // point that is not white space. Blank text leaves it at 0.
        if (!IsWhiteSpace(NextCodePoint(text, at))) end = at;
    }
    return std::string(text.substr(0, end));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would match forever without advancing, so it yields the whole text as
        // one piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // With Keep, "a,,b" gives "a", "" and "b", a trailing separator adds a last empty piece,
        // and empty text gives one empty piece.
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Recognizes the first piece by its address, so an empty first piece is still followed by
        // a separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` splits nothing, so the text comes back unchanged.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int length, char filler) {
    return Padding(text, length, filler).append(text);
}

std::string PadRight(std::string_view text, int length, char filler) {
    return std::string(text) + Padding(text, length, filler);
}

}  // namespace engine
