/*
 * Builds the player record and writes it out as JSON text through the members listed in its
 * ENGINE_RECORD.
 */
#include "app/records/strivix_player.h"

namespace strivix {

// In the last initializer `gameData` names the parameter, not the member; a null one is replaced
// by a fresh save.
StrivixPlayer::StrivixPlayer(std::string firstName, std::string lastName, std::string username, std::string emailId,
                             std::string uniqueUserId, std::string playerProfileImageLink, std::string playfabTitleId,
                             Shared<StrivixPlayerData> gameData)
    : firstName(std::move(firstName)),
      lastName(std::move(lastName)),
      username(std::move(username)),
      emailId(std::move(emailId)),
      uniqueUserId(std::move(uniqueUserId)),
      playerProfileImageLink(std::move(playerProfileImageLink)),
      playfabTitleId(std::move(playfabTitleId)),
      gameData(gameData ? std::move(gameData) : New<StrivixPlayerData>()) {}

std::string StrivixPlayer::print() const {
    return ToJsonText(*this);
}

}  // namespace strivix
