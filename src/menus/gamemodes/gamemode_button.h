#pragma once

#include "app/common.h"

namespace strivix {

/// The card of one way to play. Each of its parts is optional.
class GamemodeButton : public Component {
public:
    /// Replaces the one before.
    void SetCallback(Action action);
    void RemoveCallback() { SetCallback({}); }

    void EnableButton(bool highlight);
    /// The button's locked look dims the whole card.
    void DisableButton();
    /// For the rest of the scene's life.
    void HighlightButton();

    void Describe(Description& description) override;

private:
    void SetOpen(bool open);

    Ref<Button> _button;
    Ref<Object> _particleSystem;
    Ref<Object> _buttonPointer;
    Ref<Object> _lockImage;
};

}  // namespace strivix
