#pragma once

#include "app/records/reward.h"

namespace strivix {

class GameController;
class IPlayfabDataProvider;
class PlayerBase;
struct StrivixPlayerData;

/// Ends the match, once: it finds the result, reports it, applies it to the save and hands it to the match screen.
class MatchResult final : public Tracked {
public:
    explicit MatchResult(GameController& game) : game(game) {}

    void ListenToTutorial();
    /// Each frame of a bot match, which is lost with the network.
    void WatchConnection();

    void EndGame(bool shouldKillTweens, bool isCurrentTutorialCompleted);
    void ProcessPlayerWin(bool levelSkipped);
    void ForceWin();
    void ForceLose(std::string info);
    void ForceDraw();
    /// Takes a loss back, for bought time.
    void Reopen();

    bool HasEnded() const { return hasEnded; }
    bool IsDisconnectingPvP() const { return isDisconnectingPvP; }

private:
    bool CanEnd() const;
    bool Rig(int playerGoals, int aiGoals, int target);
    void Announce(bool isWin);
    void Celebrate(Ref<PlayerBase> winner, Ref<PlayerBase> loser);

    void OnCurrentTutorialCompleted();
    void OnCurrentTutorialLost(bool isDebugLose);
    void EndDrill(bool isCompleted);
    Routine LoadNextTutorial();
    void EndSeries();

    void EndChallenge();
    void ProceedWithSpecialLevelLostFlow();

    void EndContest();
    void Win();
    void Lose();
    void Draw();

    void ShowLoss();
    bool canShowSkipLevel();
    void UpdatePlayerDataAfterWin(bool levelSkipped);
    void PayCareerWin();
    RewardList EventRewards() const;
    IPlayfabDataProvider& Provider() const;
    StrivixPlayerData& Save() const;

    GameController& game;
    Routine nextDrill;
    bool hasEnded = false;
    bool isDisconnectingPvP = false;
    std::string _exitReason;  ///< Why it was ended early.
};

}  // namespace strivix
