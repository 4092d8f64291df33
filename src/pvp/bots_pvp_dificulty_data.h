#pragma once

#include "app/common.h"

namespace strivix {

struct AIData;

/// The bots' tuning by level, from 1.
class BotsPvPDificultyData final : public Component {
public:
    int GetMaxAILevel() const { return static_cast<int>(_botsDificultyData.size()) - 1; }
    /// A level outside the table reads its nearest end.
    Shared<AIData> GetAIDataFromLevel(int level) const;

    void Describe(Description& description) override;

private:
    std::vector<Shared<AIData>> _botsDificultyData;  ///< The first entry is never used.
};

}  // namespace strivix
