#pragma once

#include "app/common.h"

namespace strivix {

struct PvPDivision {
    int id = 0;
    int MMR = 0;                    ///< The rating at which it starts.
    std::vector<int> subDivisions;  ///< Top one first: how far down the division each reaches, in percent.
    ENGINE_RECORD(id, MMR, subDivisions)
};

/// Title data "PVP_SeasonData".
struct PvPSeasonData {
    int seasonID = 0;
    std::string seasonName;
    std::string imageTag;  ///< Picks the season's banners.
    std::string startTime;
    std::string endTime;
    int maxMMR = 0;
    std::vector<PvPDivision> divisions;  ///< Highest first.
    ENGINE_RECORD(seasonID, seasonName, imageTag, startTime, endTime, maxMMR, divisions)
};

}  // namespace strivix
