#pragma once

#include "engine/scene/component.h"
#include "engine/scene/content_key.h"

namespace engine {

class DrawList;

/// A component that cameras see, while it is live and on one of their layers.
class Drawable : public Component {
public:
    /// Adds what it looks like now. It is called once for each camera, or never, so it changes nothing.
    virtual void AddTo(DrawList& list) const = 0;

    /// Among see-through things, the lower order is drawn first; equal orders go from far to near.
    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }

    void Describe(Description& description) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int order_ = 0;
};

/// Something drawn from a picture, unlit and see-through.
class PictureDrawable : public Drawable {
public:
    /// Without a picture it is plain colour.
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture) { picture_ = std::move(picture); }
    /// Multiplies all its other colours.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    /// 0 covers what lies behind, 1 adds light to it.
    float Glow() const { return glow_; }

    void Describe(Description& description) override;

protected:
    /// Call before adding quads or ribbons.
    void BeginSprites(DrawList& list) const;

private:
    Picture picture_;
    Color color_;
    float glow_ = 0;
    bool onTop_ = false;
};

/// Something that changes with time after everything else has moved, whether or not it is drawn.
class Effect : public PictureDrawable {
public:
    void Describe(Description& description) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EffectClock;

    virtual void Advance(float seconds) = 0;

    bool unscaledTime_ = false;
};

}  // namespace engine
