#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
struct StarPlayerData;

/// A star's full picture, on a podium in the colour of its rarity (template "market/figure").
class StarFigure : public Component {
public:
    void Show(const IControllerManager& hub, const StarPlayerData& star);
    void SetGreyed(bool greyed);

    void Describe(Description& description) override;

private:
    Ref<Image> playerImage;
    Ref<Image> baseImg;
    std::string normalBaseKey, rareBaseKey, epicBaseKey, legendBaseKey;
};

}  // namespace strivix
