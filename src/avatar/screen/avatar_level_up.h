#pragma once

#include "app/common.h"

namespace strivix {

/// Celebrates an upgrade, and removes itself at a tap.
class AvatarLevelUP : public Component {
public:
    void Show(const Picture& sprite, int level, const std::string& continueText, const std::string& levelCaption,
              Action callback);

    void Describe(Description& description) override;

private:
    Ref<Image> icon;
    Ref<Label> levelText;
    Ref<Label> lolcalisationLevelText;
    Ref<Label> tapToContinueText;
    Ref<Button> continueButton;
    Ref<Object> rotationBg;
};

}  // namespace strivix
