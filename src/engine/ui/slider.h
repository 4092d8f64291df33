#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/control.h"

namespace engine {

class Image;
class Widget;

/// A value between two limits, from left to right. Disabled, it is a meter that only the game moves.
class Slider : public Control, public DragListener {
public:
    /// On a real change only, whether a finger or the game made it.
    SceneEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueQuietly(float value);
    /// 0..1.
    float NormalizedValue() const;
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    /// A tenth of its range, or one for whole numbers, towards the side of the move.
    void OnMove(Vec2 direction) override;
    void Describe(Description& description) override;

protected:
    void OnCreate() override;

private:
    void Show();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Ref<Image> fill_;     ///< Its fill amount follows the value.
    Ref<Widget> handle_;  ///< It travels across its parent.
};

}  // namespace engine
