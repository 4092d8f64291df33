#include "avatar/part_binding.h"

#include "engine/render/mesh_renderer.h"

namespace strivix {

Ref<MeshRenderer> BindPart(Ref<Object> part, Ref<Object> skeleton, Ref<Object> placeholder) {
    const Ref<MeshRenderer> mesh = part->GetInChildren<MeshRenderer>(Search::All);
    if (!mesh) return {};
    // The bones that came with the part would otherwise answer to the same names as the character's.
    const Ref<Object> spareBones = part->FindChild(skeleton->Name());
    if (mesh->BindToSkeleton(skeleton) && spareBones && !mesh->Self()->IsWithin(spareBones)) spareBones->Destroy();

    part->SetLocalPose(placeholder->LocalPosition(), placeholder->LocalRotation(), placeholder->LocalScale());
    placeholder->SetActive(false);
    part->SetActive(true);
    return mesh;
}

}  // namespace strivix
