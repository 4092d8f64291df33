/*
 * Packs a set of files into one byte string and unpacks it again. Each field is preceded by its
 * length, so contents may hold any bytes without escaping. Unpacking is all or nothing: one
 * malformed field or path refuses the whole bundle.
 */
#include "protocol/content.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace strivix::protocol {
namespace {

// After this line come a path and a file's bytes in turn, each as "<length>:<bytes>".
constexpr std::string_view kBundleHeader = "strivix bundle 1\n";
constexpr std::size_t kMaxPathLength = 240;

void AppendField(std::string& bytes, std::string_view field) {
    bytes += fmt::format("{}:", field.size());
    bytes += field;
}

// Takes one field off the front: "3:abc5:" yields "abc" and leaves "5:". After a failure the view
// may already be shortened, so the caller must give up.
std::optional<std::string_view> TakeField(std::string_view& bytes) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length);
    bytes.remove_prefix(static_cast<std::size_t>(end - bytes.data()));
    // The colon test comes first, so `bytes` is not empty when 1 is subtracted from its size.
    if (error != std::errc{} || !bytes.starts_with(':') || length > bytes.size() - 1) return std::nullopt;
    const std::string_view field = bytes.substr(1, length);
    bytes.remove_prefix(1 + length);
    return field;
}

// Backslash and colon are not in the set, which rules out Windows separators and drive letters.
bool IsPathCharacter(char c) {
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || std::string_view("_-./ ").find(c) != std::string_view::npos;
}

}  // namespace

std::string PackBundle(const BundleFiles& files) {
    std::string bytes(kBundleHeader);
    for (const auto& [path, content] : files) {
        AppendField(bytes, path);
        AppendField(bytes, content);
    }
    return bytes;
}

std::optional<BundleFiles> UnpackBundle(std::string_view bytes) {
    if (!bytes.starts_with(kBundleHeader)) return std::nullopt;
    bytes.remove_prefix(kBundleHeader.size());
    BundleFiles files;
    while (!bytes.empty()) {
        const auto path = TakeField(bytes);
        const auto content = TakeField(bytes);
        if (!path || !content || !IsPlainPath(*path)) return std::nullopt;
        // If a path occurs twice, emplace keeps the first content.
        files.emplace(*path, *content);
    }
    return files;
}

bool IsPlainPath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPathLength || !std::ranges::all_of(path, IsPathCharacter)) return false;
    // The added slashes let two searches cover the ends too: "/a" becomes "//a/", and "../a"
    // becomes "/../a/". Names that start with a dot are refused, while "a.b" passes.
    const std::string framed = fmt::format("/{}/", path);
    return framed.find("//") == std::string::npos && framed.find("/.") == std::string::npos;
}

}  // namespace strivix::protocol
