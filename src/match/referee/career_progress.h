#pragma once

namespace strivix {

struct StrivixPlayerData;

/// What wins and losses do to the career in a save.
class CareerProgress {
public:
    explicit CareerProgress(StrivixPlayerData& save) : save(save) {}

    /// Returns whether it is the level's first win, the only one that pays.
    bool RecordWin(int levelNo);
    /// Moves past the level, which stays among those whose first win is still to come.
    void RecordSkip(int levelNo);
    /// Returns whether the level may now be skipped.
    bool RecordLoss(int levelNo);

private:
    bool IsAtEdge(int levelNo) const;
    void AdvancePast(int levelNo);

    StrivixPlayerData& save;
};

}  // namespace strivix
