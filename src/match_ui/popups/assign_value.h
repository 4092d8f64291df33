#pragma once

#include "app/common.h"

namespace strivix {

/// The content of a result popup: the score, and after a loss the ways on. A template may lack all but the scores.
class AssignValue final : public Component {
public:
    /// What its buttons do. A button without an action is hidden.
    struct Choices {
        Action replay, quit;
        Callback<int> grantExtraTime;  ///< Seconds, which have been paid for.
        Action showInsufficientTokenPopup;
    };

    void SetScore(int playerGoals, int aiGoals, const std::string& tapToContinueText, const std::string& popuptext,
                  Choices waysOn);
    void SetSEDeatils(const std::string& ticketText, const std::string& ticketCountText);
    void CheckHideSeContainer();
    void SetNetworkNames(std::string_view playerDisplayInfo, std::string_view rivalDisplayInfo);

    void Describe(Description& description) override;

private:
    void InitializeExtraTimeData();
    void GetExtraTimeByAd(int seconds);
    void GetExtraTimeByGems(int gemsToPay, int seconds);
    void Grant(int seconds);

    Ref<Label> playerScore, aiScore, _playerName, _rivalName, _tapToContinueText, _popuptext;
    Ref<Button> ReplayButton, QuitButton;
    Ref<Object> _seContainer;  ///< An event's tickets.
    Ref<Label> _seTicketText, _seTicketCountText;
    Ref<Object> _extraTimeButtons, _extraTimeButtonsCurrency;
    Ref<Button> _extraTimeWithAdsButton, _extraTimeWithGemsButton;
    Ref<Label> _extraTimeWithAdsText, _extraTimeWithGemsText, _extraTimeWithGemsCostText;

    Choices choices;
};

}  // namespace strivix
