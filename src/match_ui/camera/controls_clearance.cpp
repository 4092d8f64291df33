#include "match_ui/camera/controls_clearance.h"

#include "app/utilities/scene_helpers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widget.h"
#include "match/data/player_data.h"
#include "match_ui/camera/camera_follow.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

/// Roughly the space that a character's body takes, in metres about its feet.
constexpr float kBodyHalfWidth = 0.4f, kBodyHeight = 1.7f;
constexpr float kPixel = 1;
/// Faster than any run or dash, in metres a second: a character that went further in a frame was put there.
constexpr float kFastestRun = 30;

/// Points round a disc's rim at which its box on screen is measured.
constexpr int kRimPoints = 16;

/// How far the boxes must go together along `way` (of length 1) to be off every control, or none within `reach` pixels.
std::optional<float> DistanceOff(const std::vector<Rect>& boxes, const std::vector<Rect>& controls, Vec2 way,
                                 float reach) {
    float distance = 0;
    for (bool moved = true; moved && distance <= reach;) {
        moved = false;
        for (const Rect& box : boxes) {
            const Rect there{box.min + way * distance, box.max + way * distance};
            const auto on = std::ranges::find_if(
                controls, [&](const Rect& control) { return !there.Intersection(control).Empty(); });
            if (on == controls.end()) continue;
            const Rect& control = *on;
            // Past the control's far side along the way, whichever axes the way takes.
            float across = std::numeric_limits<float>::max();
            if (way.x < 0) across = std::min(across, (there.max.x - control.min.x) / -way.x);
            if (way.x > 0) across = std::min(across, (control.max.x - there.min.x) / way.x);
            if (way.y > 0) across = std::min(across, (control.max.y - there.min.y) / way.y);
            distance += across + kPixel;  // A pixel beyond, so that rounding cannot hold it on the edge.
            moved = true;
            break;
        }
    }
    return distance <= reach ? std::optional(distance) : std::nullopt;
}

bool AllClear(const std::vector<Rect>& boxes, const std::vector<Rect>& controls) {
    return std::ranges::all_of(boxes, [&](const Rect& box) {
        return std::ranges::all_of(controls, [&](const Rect& control) { return box.Intersection(control).Empty(); });
    });
}

}  // namespace

std::optional<Rect> BodyOnScreen(const ScreenProjection& seen, Vec3 feet, Vec3 away) {
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const float x : {-kBodyHalfWidth, kBodyHalfWidth}) {
        for (const float y : {0.0f, kBodyHeight}) {
            for (const float z : {-kBodyHalfWidth, kBodyHalfWidth}) {
                const Vec3 corner = seen(feet + Vec3(x, y, z) - away);
                if (corner.z <= 0) return std::nullopt;
                box.min = glm::min(box.min, Vec2(corner));
                box.max = glm::max(box.max, Vec2(corner));
            }
        }
    }
    return box;
}

std::optional<Rect> DiscOnScreen(const ScreenProjection& seen, Vec3 centre, float radius, Vec3 away) {
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int point = 0; point < kRimPoints; ++point) {
        const float angle = glm::two_pi<float>() * static_cast<float>(point) / kRimPoints;
        const Vec3 rim = seen(centre + radius * Vec3(std::cos(angle), 0, std::sin(angle)) - away);
        if (rim.z <= 0) return std::nullopt;
        box.min = glm::min(box.min, Vec2(rim));
        box.max = glm::max(box.max, Vec2(rim));
    }
    return box;
}

ENGINE_COMPONENT(ClearOfControls);

void ClearOfControls::Describe(Description&) {}

void ClearOfControls::OnEnable() {
    LiveList<ClearOfControls>::Add(this);
}

void ClearOfControls::OnDisable() {
    LiveList<ClearOfControls>::Remove(this);
}

std::optional<std::pair<Vec3, float>> ClearOfControls::Disc() const {
    const Ref<SpriteRenderer> picture = Self()->Get<SpriteRenderer>();
    if (!picture) return std::nullopt;
    return std::pair(Self()->Position(), picture->Size().x / 2 * Self()->Scale().x);
}

ENGINE_COMPONENT(ControlsClearance);

void ControlsClearance::Describe(Description& description) {
    ENGINE_FIELDS(description, controls, margin, furthest, smoothing);
}

void ControlsClearance::OnCreate() {
    lens = Self()->Get<Camera>();
    follow = Self()->Parent()->Get<CameraFollow>();
    if (follow) follow->onFollowed.Add(this, &ControlsClearance::ClearAfterTheRig);
}

// What the lens sees depends on where the rig stands: while the rig follows, the lens clears only once the rig has
// moved for the frame, whichever of the two late updates comes first.
void ControlsClearance::OnLateUpdate() {
    if (!follow || !follow->IsLive()) Clear();
}

void ControlsClearance::ClearAfterTheRig() {
    if (IsLive()) Clear();
}

void ControlsClearance::Clear() {
    const Ref<Object> rig = Self()->Parent();
    const Ref<PlayerControllerV3> player = GeneralUtilities::getActivePlayer();
    const float ease = std::min(1.0f, Time::Delta() * smoothing);
    shownControls.clear();
    if (!player || !lens) {
        steered = {};
        shift = Lerp(shift, Vec3{}, ease);
        Self()->SetPosition(rig->Position() + shift);
        return;
    }
    // How it runs, from where it stood; a character just handed control, or put back on its spot, has not run.
    Vec3 velocity{};
    if (steered == player->Self() && Time::Delta() > 0) {
        velocity = (player->Position() - steeredWas) / Time::Delta();
        velocity.y = 0;
        if (glm::length(velocity) > kFastestRun) velocity = {};
        // A dash is over long before the ease arrives: look ahead no further than the character can run.
        if (const auto& tuning = player->m_PlayerData) {
            const float fastest =
                tuning->velocityWithoutBall * (player->IsBoosting() ? std::max(1.0f, tuning->boostSpeedMultiplier) : 1);
            if (glm::length(velocity) > fastest) velocity *= fastest / glm::length(velocity);
        }
    }
    steered = player->Self();
    steeredWas = player->Position();
    // The stick and the buttons stay where they are while the lens slides, and so does the lens until it is set: they
    // are found once a frame.
    for (const Ref<Widget>& control : controls) {
        if (control && IsOnScreen(control->Self())) shownControls.push_back(control->ScreenRect());
    }
    ControlRects(kPixel, touchedControls);
    const ScreenProjection seen = lens->Projector();

    const Vec3 wanted = ClearingShift(*player, velocity, seen);
    Vec3 eased = Lerp(shift, wanted, ease);
    // The ease trails a character that turns onto a control, or that control has just moved to: then the lens goes on
    // towards where it is wanted just as far as the body needs, and the ease carries on from there.
    if (UnderAControl(*player, eased, seen)) {
        constexpr int kSteps = 16;
        const Vec3 from = eased;
        for (int step = 1; step <= kSteps && UnderAControl(*player, eased, seen); ++step) {
            eased = Lerp(from, wanted, static_cast<float>(step) / kSteps);
        }
    }
    shift = eased;
    Self()->SetPosition(rig->Position() + shift);
}

void ControlsClearance::ControlRects(float gap, std::vector<Rect>& rects) const {
    // Beyond the screen's sides too: on a narrow screen a character can run out of a view that follows the ball.
    const Vec2 screen = World::Current().host.screenSize;
    constexpr float kFar = 1e6f;
    rects.assign({{Vec2(-kFar), Vec2(gap, kFar)}, {Vec2(screen.x - gap, -kFar), Vec2(kFar)}});
    for (const Rect& rect : shownControls) rects.push_back({rect.min - gap, rect.max + gap});
}

bool ControlsClearance::UnderAControl(const PlayerBase& player, Vec3 at, const ScreenProjection& seen) const {
    const std::optional<Rect> body = BodyOnScreen(seen, player.Position(), at - shift);
    if (!body) return false;
    return std::ranges::any_of(touchedControls, [&](const Rect& rect) { return !body->Intersection(rect).Empty(); });
}

Vec3 ControlsClearance::ClearingShift(const PlayerBase& player, Vec3 velocity, const ScreenProjection& seen) const {
    // The body as the rig sees it: the lens is `shift` away, so it sees there what the rig sees here. The ease takes
    // about a second over `smoothing` to get where it is sent, so it is sent where a running body is about to be.
    const std::optional<Rect> now = BodyOnScreen(seen, player.Position(), -shift);
    if (!now) return {};
    Rect box = *now;
    if (const std::optional<Rect> soon = BodyOnScreen(seen, player.Position() + velocity / smoothing, -shift)) {
        box = {glm::min(box.min, soon->min), glm::max(box.max, soon->max)};
    }
    const Vec2 feet = Vec2(seen(player.Position() + shift));
    std::vector<Rect> keptOff;
    ControlRects(margin * Canvas::ScaleFactor(), keptOff);
    // The place to run to goes with the body: a lens that clears the one may not push the other under a thumb.
    std::vector<Rect> boxes{box};
    for (const Ref<ClearOfControls>& place : LiveList<ClearOfControls>::All()) {
        if (const auto disc = place->Disc()) {
            if (const auto drawn = DiscOnScreen(seen, disc->first, disc->second, -shift)) boxes.push_back(*drawn);
        }
    }
    if (AllClear(boxes, keptOff)) return {};
    Rect all = box;
    for (const Rect& each : boxes) all = {glm::min(all.min, each.min), glm::max(all.max, each.max)};

    // Moving the lens by the difference of two ground points moves what is at the one to where the other was.
    const auto slideFor = [&](Vec2 move) {
        Vec3 slide = OnGround(feet, player.Position().y) - OnGround(feet + move, player.Position().y);
        slide.y = 0;
        return slide;
    };
    const auto withinReach = [&](Vec3 slide) { return std::abs(slide.x) <= furthest && std::abs(slide.z) <= furthest; };
    // Away from the nearer side first, since the scenery there looks better than the foreground that a lift shows.
    const Vec2 screen = World::Current().host.screenSize;
    const Vec2 aside{all.Center().x > screen.x / 2 ? -1.0f : 1.0f, 0};
    std::optional<Vec3> shortest;
    for (const Vec2 way : {aside, Vec2{0, 1}, Normalized(aside + Vec2{0, 1})}) {
        const std::optional<float> distance = DistanceOff(boxes, keptOff, way, screen.x / 2);
        if (!distance) continue;
        const Vec3 slide = slideFor(way * *distance);
        if (withinReach(slide)) return slide;
        if (!shortest || glm::length(slide) < glm::length(*shortest)) shortest = slide;
    }
    // Out of reach, it goes as far as it may towards the nearest way off.
    return shortest ? glm::clamp(*shortest, Vec3(-furthest), Vec3(furthest)) : Vec3{};
}

Vec3 ControlsClearance::OnGround(Vec2 pixel, float height) const {
    const Ray ray = lens->ScreenToRay(pixel);
    if (ray.direction.y >= 0) return ray.origin;
    return ray.PointAt((height - ray.origin.y) / ray.direction.y);
}

}  // namespace strivix
