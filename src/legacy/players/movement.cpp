// The first pitch hazard: it shows up, shuttles between the farthest anchors for a while, and goes.

#include "legacy/players/movement.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "match/hazards/mini_event.h"

namespace strivix {

namespace {

constexpr float kTestSeconds = 5;

void Say(const std::string& line) {
    LogInfo("{}", line);
}

// Changes the alpha alone and keeps each renderer's own colour; one that reports no colour starts
// from white.
void SetAlpha(Ref<Object> hazard, float alpha) {
    for (const Ref<MeshRenderer>& renderer : hazard->GetAllInChildren<MeshRenderer>()) {
        Color color = renderer->GetColor("_Color").value_or(kWhite);
        color.a = alpha;
        renderer->SetColor("_Color", color);
    }
}

Tween Fade(Ref<Object> hazard, float from, float to, float seconds) {
    return Tweens::Value(from, to, seconds, {hazard, [hazard](float alpha) { SetAlpha(hazard, alpha); }});
}

}  // namespace

ENGINE_COMPONENT(Movement);

void Movement::Describe(Description& description) {
    ENGINE_FIELDS(description, config);
}

void Movement::OnStart() {
    // The later steps read config without a check, so a hazard without one runs on the defaults.
    if (!config) config = Shared<MiniEvent>(std::make_shared<MiniEvent>());
    timerIsRunning = true;
    duration = config->duration;
    startPoint = Scenes::FindTagged("Start");
    endPoint = Scenes::FindTagged("End");
    taggedObjects = Scenes::FindAllTagged("Anchor");
    if (!startPoint || !endPoint) {
        LogError("{}: a hazard needs the places tagged \"Start\" and \"End\"", Self()->Path());
        // Stops the countdown, as no hazard will be spawned.
        timerIsRunning = false;
        return;
    }
    const MiniEvent& kind = *config;
    // Each way of appearing ends in MoveTo through its tween's completion, so the shuttling begins
    // once the hazard has fully arrived. The value called speed is passed as the tweens' time in
    // seconds: a larger one makes a slower hazard.
    switch (kind.spawnType) {
        case MiniEvent::SpawnType::ScaleUp:
            Say("Scale");
            COT = Instantiate(kind.prefab, endPoint->Position(), endPoint->Rotation());
            // Shrunk to nothing before the tween starts, so that it grows from 0 to 1.
            COT->SetLocalScale(Vec3{0});
            Tweens::Move(COT, endPoint->Position(), kind.speed).SetEase(Ease::InBounce);
            Tweens::Scale(COT, 1, kind.scaleDuration).OnComplete({this, [this] { MoveTo(); }});
            break;
        case MiniEvent::SpawnType::Falling:
            // A falling hazard is created at Start and drops to End; the other two kinds appear at
            // End itself.
            COT = Instantiate(kind.prefab, startPoint->Position(), startPoint->Rotation());
            Tweens::Move(COT, endPoint->Position(), kind.speed).SetEase(Ease::OutBounce).OnComplete({this, [this] {
                                                                                                         MoveTo();
                                                                                                     }});
            Say("Falling");
            break;
        case MiniEvent::SpawnType::Fading:
            Say("Fading");
            COT = Instantiate(kind.prefab, endPoint->Position(), endPoint->Rotation());
            // Made transparent at once, so that it does not show at full strength before the fade
            // begins.
            SetAlpha(COT, 0);
            Fade(COT, 0, 1, kind.fadeTime).OnComplete({this, [this] { MoveTo(); }});
            break;
    }
    // One full turn takes half of speed: at a speed of 2 the hazard turns once a second. The loop
    // has no end of its own and runs until DestroyCOT kills it.
    Tweens::Rotate(COT, Vec3{0, 360, 0}, kind.speed * 0.5f, Turn::LocalAdd)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Loop::Restart);
}

void Movement::OnUpdate() {
    if (timerIsRunning) {
        // The time runs out one crossing early, to leave room for the crossing under way. With a
        // duration of 10 and a speed of 2 the flag drops after about 8 s, and the last crossing
        // ends by about 10 s.
        if (duration > config->speed) {
            duration -= Time::Delta();
        } else {
            Say("Time has run out!");
            timerIsRunning = false;
            duration = 0;
        }
    }
    Say("duration  " + ToText(duration));
}

Ref<Object> Movement::FindFurthestObject(const std::vector<Ref<Object>>& objects) {
    Ref<Object> best;
    float bestDistance = 0;
    for (const Ref<Object>& object : objects) {
        if (!object || !COT) continue;
        const float d = glm::distance(COT->Position(), object->Position());
        // Starting from 0 with a strict comparison, an anchor exactly where the hazard stands is
        // never chosen, and of two equally far the first wins.
        if (d > bestDistance) {
            best = object;
            bestDistance = d;
        }
        Say("Run " + (best ? best->Name() : std::string()));
    }
    return best;
}

void Movement::MoveTo() {
    // Measured from where the hazard stands now, which is what makes it shuttle: with anchors at x
    // = 0, 4 and 10, it goes from 10 to 0 and then back to 10.
    const Ref<Object> farthest = FindFurthestObject(taggedObjects);
    // The chain of crossings needs at least one anchor away from the hazard. Without one no tween
    // starts, and StartTweening, which leads to Leave, is not called.
    if (!COT || !farthest) return;
    Tweens::Move(COT, farthest->Position(), config->speed).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                                                 StartTweening();
                                                                                             }});
    // This second search serves the log line alone.
    const Ref<Object> again = FindFurthestObject(taggedObjects);
    Say(again ? again->Name() : std::string());
}

void Movement::StartTweening() {
    Say("StartTweening");
    // Read just between crossings, so a hazard is not stopped halfway when the time runs out.
    // MoveTo comes back here through its tween's completion, which makes the two a loop spread
    // over time rather than a recursion.
    if (timerIsRunning) {
        Say(ToText(Time::Delta()));
        Say("duration" + ToText(config->duration));
        MoveTo();
        return;
    }
    Say("elsecondition");
    Leave();
}

void Movement::Leave() {
    if (!COT) return;
    const MiniEvent& kind = *config;
    // Bound to the last tween of whichever exit is chosen, so the hazard is destroyed after it has
    // left.
    const Callback<> destroy{this, [this] { DestroyCOT(); }};
    switch (kind.spawnType) {
        case MiniEvent::SpawnType::ScaleUp:
            Tweens::Scale(COT, 0, kind.speed).SetEase(Ease::InBounce).OnComplete(destroy);
            break;
        case MiniEvent::SpawnType::Falling:
            Tweens::Move(COT, startPoint->Position(), kind.speed).SetEase(Ease::InBack).OnComplete(destroy);
            break;
        case MiniEvent::SpawnType::Fading:
            Tweens::Move(COT, endPoint->Position(), kind.speed).SetEase(Ease::InBack);
            // The fade decides when the hazard goes: if fadeTime is shorter than speed, the move
            // beside it is cut off.
            Fade(COT, 1, 0, kind.fadeTime).OnComplete(destroy);
            break;
    }
}

void Movement::DestroyCOT() {
    if (!COT) return;
    // The endless turn still runs at this point, so the tweens are ended before their target is
    // destroyed.
    Tweens::KillOn(COT);
    COT->Destroy();
}

void Movement::Test() {
    const Ref<Object> farthest = FindFurthestObject(Scenes::FindAllTagged("Anchor"));
    if (farthest) Tweens::Move(Self(), farthest->Position(), kTestSeconds).SetEase(Ease::InBack);
}

}  // namespace strivix
