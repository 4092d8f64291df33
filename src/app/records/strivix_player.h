#pragma once

#include "app/records/strivix_player_data.h"

namespace strivix {

/// The player's account with the save inside it: the user data "userPersonalData". Copies share the one save.
struct StrivixPlayer {
    std::string firstName;
    std::string lastName;
    std::string username;  ///< Chosen in the game; empty until then.
    std::string emailId;
    std::string uniqueUserId;  ///< Of the sign-in account.
    std::string playerProfileImageLink;
    std::string playfabTitleId;  ///< The backend's id of the player.
    Shared<StrivixPlayerData> gameData = New<StrivixPlayerData>();
    ENGINE_RECORD(firstName, lastName, username, emailId, uniqueUserId, playerProfileImageLink, playfabTitleId,
                  gameData)

    StrivixPlayer() = default;
    /// Without `gameData` this is a new player.
    StrivixPlayer(std::string firstName, std::string lastName, std::string username, std::string emailId,
                  std::string uniqueUserId, std::string playerProfileImageLink, std::string playfabTitleId,
                  Shared<StrivixPlayerData> gameData = nullptr);

    void SetPlayer(const StrivixPlayer& player) { *this = player; }
    const std::string& GetFirstName() const { return firstName; }
    void SetFirstName(std::string value) { firstName = std::move(value); }
    const std::string& GetLastName() const { return lastName; }
    void SetLastName(std::string value) { lastName = std::move(value); }
    const std::string& GetUsername() const { return username; }
    void SetUsername(std::string value) { username = std::move(value); }
    const std::string& GetEmailId() const { return emailId; }
    void SetEmailId(std::string value) { emailId = std::move(value); }
    const std::string& GetUniqueId() const { return uniqueUserId; }
    void SetUniqueId(std::string value) { uniqueUserId = std::move(value); }
    const std::string& GetProfileLink() const { return playerProfileImageLink; }
    void SetProfileLink(std::string value) { playerProfileImageLink = std::move(value); }
    const std::string& GetTitleId() const { return playfabTitleId; }
    void SetTitleId(std::string value) { playfabTitleId = std::move(value); }
    const Shared<StrivixPlayerData>& GetGameData() const { return gameData; }
    void SetGameData(Shared<StrivixPlayerData> value) { gameData = std::move(value); }

    /// The document as it is stored.
    std::string print() const;
};

/// A player in the middle of a Google sign-in.
struct StrivixGoogleUser : StrivixPlayer {
    std::string serverAuthCode;
};

/// A player in the middle of an Apple sign-in.
struct StrivixAppleUser : StrivixPlayer {
    std::string idToken;
};

}  // namespace strivix
