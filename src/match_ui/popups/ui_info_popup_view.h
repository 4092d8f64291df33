#pragma once

#include "app/common.h"

namespace strivix {

/// Writes the name that a display info begins with. Either may be absent.
void ShowPlayerName(Ref<Label> label, std::string_view displayInfo);

/// The content of a popup that closes by itself. A template may lack any of its parts.
class UiInfoPopupView final : public Component {
public:
    void SetIcon(const Picture& icon);
    void SetDescriptionText(const std::string& aDesc, const std::string& score, const std::string& timer);
    void SetIcon_DescriptionText(const Picture& aIcon, const std::string& aDesc, const std::string& score);
    void SetNetworkNames(std::string_view playerDisplayInfo, std::string_view rivalDisplayInfo);

    void Describe(Description& description) override;

private:
    Ref<Image> _iconImage;
    Ref<Label> _descriptionText, _score, _timer, _playerName, _rivalName;
};

}  // namespace strivix
