#pragma once

#include "app/common.h"
#include "engine/core/date_time.h"

namespace strivix {

class ImageLocalization;

/// The season's name, picture and time left. A tap opens its details.
class PVPSeasonBanner final : public Component {
public:
    void UpdateData();
    /// In the coarsest units that say something.
    static std::string TimeLeftText(TimeSpan left);

    void Describe(Description& description) override;

private:
    void OnStart() override;
    void OnEnable() override;

    Routine ShowTimeLeft(DateTime start, DateTime end);

    Ref<Label> SeasonNameTx, SeasonTimeLeftTx;
    Ref<Button> openSeasonInfoBt;
    Ref<ImageLocalization> bannerImage;
};

}  // namespace strivix
