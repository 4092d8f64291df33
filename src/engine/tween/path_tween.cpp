/*
 * Carries a value along a path that is laid out when the tween begins. MakePathTween wraps a
 * planner in a PathState and adds it to the TweenSystem; Begin calls the planner, and Show passes
 * the eased fraction to the path it returned. Property builds such a planner from a getter and a
 * setter, and Value does so from a fixed start.
 */
#include "engine/tween/path_tween.h"

#include "engine/tween/tween_system.h"

namespace engine {
namespace {

class PathState final : public TweenState {
public:
    PathState(Owner subject, float seconds, TweenPathPlanner plan)
        : TweenState(subject.GetLifetime(), seconds), plan_(std::move(plan)) {
        target = subject.GetLifetime();
    }

    // Drops the functions along with all they have captured. A setter that holds this tween's own
    // handle would otherwise keep both alive.
    void Release() override {
        TweenState::Release();
        plan_ = nullptr;
        path_ = {};
    }

private:
    void Begin() override {
        path_ = plan_(relative);
        // Until now the duration of a speed-based tween has held its speed: a distance of 10 at 5
        // becomes 2 seconds. With no distance to cover it becomes 0.
        if (speedBased && duration_ > 0) duration_ = path_.distance > 0 ? path_.distance / duration_ : 0;
    }

    void Show(double progress, Notify) override {
        // Incremental loops carry on from where the last one ended: with Lap() at 2 and an eased
        // 0.25, a path from 0 to 10 shows 22.5.
        path_.apply(Eased(progress) + static_cast<float>(loop == Loop::Incremental ? Lap() : 0));
    }

    TweenPathPlanner plan_;
    TweenPath path_;
};

float Magnitude(Color color) {
    return glm::length(Vec4(color.r, color.g, color.b, color.a));
}

float Magnitude(const auto& value) {
    return glm::length(value);
}

}  // namespace

Tween MakePathTween(Owner subject, float seconds, TweenPathPlanner plan) {
    return Tween(TweenSystem::Add(std::make_shared<PathState>(subject, seconds, std::move(plan))));
}

namespace Tweens {

Tween Delay(float seconds, Action action) {
    // An empty action has no owner to ask, so a bare delay is tied to no lifetime.
    const Lifetime subject = action ? action.GetOwner().GetLifetime() : Lifetime::Forever();
    return Tween(TweenSystem::Add(std::make_shared<TweenState>(subject, seconds))).OnComplete(std::move(action));
}

template <class T>
Tween Property(Owner target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    return MakePathTween(target, seconds, [get = std::move(get), set = std::move(set), to](bool relative) {
        // Read when the tween begins, not when it is made. From 3, a relative 5 ends at 8.
        const T from = get();
        const T end = relative ? from + to : to;
        // The sum would miss the end value by a rounding error, and callers compare with it.
        const auto apply = [=](float fraction) { set(fraction == 1 ? end : from + (end - from) * fraction); };
        return TweenPath{Magnitude(end - from), apply};
    });
}

// The template's body is in this file, so a further value type needs a line here before other
// files can link to it.
template Tween Property(Owner, std::function<float()>, std::function<void(float)>, float, float);
template Tween Property(Owner, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Property(Owner, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Property(Owner, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Value(float from, float to, float seconds, Callback<float> apply) {
    // Taken before `apply` is moved from, as the order in which arguments are evaluated is not
    // fixed.
    const Owner owner = apply.GetOwner();
    return Property<float>(owner, [from] { return from; }, std::move(apply), to, seconds);
}

}  // namespace Tweens
}  // namespace engine
