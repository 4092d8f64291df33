/*
 * Weighs a number of options by level, draws one at random and writes the result to the log.
 * OnStart derives the lowest and highest weight and the change per level, Probable spreads the
 * weights evenly between them and sums them up, and probablity matches a draw against those sums.
 */
#include "legacy/ai/decision_making.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/description.h"

namespace strivix {
namespace {

void Write(const std::string& line) {
    LogInfo("{}", line);
}

}  // namespace

ENGINE_COMPONENT(DecisionMaking);

void DecisionMaking::Describe(Description& description) {
    ENGINE_FIELDS(description, currentLevel, MaxLevel, NoElements, states);
}

void DecisionMaking::OnStart() {
    // Both n - 1 and MaxLevel are divisors further on, so smaller values must stop here.
    if (NoElements < 2 || MaxLevel < 1) {
        LogWarning("A decision needs at least 2 options and 1 level, not {} and {}", NoElements, MaxLevel);
        return;
    }
    const int n = NoElements;
    TempArray.assign(n, 0);
    ProbablityArray.assign(n, 0);
    // An integer division, truncated before the cast. Four options give 200 / 20 = 10 and the
    // weights 10, 20, 30, 40, which add up to 100.
    Variable = static_cast<float>(200 / (n * (n + 1)));
    Write("x " + ToText(Variable));
    FirstNumber = Variable;
    Write(ToText(FirstNumber));
    LastNumber = Variable * static_cast<float>(n);
    Write(ToText(LastNumber));
    Lad = (LastNumber - FirstNumber) / static_cast<float>(MaxLevel);
    Write(ToText(Lad));
    Probable();
}

void DecisionMaking::Probable() {
    const int n = NoElements;
    const float risen = Lad * static_cast<float>(currentLevel - 1);
    const float first = Variable + risen;
    Write("CLF " + ToText(first));
    // The top falls by as much as the bottom rises, so the sum stays the same: with 4 options and
    // a Lad of 6, level 2 gives 16, 22, 28, 34.
    const float last = Variable * static_cast<float>(n) - risen;
    Write(ToText(last));
    const float step = (last - first) / static_cast<float>(n - 1);
    Write(ToText(step));
    for (int i = 0; i < n; ++i) {
        TempArray[i] = first + step * static_cast<float>(i);
        Write(ToText(TempArray[i]) + " ");
    }
    ProbablityArray[0] = TempArray[0];
    for (int i = 1; i < n; ++i) {
        ProbablityArray[i] = ProbablityArray[i - 1] + TempArray[i];
        Write(ToText(i) + " ProbablityArray " + ToText(ProbablityArray[i]));
    }
    probablity();
}

void DecisionMaking::probablity() {
    probablity(Random().Range(0, 100));
}

void DecisionMaking::probablity(int draw) {
    const auto value = static_cast<float>(draw);
    // Finds the neighbouring sums around the draw: with 10, 30, 60, 100 a draw of 45 lies between
    // 30 and 60, so the third weight is logged.
    for (size_t i = 1; i < ProbablityArray.size(); ++i) {
        if (0 < value && value < ProbablityArray[0]) {
            Write("1st " + ToText(TempArray[0]));
        } else if (ProbablityArray[i - 1] < value && value < ProbablityArray[i]) {
            Write(" others" + ToText(TempArray[i]));
        }
    }
}

}  // namespace strivix
