/*
 * Shows a star's picture on a base chosen by rarity, and greys the star when asked. The base keys
 * are fields filled in through Describe, so they come from the component's data and not from the
 * code.
 */
#include "economy/market/star_figure.h"

#include "economy/club/star_helpers.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"

namespace strivix {
namespace {

constexpr Color kGreyed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

ENGINE_COMPONENT(StarFigure);

void StarFigure::Describe(Description& description) {
    ENGINE_FIELDS(description, playerImage, baseImg, normalBaseKey, rareBaseKey, epicBaseKey, legendBaseKey);
}

void StarFigure::Show(const IControllerManager& hub, const StarPlayerData& star) {
    // Any rarity other than the first three falls through to the legend base, including one added
    // later.
    const std::string& baseKey = star.playerRarity == Rarity::Normal ? normalBaseKey
                                 : star.playerRarity == Rarity::Rare ? rareBaseKey
                                 : star.playerRarity == Rarity::Epic ? epicBaseKey
                                                                     : legendBaseKey;
    baseImg->SetPicture(RemoteImage(hub, baseKey));
    playerImage->SetPicture(RemoteImage(hub, star.playerFullImageKey));
}

void StarFigure::SetGreyed(bool greyed) {
    // Tints the star alone and leaves the base as it is; white removes the tint when a slot is
    // used again.
    playerImage->SetColor(greyed ? kGreyed : kWhite);
}

}  // namespace strivix
