/*
 * Follows the pointer in late updates and recolours the characters of the link beneath it, keeping
 * their former colours to put back. A link opens only if press and release fall on the same one,
 * and from then on it has the colours of a used link. Each change of the hovered link goes through
 * Hover, which keeps the index and the saved colours in step.
 */
#include "app/ui/widgets/text_hyperlinks.h"

#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/label.h"
#include "platform/links.h"
#include "platform/services.h"

namespace strivix {

ENGINE_COMPONENT(TextHyperlinks);

void TextHyperlinks::Describe(Description& description) {
    ENGINE_FIELDS(description, hoveredColor, pressedColor, usedColor, usedHoveredColor, usedPressedColor);
}

void TextHyperlinks::OnCreate() {
    textLabel = Self()->Get<Label>();
}

std::optional<int> TextHyperlinks::GetLinkIndex() const {
    return textLabel->LinkIndexAt(Input::Get().PointerPosition());
}

void TextHyperlinks::OnLateUpdate() {
    if (const std::optional<int> link = GetLinkIndex(); link != hoveredLinkIndex) Hover(link);
}

void TextHyperlinks::OnPointerDown(const PointerEvent& pointer) {
    pressedLinkIndex = textLabel->LinkIndexAt(pointer.position);
    Hover(pressedLinkIndex);
}

void TextHyperlinks::OnPointerUp(const PointerEvent& pointer) {
    // Any release ends the press, even one off the link. It is cleared before the call of Hover
    // below, which would otherwise choose a pressed colour.
    const std::optional<int> link = std::exchange(pressedLinkIndex, std::nullopt);
    if (!link || link != textLabel->LinkIndexAt(pointer.position)) return;
    usedLinks.insert(*link);
    Hover(link);
    // This has to follow Hover, which overwrites the saved colours with those it reads. Filled
    // now, they turn the link to the used colour once the pointer leaves.
    std::ranges::fill(startColors, usedColor);
    platform::Get().links.Open(textLabel->Links()[*link].id);
}

void TextHyperlinks::Hover(std::optional<int> link) {
    // Restored before new colours are saved, so that a second call for the same link, as on a
    // press, saves its resting colours and not the hover ones.
    if (hoveredLinkIndex) ResetLinkColor(*hoveredLinkIndex, startColors);
    hoveredLinkIndex = link;
    if (link) startColors = SetLinkColor(*link, HoverColor(*link));
}

Color TextHyperlinks::HoverColor(int link) const {
    // While nothing is pressed the optional is empty, and so equals no link.
    const bool pressed = link == pressedLinkIndex;
    if (usedLinks.contains(link)) return pressed ? usedPressedColor : usedHoveredColor;
    return pressed ? pressedColor : hoveredColor;
}

std::vector<Color> TextHyperlinks::SetLinkColor(int linkIndex, Color color) {
    const TextLink link = textLabel->Links()[linkIndex];
    std::vector<Color> previous;
    for (int i = link.firstCharacter; i < link.firstCharacter + link.length; ++i) {
        previous.push_back(textLabel->CharacterColor(i));
        textLabel->SetCharacterColor(i, color);
    }
    return previous;
}

void TextHyperlinks::ResetLinkColor(int linkIndex, const std::vector<Color>& colors) {
    if (linkIndex >= std::ssize(textLabel->Links())) return;  // The text has changed since.
    const TextLink link = textLabel->Links()[linkIndex];
    // The text may have changed since the colours were saved: five colours on a link that now has
    // three characters restore three.
    for (int i = 0; i < std::min<int>(link.length, colors.size()); ++i) {
        textLabel->SetCharacterColor(link.firstCharacter + i, colors[i]);
    }
}

}  // namespace strivix
