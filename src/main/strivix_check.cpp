// Checks all content, and prints one line for each mistake.

#include <set>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/scene/content.h"
#include "engine/scene/content_check.h"
#include "engine/scene/world.h"
#include "server/content_host.h"
#include "server/game_service.h"

namespace {

using namespace engine;

/// That each has all four languages is for the service's own check to find.
std::set<std::string, std::less<>> TextKeys() {
    std::set<std::string, std::less<>> keys;
    for (const std::string& path : Content::List("texts")) {
        const auto texts = Content::Document(path);
        if (!texts) continue;
        for (const auto& [key, translations] : texts->Members()) keys.insert(key);
    }
    return keys;
}

std::vector<std::string> FindMistakes() {
    const std::string content = Content::ShareFolder() + "/content";
    for (const auto& bundle : strivix::server::BundleFolders(content)) Content::Mount(bundle);

    ContentCheck check;
    check.AddKind("text", [keys = TextKeys()](std::string_view key) { return keys.contains(key); });
    std::vector<std::string> mistakes = check.Run();
    for (const std::string& problem : strivix::server::CheckServiceContent(content)) mistakes.push_back(problem);
    return mistakes;
}

}  // namespace

int main() {
    VirtualClock clock;
    World world(clock, {.deterministic = true});
    const std::vector<std::string> mistakes = FindMistakes();
    for (const std::string& mistake : mistakes) fmt::print("{}\n", mistake);
    if (mistakes.empty()) fmt::print("The content is sound.\n");
    return mistakes.empty() && FaultCount() == 0 ? 0 : 1;
}
