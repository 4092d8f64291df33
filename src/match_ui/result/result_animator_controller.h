#pragma once

#include "app/common.h"

namespace strivix {

class GameController;
class NetworkGameController;
class PlayersShadowsInstancer;
class TeamIndicators;

/// Lines the user's team up before a camera of its own, to cheer or to sulk. Nothing restores the pitch afterwards.
class ResultAnimatorController final : public Component {
public:
    static inline Ref<ResultAnimatorController> Instance;

    /// `callback` runs when the animation is over, or at once if it cannot be staged.
    void Init(bool matchResult, Action callback);

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    // Each returns whether the scene has such a match.
    bool Cast(Ref<GameController> gameController);
    bool Cast(Ref<NetworkGameController> networkGameController);
    bool CanStartAnimation() const;
    Routine Animate(bool won, Action onAnimationEnd);
    void ClearTheScreen();
    void Stage();
    void StrikePoses(bool won);
    Routine WaitOrSkip(float seconds);

    bool _isOnline = false;
    std::string _winAnimationTrigger, _looseAnimationTrigger;
    std::vector<Ref<Object>> _finalPositions;  ///< The first is the captain's.
    Ref<Camera> _camera;
    std::vector<Ref<ParticleEmitter>> _winParticles, _looseParticles;
    float _particlesDelay = 0;  ///< Seconds, below 1.
    float _midFadeTime = 0.3f;
    std::vector<Ref<Object>> _decoration;
    std::vector<Ref<Object>> _winDecoration;  ///< Shown as well for a win, and hidden for a loss or a draw.
    // These may be absent.
    Ref<TeamIndicators> _teamIndicators;
    Ref<Object> _arrowAndSprintBar;
    Ref<PlayersShadowsInstancer> _playersShadowsInstancer;
    Ref<Button> _skipButton;

    std::vector<Ref<Animator>> _playerTeam;
    std::vector<Ref<Object>> bystanders;  ///< The ball and the other side.
    float remainingTime = 0;
    bool celebrating = false;  ///< The result being staged is a win.
};

}  // namespace strivix
