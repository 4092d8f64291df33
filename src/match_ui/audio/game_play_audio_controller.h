#pragma once

#include "app/common.h"
#include "players/game_play_enums.h"

namespace strivix {

class BallControllerV2;
class GamePlayUIController;
class IAudioController;
class NetworkPlayer;
class PlayerBase;

/// Turns a match's events into sound. Only the user's character and one opponent are heard.
class GamePlayAudioController final : public Tracked {
public:
    /// Also starts the music of the level's place.
    void Init(Ref<IAudioController> audio, Ref<PlayerBase> user, Ref<PlayerBase> opponent, Ref<BallControllerV2> ball,
              Ref<GamePlayUIController> screen);
    /// The music that is playing goes on.
    void InitNetwork(Ref<IAudioController> audio, Ref<NetworkPlayer> netPlayer, Ref<NetworkPlayer> netOpponent,
                     Ref<GamePlayUIController> screen);
    void AssignListeners();
    void DeAssignListeners();
    void UpdatePlayerListener(Ref<PlayerBase> user);
    void UpdateAIListener(Ref<PlayerBase> opponent);
    void StartGame();
    void Pass();

private:
    class Ear;
    class MatchEar;

    void Hear(Shared<Ear>& ear, Ref<PlayerBase> offline, Ref<NetworkPlayer> networked, bool isUser);
    void StopHearing(Shared<Ear>& ear, bool isUser);

    Ref<IAudioController> audioController;
    Ref<GamePlayUIController> gamePlayUIController;
    Ref<PlayerBase> player, ai;
    Ref<NetworkPlayer> networkPlayer, networkOpponent;
    // Each owns one set of subscriptions, which end with it.
    Shared<Ear> playerEar, aiEar;
    Shared<MatchEar> matchEar;
};

}  // namespace strivix
