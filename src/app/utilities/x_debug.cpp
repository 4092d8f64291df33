/*
 * Writes the logger's coloured lines, tagged with their channels, and freezes game time on
 * request.
 */
#include "app/utilities/x_debug.h"

#include "app/common.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace strivix {
namespace {

/// "Game, Player"; the plain number if a bit has no name.
std::string ChannelNames(Mask channels) {
    int unnamed = static_cast<int>(channels);
    std::vector<std::string> names;
    for (const auto& [name, bit] : EnumTable::Of<Mask>().Entries()) {
        if ((unnamed & bit) != 0) names.emplace_back(name);
        // Named bits are struck out, so what remains has no name. 96 ends at 0 and gives "Game,
        // Player"; 98 leaves 2 and falls back to EnumName, as does None, which matches no bit.
        unnamed &= ~bit;
    }
    return names.empty() || unnamed != 0 ? EnumName(channels) : Join(names, ", ");
}

}  // namespace

void XDebug::Break() {
    if (CanLog(Mask::Break) && World::Current().host.developer) Time::SetScale(0);
}

void XDebug::Write(LogLevel level, std::string_view color, Mask channels, std::string_view text) {
    WriteLog(level, fmt::format("<color={}>[{}]</color> {}", color, ChannelNames(channels), text));
}

}  // namespace strivix
