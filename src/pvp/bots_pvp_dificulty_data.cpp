/*
 * Looks up bot tuning by level, in a table exposed through its description.
 */
#include "pvp/bots_pvp_dificulty_data.h"

#include <algorithm>

#include "engine/scene/description.h"
#include "match/data/ai_data.h"

namespace strivix {

ENGINE_COMPONENT(BotsPvPDificultyData);

void BotsPvPDificultyData::Describe(Description& description) {
    ENGINE_FIELDS(description, _botsDificultyData);
}

Shared<AIData> BotsPvPDificultyData::GetAIDataFromLevel(int level) const {
    // With four entries, level 0 reads entry 1 and level 9 reads entry 3; with fewer than two,
    // at() throws.
    return _botsDificultyData.at(std::max(1, std::min(level, GetMaxAILevel())));
}

}  // namespace strivix
