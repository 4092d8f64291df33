/*
 * Converts a rating into a place on the ladder, and a place into names, pictures and the step
 * above it. Everything counts from the top, so moving up means a smaller index.
 * calculateDivisionMMR derives the ranges that FillSeasonPlayerStatusByMMR searches and
 * GetProgressInfo reports. The name, picture and progress methods clamp their ids to the current
 * season, so one that is out of range lands on the nearest existing step.
 */
#include <algorithm>
#include <array>

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "pvp/pvp_utils.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr int kDefaultTopRating = 1500;
constexpr int kPercent = 100;
constexpr std::array kDivisionNames = {"Diamond", "Platinum", "Gold", "Silver", "Bronze"};
constexpr std::array kNumerals = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

int ClampIndex(int index, const auto& list) {
    // Index 7 in a list of 5 becomes 4. The size is cast before 1 is subtracted, since an unsigned
    // zero would wrap. An empty list gives 0, so emptiness must be checked before indexing with
    // the result.
    return std::max(0, std::min(index, static_cast<int>(list.size()) - 1));
}

/// The top division has no ceiling, and one that starts at nothing has no floor.
bool Holds(const DivisionRange& range, bool isTop, int rating) {
    return (isTop || rating <= range.maxMMR) && (rating >= range.minMMR || (range.minMMR < 1 && rating < 0));
}

}  // namespace

DivisionRange PVPUtils::calculateDivisionMMR(const PvPSeasonData& season, int divisionID) {
    if (divisionID < 0 || divisionID >= std::ssize(season.divisions)) return {};
    const int top = season.maxMMR < 1 ? kDefaultTopRating : season.maxMMR;
    DivisionRange range;
    range.minMMR = season.divisions[divisionID].MMR;
    // Ends just below the division above: if that one starts at 1000 and this one at 600, the
    // range is 600 to 999.
    range.maxMMR = divisionID == 0 ? top : season.divisions[divisionID - 1].MMR - 1;
    for (const int depth : season.divisions[divisionID].subDivisions) {
        // depth is a percentage measured down from the top of the range: for 600 to 999, depth 30
        // gives 600 + 70 * 399 / 100 = 879, and depth 100 gives 600.
        range.subdivisionsMinMMR.push_back(range.minMMR +
                                           (kPercent - depth) * (range.maxMMR - range.minMMR) / kPercent);
    }
    return range;
}

void PVPUtils::FillSeasonPlayerStatusByMMR(PvPSeasonPlayerStatus& status) {
    // Set first, so a missing season or a rating outside every division leaves both ids invalid.
    status.divisionID = status.subdivisionID = Constants::PVP_INVALID_MMR;
    const Shared<PvPSeasonData> season = GetPvPSeasonData();
    for (int division = 0; season && division < std::ssize(season->divisions); ++division) {
        const DivisionRange range = calculateDivisionMMR(*season, division);
        if (!Holds(range, division == 0, status.MMR)) continue;
        const std::vector<int>& starts = range.subdivisionsMinMMR;
        // Takes the first start not above the rating, which needs the starts in descending order:
        // with 879 and 600, a rating of 700 gives 1. If none fits, the index is one past the end
        // and ClampIndex brings it back to the last.
        const auto reached = std::ranges::find_if(starts, [&](int start) { return start <= status.MMR; });
        status.divisionID = division;
        status.subdivisionID = ClampIndex(static_cast<int>(reached - starts.begin()), starts);
        status.subdivisionsMMR = starts;
        return;
    }
}

int PVPUtils::getClampedDivisionID(int divisionID) {
    const Shared<PvPSeasonData> season = GetPvPSeasonData();
    return season ? ClampIndex(divisionID, season->divisions) : 0;
}

int PVPUtils::getClampedSubdivisionID(int divisionID, int subdivisionID) {
    const Shared<PvPSeasonData> season = GetPvPSeasonData();
    if (!season || season->divisions.empty()) return 0;
    return ClampIndex(subdivisionID, season->divisions[getClampedDivisionID(divisionID)].subDivisions);
}

std::optional<PVPUtils::ProgressInfo> PVPUtils::GetProgressInfo(int divisionID, int subdivisionID) {
    const Shared<PvPSeasonData> season = GetPvPSeasonData();
    if (!season) return std::nullopt;
    const int division = getClampedDivisionID(divisionID);
    const int step = getClampedSubdivisionID(division, subdivisionID);
    const std::vector<int> starts = calculateDivisionMMR(*season, division).subdivisionsMinMMR;
    // Empty for a season without divisions or a division without sub-divisions. Past this check
    // step is a valid index into starts, which has one entry per sub-division.
    if (starts.empty()) return std::nullopt;

    const auto towards = [&](int nextDivision, int nextStep, int rating) {
        return ProgressInfo{.currentName = GetDivisionName(division, step),
                            .minMMR = starts[step],
                            .maxMMR = rating,
                            .currentDivisionID = division,
                            .currentSubdivisionID = step,
                            .currentSprite = GetDivisionSprite(division, false),
                            .nextName = GetDivisionName(nextDivision, nextStep),
                            .nextDivisionID = nextDivision,
                            .nextSubdivisionID = nextStep,
                            .nextSprite = GetDivisionSprite(nextDivision, false)};
    };
    if (step > 0) return towards(division, step - 1, starts[step - 1]);
    // Nothing lies above the top step, so it names itself as the next one and the invalid rating
    // marks the end.
    if (division == 0) return towards(0, 0, Constants::PVP_INVALID_MMR);
    const PvPDivision& above = season->divisions[division - 1];
    // From the best step of a lower division the way leads to the last sub-division of the one
    // above, and the target rating is where that division starts.
    return towards(division - 1, static_cast<int>(above.subDivisions.size()) - 1, above.MMR);
}

std::string PVPUtils::GetDivisionName(int divisionID) {
    const int division = getClampedDivisionID(divisionID);
    const std::string key = Format("division.id.{0}", division);
    // A result that still contains the key counts as untranslated and falls back to the built-in
    // names; an id past those, such as 7, gives "Unknown#7".
    if (const std::string name = Translate(key); !Contains(name, key)) return name;
    return division < std::ssize(kDivisionNames) ? kDivisionNames[division] : Format("Unknown#{0}", division);
}

std::string PVPUtils::GetDivisionName(int divisionID, int subdivisionID) {
    const int step = getClampedSubdivisionID(divisionID, subdivisionID);
    return GetDivisionName(divisionID) + " " + (step < std::ssize(kNumerals) ? kNumerals[step] : "");
}

Picture PVPUtils::GetDivisionSprite(int divisionID, bool HD) {
    const std::string key = Format("PVP/DivisionID{0}{1}", getClampedDivisionID(divisionID), HD ? "_HD" : "");
    Picture sprite = MainApplication::Hub()->getAddressableController()->getImageData(key);
    if (!sprite) XDebug::LogWarning("Division Sprite not found: " + key, Mask::UI);
    return sprite;
}

std::string PVPUtils::GetNextDivisionName(int divisionID, int subdivisionID) {
    const Shared<PvPSeasonData> season = GetPvPSeasonData();
    if (!season || season->divisions.empty()) return "???";
    const int division = getClampedDivisionID(divisionID);
    const int step = getClampedSubdivisionID(division, subdivisionID);
    if (step > 0) return GetDivisionName(division, step - 1);
    const int above = std::max(division - 1, 0);
    // From step 0 of division 2, with three sub-divisions in division 1, this names index 2 of
    // division 1.
    return GetDivisionName(above, static_cast<int>(season->divisions[above].subDivisions.size()) - 1);
}

}  // namespace strivix
