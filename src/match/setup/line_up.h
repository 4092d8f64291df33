#pragma once

#include "app/common.h"

namespace strivix {

class AddressableController;
class AllyBehaviour;
class GameController;
class PlayerBase;
struct AI_Player;
struct StarPlayerData;

/// Brings the characters of a level onto the pitch, tunes them and puts them in their places. A star whose record or
/// template is missing is replaced by a plain character.
class LineUp {
public:
    explicit LineUp(GameController& game) : game(game) {}

    /// Finds what the scene holds and creates the rest. False, and logged, if the match cannot be played.
    bool FetchReferences();
    /// Tunes the user's character by the avatar's items.
    void PrepareCharacters();
    void FixUpCollisions();
    /// Everybody's first place, and their start.
    void TakePositions();
    /// Puts the teammates on their kick-off spots.
    void SetupAllies(bool assignData);
    /// Tells the teammates which way their sides play.
    void ShareNodeMaps();
    /// Moves the opponent to where the present drill wants it.
    void PlaceTutorialRival();

private:
    Ref<AddressableController> Assets() const;
    Shared<StarPlayerData> Star(int id) const;
    Ref<Object> Spawn(std::string_view key) const;
    Ref<AllyBehaviour> Enlist(Ref<Object> character, Ref<PlayerBase> leader);

    void CreateOpponent();
    Ref<Object> SpawnOpponent();
    void CreateAllies();
    void CreateComputerAlly(const AI_Player& entry, int index);
    void CreateUserAlly(int starId, int index);
    std::vector<int> UserStarIds() const;

    void PrepareAI();
    void SetTutorialAIGeneralNodes();
    void SetupTutorialAllies();
    void InitializeCharacters();
    std::vector<Ref<AllyBehaviour>> AlliesOf(Ref<PlayerBase> leader) const;

    GameController& game;
};

}  // namespace strivix
