/*
 * Turns match and character events into sounds and music through the audio controller. Init or
 * InitNetwork stores the references first and then builds three listeners: an Ear for each of the
 * two characters and a MatchEar for the match. UpdatePlayerListener and UpdateAIListener swap a
 * character by dropping its Ear and making a new one, and DeAssignListeners drops all three.
 * Dropping a listener is what ends its hearing, so the references held here decide how long sounds
 * follow events.
 */
#include "match_ui/audio/game_play_audio_controller.h"

#include "app/utilities/x_debug.h"
#include "match/game_controller.h"
#include "match_ui/audio/i_audio_controller.h"
#include "match_ui/game_play_ui_controller.h"
#include "players/game_play_events.h"
#include "players/player_base.h"
#include "pvp/match/network_player.h"

namespace strivix {

using enum AudioSoundKey;

/// Hears one character, offline or networked.
class GamePlayAudioController::Ear final : public Tracked {
public:
    Ear(Ref<IAudioController> audioController, Ref<PlayerBase> offline, Ref<NetworkPlayer> networked)
        : audio(audioController) {
        // An offline character wins when both are given. Teleport is heard only from an offline
        // one, and an Ear given neither stays silent.
        if (offline) {
            ListenTo(*offline);
            PlayOn(offline->onTeleportActivated, PU_Teleport);
        } else if (networked) {
            ListenTo(*networked);
            isNetworked = true;
        }
    }

    bool isNetworked = false;

private:
    // Takes either character type, so both must offer these events under the same names.
    void ListenTo(auto& character) {
        PlayOn(character.onPowerBoosterStared, SB_Use);
        PlayOn(character.onShieldActivated, PU_Shield);
        PlayOn(character.onGoalkeeperActivated, PU_Goalkeeper);
        // The booster sound is cut when the boost ends rather than left to run out.
        character.onPowerBoosterEnded.Add(this, [this] { audio->StopSound(SB_Use); });
        character.onStunStarted.Add(this, &Ear::OnStunStarted);
        character.onShootPerformed.Add(this,
                                       [this](bool isPower) { audio->PlaySound(isPower ? PowerShot : Normal_Shot); });
        character.onPlayerStateChanged.Add(this, &Ear::OnStateChanged);
    }

    void PlayOn(Event<>& event, AudioSoundKey sound) {
        event.Add(this, [this, sound] { audio->PlaySound(sound); });
    }

    void OnStunStarted(bool isDash) {
        // Only a stun from a dash sounds here, with the same sound as the DASH state below.
        if (isDash) audio->PlaySound(PT_Success);
    }

    void OnStateChanged(PlayerState state) {
        XDebug::Log("playerstate from audioController " + EnumName(state), Mask::Sound);
        if (state == PlayerState::DASH) audio->PlaySound(PT_Success);
        if (state == PlayerState::TACKLE) audio->PlaySound(NT_Success);
        if (state == PlayerState::BLOCK) audio->PlaySound(Block_Shot);
    }

    Ref<IAudioController> audio;
};

/// Hears the referee and the controls.
class GamePlayAudioController::MatchEar final : public Tracked {
public:
    MatchEar(Ref<IAudioController> audioController, Ref<GamePlayUIController> matchScreen)
        : audio(audioController), screen(matchScreen) {
        GamePlayEvents::startGame.Add(this, &MatchEar::Whistle);
        GamePlayEvents::halfTimeReached.Add(this, &MatchEar::Whistle);
        GamePlayEvents::onExtraTimeStart.Add(this, &MatchEar::Whistle);
        // A second listener on the same event: the whistle clears sound effects and this one
        // changes the music, and neither touches the other's category.
        GamePlayEvents::onExtraTimeStart.Add(this, [this] { ChangeMusic(AudioMusicKey::Challenge); });
        GamePlayEvents::lastFewSec.Add(this, [this] { ChangeMusic(AudioMusicKey::HeroChallenge); });
        GamePlayEvents::onPlayerGoal.Add(this, [this] { PlayAlone(Score_Goal); });
        GamePlayEvents::onAIGoal.Add(this, [this] { PlayAlone(Score_Goal); });
        GamePlayEvents::onBoostStatusChange.Add(this, &MatchEar::OnBoostStatusChange);
        GamePlayEvents::ArcfilledSpecialPower.Add(this, [this] { audio->PlaySound(PU_Available); });
        GamePlayEvents::pauseGame.Add(this, [this] { audio->StopCategory(AudioCategory::SFX); });
        GamePlayEvents::endGame.Add(this, &MatchEar::OnEndGame);
    }

    void Whistle() { PlayAlone(Match_Start); }

private:
    void PlayAlone(AudioSoundKey sound) {
        // Only effects are cut, so the music plays on under the whistle or the goal.
        audio->StopCategory(AudioCategory::SFX);
        audio->PlaySound(sound);
    }

    void ChangeMusic(AudioMusicKey music) {
        audio->StopCategory(AudioCategory::Music);
        audio->PlayMusic(music);
    }

    void OnBoostStatusChange(bool, bool ranOut) {
        if (ranOut) audio->PlaySound(SB_Empty);
    }

    /// The last goal's popup has its cheer first. Waiting for it is no request to the screen, so the popup's closing
    /// still restarts play; the wait lives with the screen, which may outlast this.
    void OnEndGame(bool won) {
        if (!screen) return;
        // Without a popup the result sounds at once; otherwise it has to wait, since PlayResult
        // stops the effects still playing.
        if (!screen->isPopupVisible) return PlayResult(audio, won);
        screen->StartRoutine(PlayResultAfterPopup(audio, screen, won));
    }

    // Static, with its references copied, because the MatchEar may be gone while the routine
    // waits; the audio reference is tested again afterwards for the same reason.
    static Routine PlayResultAfterPopup(Ref<IAudioController> audio, Ref<GamePlayUIController> screen, bool won) {
        while (screen->isPopupVisible) co_await NextFrame();
        if (audio) PlayResult(audio, won);
    }

    static void PlayResult(const Ref<IAudioController>& audio, bool won) {
        XDebug::Log(Format("Playing the result sound, won: {0}", won), Mask::Game);
        audio->StopCategory(AudioCategory::SFX);
        audio->PlaySound(won ? Win_Match : Lose_Match);
    }

    Ref<IAudioController> audio;
    Ref<GamePlayUIController> screen;
};

void GamePlayAudioController::Init(Ref<IAudioController> audio, Ref<PlayerBase> user, Ref<PlayerBase> opponent,
                                   Ref<BallControllerV2>, Ref<GamePlayUIController> screen) {
    audioController = audio;
    gamePlayUIController = screen;
    player = user;
    ai = opponent;
    AssignListeners();
    const bool isFestival = GameController::instance->currentLevel->sceneName == LevelEnv::China_new;
    audio->PlayMusic(isFestival ? AudioMusicKey::BG_China : AudioMusicKey::BG_FarWest);
}

void GamePlayAudioController::InitNetwork(Ref<IAudioController> audio, Ref<NetworkPlayer> netPlayer,
                                          Ref<NetworkPlayer> netOpponent, Ref<GamePlayUIController> screen) {
    audioController = audio;
    gamePlayUIController = screen;
    networkPlayer = netPlayer;
    networkOpponent = netOpponent;
    // Cleared because an Ear prefers an offline character: one left from an earlier Init would be
    // heard instead of the networked one.
    player = ai = nullptr;
    AssignListeners();
}

// Hands the audio and screen references to the listeners, which is why both Init methods store
// them before they call this.
void GamePlayAudioController::AssignListeners() {
    UpdatePlayerListener(player);
    UpdateAIListener(ai);
    matchEar = New<MatchEar>(audioController, gamePlayUIController);
}

void GamePlayAudioController::DeAssignListeners() {
    StopHearing(playerEar, /*isUser=*/true);
    StopHearing(aiEar, /*isUser=*/false);
    matchEar = nullptr;
}

void GamePlayAudioController::UpdatePlayerListener(Ref<PlayerBase> user) {
    player = user;
    // The networked reference stays as it was, so a null user falls back to the networked
    // character, if there is one.
    Hear(playerEar, player, networkPlayer, /*isUser=*/true);
}

void GamePlayAudioController::UpdateAIListener(Ref<PlayerBase> opponent) {
    ai = opponent;
    Hear(aiEar, ai, networkOpponent, /*isUser=*/false);
}

void GamePlayAudioController::Hear(Shared<Ear>& ear, Ref<PlayerBase> offline, Ref<NetworkPlayer> networked,
                                   bool isUser) {
    // The old ear goes before the new one is made, so that no event is heard by both.
    StopHearing(ear, isUser);
    ear = New<Ear>(audioController, offline, networked);
    if (!ear->isNetworked) return;
    XDebug::Log(isUser ? "Registering network player audio events" : "Registering network opponent audio events",
                Mask::Sound);
}

void GamePlayAudioController::StopHearing(Shared<Ear>& ear, bool isUser) {
    if (ear && ear->isNetworked) {
        XDebug::Log(isUser ? "Deregistering network player events" : "Deregistering network opponent events",
                    Mask::Sound);
    }
    // Releases the ear and its subscriptions with it; an ear that is already empty stays so.
    ear = nullptr;
}

void GamePlayAudioController::StartGame() {
    // Gives the same whistle as the startGame event, and nothing once the listeners have been
    // dropped.
    if (matchEar) matchEar->Whistle();
}

void GamePlayAudioController::Pass() {
    audioController->PlaySound(Kick);
}

}  // namespace strivix
