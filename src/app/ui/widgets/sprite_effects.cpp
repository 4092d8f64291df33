/*
 * Animates sprites by tweens and places one beside a reference. The fade is a chain in which each
 * finished tween calls Fade again, and Fade picks its direction from the alpha it finds; the size
 * pulse is a single tween that loops. The placement happens once per call, so it must be repeated
 * when the reference has moved.
 */
#include "app/ui/widgets/sprite_effects.h"

#include "app/utilities/x_debug.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace strivix {
namespace {

constexpr float kFaintAlpha = 0.1f;

}  // namespace

ENGINE_COMPONENT(SpriteFadePulse);

void SpriteFadePulse::Describe(Description& description) {
    ENGINE_FIELDS(description, spriteRenderer, fadeDuration);
}

void SpriteFadePulse::OnStart() {
    if (!spriteRenderer) {
        XDebug::LogWarning("<color=yellow>Sprite reference has not been assigned, getting component</color>",
                           Mask::Game);
        spriteRenderer = Self()->Get<SpriteRenderer>();
    }
    // Fade uses the renderer without a test, so it is not started when neither the field nor the
    // object supplies one.
    if (spriteRenderer) Fade();
}

void SpriteFadePulse::Fade() {
    const float alpha = spriteRenderer->GetColor().a;
    // Only an alpha of exactly 1 fades out, to 0.1; any other rises to 1 first. A sprite that
    // starts at 0.5 therefore brightens once and then alternates.
    Tweens::Value(alpha, alpha == 1 ? kFaintAlpha : 1, fadeDuration, {spriteRenderer, &SpriteRenderer::SetAlpha})
        .OnComplete({this, &SpriteFadePulse::Fade});
}

ENGINE_COMPONENT(SpriteSizePulse);

void SpriteSizePulse::Describe(Description& description) {
    ENGINE_FIELDS(description, size, duration);
}

void SpriteSizePulse::Resize() {
    spriteTransform = Self();
    Tweens::Scale(spriteTransform, size, duration).SetLoops(Tween::kForever, Loop::Yoyo);
}

ENGINE_COMPONENT(SpritePositionByReferenceTransform);

void SpritePositionByReferenceTransform::Describe(Description& description) {
    ENGINE_FIELDS(description, offset, referenceTransform);
}

void SpritePositionByReferenceTransform::RepositionSprite() {
    // The ratio is 1920 / 1080, about 1.78, so an offset of 90 puts the object 160 units from the
    // reference. It applies to all three axes.
    Self()->SetLocalPosition(referenceTransform->LocalPosition() + offset * screenRatio);
}

ENGINE_COMPONENT(FadeInAnimation);

}  // namespace strivix
