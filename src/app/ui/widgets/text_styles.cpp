#include "app/ui/widgets/text_styles.h"

#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/label.h"

namespace strivix {
namespace {

TextEffect Recoloured(TextEffect effect, Color color) {
    effect.color = color;
    return effect;
}

/// An effect that is switched on must show, so a colour without any alpha counts as opaque.
Color Visible(Color color) {
    return color.a == 0 ? color.WithAlpha(1) : color;
}

}  // namespace

ENGINE_COMPONENT(TextColor);

void TextColor::Describe(Description& description) {
    ENGINE_FIELDS(description, outlineColor, underlayColor);
}

void TextColor::SetColors() {
    const Ref<Label> text = Self()->Get<Label>();
    text->SetOutlineColor(outlineColor);
    text->SetShadow(Recoloured(text->Shadow(), underlayColor));
}

ENGINE_COMPONENT(TextScript);

void TextScript::Describe(Description& description) {
    ENGINE_FIELDS(description, isOutline, outlineColor, isUnderlay, underlayColor, hasGlow, glowColor, idleTextColor,
                  selectedTextColor);
    ENGINE_METHOD(description, SetIdleTextColor);
    ENGINE_METHOD(description, SetSelectedTextColor);
}

void TextScript::OnStart() {
    CheckOutLine();
    CheckUnderlay();
    CheckGlow();
}

// A colour that is made visible stays so in its field.
void TextScript::CheckOutLine() {
    if (isOutline) outlineColor = Visible(outlineColor);
    ApplyOutline(outlineColor);
}

void TextScript::CheckUnderlay() {
    const Ref<Label> text = Self()->Get<Label>();
    if (isUnderlay) underlayColor = Visible(underlayColor);
    text->SetShadow(Recoloured(text->Shadow(), isUnderlay ? underlayColor : kClear));
}

void TextScript::CheckGlow() {
    const Ref<Label> text = Self()->Get<Label>();
    if (hasGlow) glowColor = Visible(glowColor);
    text->SetGlow(Recoloured(text->Glow(), hasGlow ? glowColor : kClear));
}

void TextScript::ChangeBorderColor(Color color) {
    LogInfo("color RGBA({}, {}, {}, {})", color.r, color.g, color.b, color.a);
    ApplyOutline(color);
}

/// Switched off, the outline keeps its colour for when it is switched on again.
void TextScript::ApplyOutline(Color color) {
    const Ref<Label> text = Self()->Get<Label>();
    TextEffect outline = text->Outline();
    if (isOutline) {
        outline.color = color;
    } else {
        outline.width = 0;
    }
    text->SetOutline(outline);
}

}  // namespace strivix
