#pragma once

#include "match/data/ai_data.h"

namespace strivix {

/// A designer's worksheet for the ladder of difficulties. The game does not read it.
struct AIDataProgressionTool {
    std::vector<Shared<AIData>> AI_Levels;
    std::vector<int> ignoreLevels;
    Curve DifficultyCurve_Speed;
    Curve DifficultyCurve_Shoot;
    Curve DifficultyCurve_Dash;
    Curve DifficultyCurve_Overall;
    Shared<AIData> ai_max;
    Shared<AIData> ai_min;
    std::string ExcelJson;
    ENGINE_RECORD(AI_Levels, ignoreLevels, DifficultyCurve_Speed, DifficultyCurve_Shoot, DifficultyCurve_Dash,
                  DifficultyCurve_Overall, ai_max, ai_min, ExcelJson)
};

}  // namespace strivix
