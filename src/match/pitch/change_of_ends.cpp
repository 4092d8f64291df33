/*
 * Exchanges what belongs to the two ends of the pitch, saving the old values before it overwrites
 * them.
 */
#include "match/pitch/change_of_ends.h"

#include "engine/render/mesh_renderer.h"
#include "match/pitch/ai_level_structure.h"

namespace strivix {

void ChangeEnds(Object& first, Object& second) {
    const Vec3 firstPlace = first.Position();
    first.SetPosition(second.Position());
    second.SetPosition(firstPlace);
    // The half turn is about the world's vertical axis, so a marker keeps any tilt.
    for (Object* marker : {&first, &second}) marker->SetRotation(AngleAxis(180, kUp) * marker->Rotation());
}

void SwapBoardColors(AI_Level_Structure& first, AI_Level_Structure& second) {
    if (first.sideWalls.empty() || second.sideWalls.empty()) return;
    // The first side wall speaks for all the boards of its half; the front walls take on the side
    // walls' colour too.
    const Color firstColor = first.sideWalls.front()->GetColor("_Color").value_or(kWhite);
    const Color secondColor = second.sideWalls.front()->GetColor("_Color").value_or(kWhite);
    first.SetWallMaterials(secondColor, secondColor);
    second.SetWallMaterials(firstColor, firstColor);
}

}  // namespace strivix
