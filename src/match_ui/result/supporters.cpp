/*
 * Toggles two crowd objects so that just one is active, starting with the cheering one when the
 * component is created.
 */
#include "match_ui/result/supporters.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(Supporters);

void Supporters::Describe(Description& description) {
    ENGINE_FIELDS(description, cheering, glum);
}

void Supporters::OnCreate() {
    React(true);
}

void Supporters::React(bool won) {
    cheering->SetActive(won);
    glum->SetActive(!won);
}

}  // namespace strivix
