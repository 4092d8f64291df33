#pragma once

#include "app/common.h"
#include "app/records/stars.h"

namespace strivix {

class IControllerManager;

/// The speed, dash and shoot bars of a star, or of the avatar's outfit.
class StarPerformanceImpactUI : public Component {
public:
    static constexpr int kFullBar = 10000;

    /// The first stat of that kind, in hundredths; 0 if there is none.
    static int GetAmount(const std::vector<PowerStats>& stats, Perfromance performance);

    void Init(const std::vector<PowerStats>& powerStats, Perfromance specialPerformance);
    /// Shows what the four worn items give together.
    void InitForAvatar(const IControllerManager& hub);

    void Describe(Description& description) override;

private:
    struct PerformanceUI {
        Ref<Label> currentText;
        Ref<Image> currentSlider;
        Ref<Image> iconBG;
        ENGINE_RECORD(currentText, currentSlider, iconBG)
    };

    void SetCurrentValue(Perfromance performance, int value, bool isSpecial);

    PerformanceUI run, dash, shoot;
    Picture normalPowerBG;  ///< May be empty.
    Picture specialPowerBG;
};

}  // namespace strivix
