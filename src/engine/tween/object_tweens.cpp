/*
 * Builds the tweens that move, turn, scale, shake and punch an object. Each names a part of the
 * pose by its getter and setter, and hands MakePathTween a plan that reads the starting pose when
 * the tween begins. Plain changes go through Property, and turns by angles interpolate the angles
 * themselves. Shakes and punches lay out a list of offsets when they are called, then swing the
 * part through them and back to rest.
 */
#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/path_tween.h"

namespace engine::Tweens {
namespace {

// With two swings there are three offsets, of which the middle one is free to move. With one, both
// would be zero and nothing would show.
constexpr int kFewestSwings = 2;

/// One part of an object's pose.
template <class T>
struct PosePart {
    // Pointers to members let one function serve world and local, position and scale alike.
    T (Object::*get)() const;
    void (Object::*set)(T);

    T Get(Ref<Object> object) const { return ((*object).*get)(); }
    void Set(Ref<Object> object, T value) const { ((*object).*set)(value); }
};

constexpr PosePart<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr PosePart<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr PosePart<Vec3> kLocalScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr PosePart<Quat> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr PosePart<Quat> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

Tween Change(Ref<Object> object, PosePart<Vec3> part, Vec3 to, float seconds) {
    return Property<Vec3>(
        object, [=] { return part.Get(object); }, [=](Vec3 value) { part.Set(object, value); }, to, seconds);
}

Tween ChangeAxis(Ref<Object> object, PosePart<Vec3> part, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // The whole vector is read afresh at each update, so tweens on different axes of one
        // object can run together without undoing each other.
        Vec3 whole = part.Get(object);
        whole[axis] = value;
        part.Set(object, whole);
    };
    return Property<float>(object, [=] { return part.Get(object)[axis]; }, set, to, seconds);
}

// The angles to travel on each axis. Beyond360 takes the plain difference, so from 10 to 370 is a
// full turn of 360; the other turns leave it to DeltaAngle.
Vec3 AnglesBetween(Vec3 from, Vec3 to, Turn turn) {
    if (turn == Turn::Beyond360) return to - from;
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

Tween ChangeAngles(Ref<Object> object, PosePart<Quat> part, Vec3 degrees, float seconds, Turn turn) {
    return MakePathTween(object, seconds, [=](bool relative) {
        const bool ownAxes = turn == Turn::LocalAdd;
        // LocalAdd turns from the starting pose about its own axes: the pose is the base and the
        // angles grow from zero. Otherwise the angles run from the starting Euler angles, and
        // there is no base to multiply by.
        const Quat base = ownAxes ? part.Get(object) : kNoRotation;
        const Vec3 from = ownAxes ? Vec3(0) : ToEuler(part.Get(object));
        const Vec3 change = ownAxes || relative ? degrees : AnglesBetween(from, degrees, turn);
        const auto apply = [=](float fraction) { part.Set(object, base * FromEuler(from + change * fraction)); };
        // The distance is in degrees, so a speed-based turn by (90, 0, 0) at 45 takes 2 seconds.
        return TweenPath{glm::length(change), apply};
    });
}

/// Offsets to swing through, from none to none; `swing` gives each from its number and the share of the time left.
std::vector<Vec3> PlanSwings(float seconds, int vibrato, const std::function<Vec3(int index, float left)>& swing) {
    // `vibrato` is swings per second: 10 over 0.5 s makes 5 swings and 6 offsets.
    const int count = std::max(FloorToInt(static_cast<float>(vibrato) * seconds), kFewestSwings);
    std::vector<Vec3> offsets(count + 1, Vec3(0));
    // The first and last offsets stay zero, so that the part starts and ends at rest. With 5
    // swings, the four between them get shares of 1, 0.8, 0.6 and 0.4.
    for (int i = 0; i + 1 < count; ++i)
        offsets[i + 1] = swing(i, 1 - static_cast<float>(i) / static_cast<float>(count));
    return offsets;
}

// The random numbers are drawn here, when the tween is made, so its loops repeat the same shake.
// They come from the cosmetic source and leave the game's own sequence of numbers untouched.
std::vector<Vec3> PlanShake(float seconds, const Shake& shake) {
    RandomSource& random = CosmeticRandom();
    float roll = random.Range(0.0f, 360.0f);
    return PlanSwings(seconds, shake.vibrato, [&](int, float left) {
        // Half a turn sends each swing to the side opposite the last. A randomness of 0 gives a
        // shake to and fro along one line.
        roll += 180 + random.Range(-shake.randomness, shake.randomness);
        const float yaw = random.Range(-shake.randomness, shake.randomness);
        const Vec3 direction = AngleAxis(yaw, kUp) * AngleAxis(roll, kForward) * kRight;
        return direction * shake.strength * (shake.fadeOut ? left : 1);
    });
}

// Needs at least two offsets. With 6 of them, fraction 0.5 is place 2.5, halfway from offsets[2]
// to offsets[3]. The sine ease slows the part as it reaches each offset.
Vec3 OffsetAt(const std::vector<Vec3>& offsets, float fraction) {
    const float place = Clamp01(fraction) * static_cast<float>(offsets.size() - 1);
    // At fraction 1 the place is the last offset, which has no next one; the limit keeps to the
    // last pair, whose end is that offset.
    const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
    return Lerp(offsets[index], offsets[index + 1], Evaluate(Ease::InOutSine, place - static_cast<float>(index)));
}

Vec3 Displaced(Vec3 rest, Vec3 offset) {
    return rest + offset;
}

// Multiplying on the right turns about the axes of the resting pose.
Quat Displaced(Quat rest, Vec3 degrees) {
    return rest * FromEuler(degrees);
}

template <class T>
Tween Swing(Ref<Object> object, PosePart<T> part, float seconds, const std::vector<Vec3>& offsets) {
    const auto plan = [=](bool) {
        // Each update sets the part from this resting value rather than adding to the current one,
        // so offsets do not pile up, and other changes to the part during the swing are
        // overwritten.
        const T rest = part.Get(object);
        return TweenPath{0, [=](float fraction) { part.Set(object, Displaced(rest, OffsetAt(offsets, fraction))); }};
    };
    // Linear, so that each swing gets an equal share of the time; OffsetAt does the easing within
    // a swing.
    return MakePathTween(object, seconds, plan).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Ref<Object> object, Vec3 to, float seconds) {
    return Change(object, kPosition, to, seconds);
}

Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds) {
    return Change(object, kLocalPosition, to, seconds);
}

Tween MoveAxis(Ref<Object> object, int axis, float to, float seconds) {
    return ChangeAxis(object, kPosition, axis, to, seconds);
}

Tween MoveLocalAxis(Ref<Object> object, int axis, float to, float seconds) {
    return ChangeAxis(object, kLocalPosition, axis, to, seconds);
}

Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn) {
    return ChangeAngles(object, kRotation, degrees, seconds, turn);
}

Tween Rotate(Ref<Object> object, Quat to, float seconds) {
    return MakePathTween(object, seconds, [=](bool relative) {
        const Quat from = object->Rotation();
        // A relative turn is made about the object's own axes at the start.
        const Quat end = relative ? from * to : to;
        const auto apply = [=](float fraction) {
            // Slerp takes the shorter way round, so a turn of more than 180 degrees needs the
            // version that takes angles.
            object->SetRotation(glm::normalize(glm::slerp(from, end, fraction)));
        };
        return TweenPath{Angle(from, end), apply};
    });
}

Tween RotateLocal(Ref<Object> object, Vec3 degrees, float seconds, Turn turn) {
    return ChangeAngles(object, kLocalRotation, degrees, seconds, turn);
}

Tween Scale(Ref<Object> object, Vec3 to, float seconds) {
    return Change(object, kLocalScale, to, seconds);
}

Tween Scale(Ref<Object> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween ShakePosition(Ref<Object> object, float seconds, Shake shake) {
    return Swing(object, kLocalPosition, seconds, PlanShake(seconds, shake));
}

Tween ShakeRotation(Ref<Object> object, float seconds, Shake shake) {
    return Swing(object, kLocalRotation, seconds, PlanShake(seconds, shake));
}

Tween PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato) {
    // Even swings go with the punch and odd ones against it: a punch of 0.2 over 5 swings gives
    // +0.2, -0.16, +0.12, -0.08 and then 0.
    const auto swing = [punch](int index, float left) { return punch * (index % 2 == 0 ? left : -left); };
    return Swing(object, kLocalScale, seconds, PlanSwings(seconds, vibrato, swing));
}

}  // namespace engine::Tweens
