#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/common.h"

namespace strivix {

struct Level;
struct LevelData;

/// A designer's summary of a level list, written to the log: the level numbers grouped by length, world, type, mode
/// and starting goals, and the levels in which one star takes part. Run by hand.
class LevelsDataExploration final : public Component {
public:
    /// Keys in the order in which they first occur, each with its level numbers in list order.
    using Grouping = std::vector<std::pair<std::string, std::vector<int>>>;

    void Describe(Description& description) override;

    /// Six summaries.
    void Data();
    /// The levels with the star in them.
    void CheckPlayerInData();
    bool CheckPlayerInLevel(const Level& level, const std::vector<int>& ids) const;

    /// The title, then a line for each key: its count and its levels.
    static std::string Summary(std::string_view title, const Grouping& grouping);
    static void Add(Grouping& grouping, const std::string& key, int levelNo);

private:
    void OnStart() override;
    Routine FetchLevels();

public:
    Shared<LevelData> data;
    /// When `data` is empty, the remote asset to summarise, fetched at the start as the game would.
    std::string levelsKey;
    std::vector<int> starIds;
    std::string starName;
    std::vector<Picture> starSprites;
    std::vector<int> substituteIds;
    std::string substituteName;
    std::vector<Picture> substituteSprites;
};

}  // namespace strivix
