#include "players/ai/decision_controller.h"

#include "engine/core/random.h"

namespace strivix {
namespace {

constexpr int kTotalWeight = 100;

}  // namespace

int DecisionController::Choose(int level, int optionCount, int maxLevel, int draw) {
    if (optionCount < 2) return 0;
    const float count = optionCount;
    const float unit = 2 * kTotalWeight / (count * (count + 1));
    const float shift = (unit * count - unit) / maxLevel * (level - 1);
    const float first = unit + shift;
    const float step = (unit * count - shift - first) / (count - 1);

    float sum = 0;
    for (int i = 0; i < optionCount; ++i) {
        const float before = sum;
        sum += first + step * i;
        if (sum > draw && (i == 0 || before < draw)) return i;
    }
    return 0;
}

int DecisionController::Draw() {
    return engine::Random().Range(0, kTotalWeight);
}

}  // namespace strivix
