// Small components that tune the physics of characters and props. Only scene files name them.

#include "app/common.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"

namespace strivix {
namespace {

/// Lets the characters that are there at its start pass through its object's second collider.
class IgnoreCollision final : public Component {
    void OnStart() override {
        const std::vector<Ref<Collider>> own = Self()->GetAll<Collider>();
        if (own.size() < 2) return;
        for (const Ref<Object>& character : Scenes::FindAllTagged("Player")) {
            if (const Ref<Collider> body = character->Get<Collider>()) Physics::IgnorePair(own[1], body);
        }
    }
};

class FootBoxColliderEnlarger final : public Component {
    void Describe(Description& description) override {
        ENGINE_FIELDS(description, footBoxCollider, colliderCenter, colliderSize);
    }

    void OnStart() override {
        if (!footBoxCollider) return;
        footBoxCollider->SetCenter(colliderCenter);
        footBoxCollider->SetSize(colliderSize);
    }

    Ref<BoxCollider> footBoxCollider;
    Vec3 colliderCenter{0, 0.25f, -0.5f};
    Vec3 colliderSize{0.55f};
};

/// Tells its object, and those above it, of a contact with the ball.
class PlayerColliders final : public Component, public ContactListener {
    void OnContactEnter(const Contact& contact) override {
        if (contact.otherObject->Tag() != "Ball") return;
        for (Ref<Object> object = Self(); object; object = object->Parent()) object->Send("OnCollisionWithBall");
    }
};

/// Only a marker.
class BoosterNode final : public Component {};

}  // namespace

ENGINE_COMPONENT(IgnoreCollision);
ENGINE_COMPONENT(FootBoxColliderEnlarger);
ENGINE_COMPONENT(PlayerColliders);
ENGINE_COMPONENT(BoosterNode);

}  // namespace strivix
