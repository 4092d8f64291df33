#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
class PlayerDetails;
class StarFigure;
struct StarPlayerData;

/// Presents a star who has joined the club, until its OK.
class PlayerAcquired : public Component {
public:
    static inline Event<> OkPressed;

    void Init(IControllerManager* controllerManager, const StarPlayerData& starData);

    void Describe(Description& description) override;

private:
    void OnOkPressed();

    Ref<PlayerDetails> playerDetails;
    Ref<StarFigure> figure;
    Ref<Button> okButton;
};

}  // namespace strivix
