#pragma once

#include "app/records/find_by.h"
#include "app/records/reward.h"

namespace strivix {

/// A reward for being at a place.
struct LocationData {
    float latitude = 0;  ///< Degrees.
    float longitude = 0;
    float radius = 0;           ///< Metres.
    std::string startDateTime;  ///< "yyyy-MM-dd HH:mm:ss", UTC.
    std::string endDateTime;
    std::vector<int> rewardIds;  ///< The avatar items that it unlocks.
    ENGINE_RECORD(latitude, longitude, radius, startDateTime, endDateTime, rewardIds)
};

/// Title data "game_data".
struct QVD_CustomGameData {
    int StartingCoin = 0;  ///< The balance after a reset of the avatar's progress.
    int maxPlayerAllies = 2;
    std::string segmentToClearData;  ///< Its members' careers are reset, once. Empty: nobody's.
    RewardList levelClearReward;     ///< The compensation for that reset.
    std::vector<int> tutorialLevelTeamIds;
    std::vector<int> initialInventoryStars;
    int maxStarsInInventory = 10;
    LocationData locationData;
    bool enableAgressiveGameplay = true;
    bool enableRandomMovementOfAlliesAroundPoint = false;
    ENGINE_RECORD(StartingCoin, maxPlayerAllies, segmentToClearData, levelClearReward, tutorialLevelTeamIds,
                  initialInventoryStars, maxStarsInInventory, locationData, enableAgressiveGameplay,
                  enableRandomMovementOfAlliesAroundPoint)
};

struct PreRegistartionReward {
    strivix::RewardType RewardType = strivix::RewardType::Coins;
    int assetID = 0;  ///< The avatar item, for Collectables.
    int count = 0;
    ENGINE_RECORD(RewardType, assetID, count)

    Shared<Reward> ToReward() const {
        if (RewardType != strivix::RewardType::Collectables)
            return New<Reward>(RewardType, count, count, Rarity::Normal);
        return New<Reward>(RewardType, count, count, std::vector{assetID});
    }
};

/// Title data "pre_registration".
struct PreRegistration {
    std::vector<PreRegistartionReward> preRegistrationReward;
    ENGINE_RECORD(preRegistrationReward)
};

/// A designer's draft of "pre_registration".
struct PreRegistrationDataGenerator {
    PreRegistration registrationData;
    ENGINE_RECORD(registrationData)
};

/// Something offered for a rewarded video.
struct AdsMonetizationData {
    std::string name;
    std::string value;
    ENGINE_RECORD(name, value)
};

/// Something offered for tokens.
struct GemsMonetizationData {
    std::string name;
    int cost = 0;
    std::string value;
    ENGINE_RECORD(name, cost, value)
};

/// Title data "monetization". An offer without an entry is not made.
struct MonetizationData {
    std::vector<Shared<AdsMonetizationData>> ads;
    std::vector<Shared<GemsMonetizationData>> gems;
    ENGINE_RECORD(ads, gems)

    Shared<AdsMonetizationData> FindAdOffer(std::string_view name) const {
        return FindBy(ads, &AdsMonetizationData::name, name);
    }
    Shared<GemsMonetizationData> FindGemOffer(std::string_view name) const {
        return FindBy(gems, &GemsMonetizationData::name, name);
    }
};

}  // namespace strivix
