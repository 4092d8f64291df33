#pragma once

#include <set>

#include "app/common.h"
#include "engine/ui/pointer.h"

namespace strivix {

/// Opens the links of the label on its object, whose ids are addresses, and colours the one under the pointer.
class TextHyperlinks : public Component, public PointerListener {
public:
    /// Of the link under the pointer.
    std::optional<int> GetLinkIndex() const;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Hover(std::optional<int> link);
    Color HoverColor(int link) const;
    /// Returns the colours that the link's characters had.
    std::vector<Color> SetLinkColor(int linkIndex, Color color);
    void ResetLinkColor(int linkIndex, const std::vector<Color>& colors);

    Color hoveredColor{0, 89 / 255.0f, 1};
    Color pressedColor{0, 0, 183 / 255.0f};
    Color usedColor{1, 0, 1};
    Color usedHoveredColor{253 / 255.0f, 94 / 255.0f, 253 / 255.0f};
    Color usedPressedColor{207 / 255.0f, 0, 207 / 255.0f};

    Ref<Label> textLabel;
    std::vector<Color> startColors;  ///< What the hovered link returns to.
    std::set<int> usedLinks;
    std::optional<int> hoveredLinkIndex;
    std::optional<int> pressedLinkIndex;
};

}  // namespace strivix
