#pragma once

#include <vector>

namespace strivix {

/// Turns a difficulty into a random choice. At level 1 the weights rise evenly from the first option to the last, one
/// level above the maximum they fall, and half way they are equal: so the option for strong play goes first.
class DecisionController {
public:
    /// There must be an option. Repeating one makes it likelier.
    template <class T = int>
    T getOutput(int aLevel, const std::vector<T>& aSortedStates, int aMaxLevel) const {
        return aSortedStates.at(Choose(aLevel, static_cast<int>(aSortedStates.size()), aMaxLevel, Draw()));
    }

    /// The index that a draw of 0..99 picks. One that falls exactly between two options picks the first of all.
    static int Choose(int level, int optionCount, int maxLevel, int draw);

private:
    static int Draw();
};

}  // namespace strivix
