#pragma once

#include "app/common.h"

// Both style the label on their object. The label gives each effect's size; an underlay is its shadow.
namespace strivix {

/// Colours the outline and the underlay when it starts.
class TextColor : public Component {
public:
    void SetColors();
    void Describe(Description& description) override;

private:
    void OnStart() override { SetColors(); }

    Color outlineColor;
    Color underlayColor;
};

/// Switches outline, underlay and glow on or off, and recolours the outline as a button's state changes.
class TextScript : public Component {
public:
    void CheckOutLine();
    void CheckUnderlay();
    void CheckGlow();
    void ChangeBorderColor(Color color);
    void SetIdleTextColor() { ApplyOutline(idleTextColor); }
    void SetSelectedTextColor() { ApplyOutline(selectedTextColor); }

    void Describe(Description& description) override;

private:
    void OnStart() override;
    /// No width while the outline is switched off.
    void ApplyOutline(Color color);

    bool isOutline = false;
    Color outlineColor = kClear;
    bool isUnderlay = false;
    Color underlayColor = kClear;
    bool hasGlow = false;
    Color glowColor = kClear;
    // A dark orange and a strong blue, picked as parts of 255: taken as they stand on our scale of 0 to 1, the numbers
    // would give a glaring yellow and cyan.
    Color idleTextColor{130 / 255.0f, 30 / 255.0f, 0};
    Color selectedTextColor{0, 46 / 255.0f, 1};
};

}  // namespace strivix
