#pragma once

#include "app/common.h"

namespace strivix {

/// A trial of the choice among options weighted by difficulty: the weights move from the last option toward the
/// first as the level rises. It builds the table once, when it starts, draws once and writes what it found to the log.
class DecisionMaking final : public Component {
public:
    ENGINE_NESTED_ENUM(States, STATE1, STATE2, STATE3)

    int currentLevel = 1;
    int MaxLevel = 10;
    int NoElements = 4;
    std::vector<States> states;  ///< Nothing reads them.

    float Variable = 0;  ///< The base weight.
    float Lad = 0;       ///< The shift per level.
    float FirstNumber = 0;
    float LastNumber = 0;
    std::vector<float> TempArray;        ///< The weight of each option,
    std::vector<float> ProbablityArray;  ///< and the weights added up.

    /// Builds both tables for `currentLevel`, then draws.
    void Probable();
    void probablity();
    /// What a draw of `draw` (0..99) writes.
    void probablity(int draw);

    void Describe(Description& description) override;

private:
    void OnStart() override;
};

}  // namespace strivix
