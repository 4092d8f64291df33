#include "app/common.h"
#include "app/constants.h"
#include "app/localisation/translate.h"
#include "app/localisation_keys.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"

namespace strivix {
namespace {

/// Says that the pitch is being prepared, and loads the tutorial over its own scene. The match unloads that scene.
class LoadInteractiveTutorials final : public Component {
    void Describe(Description& description) override { ENGINE_FIELDS(description, text); }

    void OnStart() override {
        text->SetText(Translate(LocalisationKeys::PREPARING_FIELD));
        Scenes::Load(Constants::SCENE_INTERACTIVE_TUTORIAL, LoadMode::Additive);
    }

    Ref<Label> text;
};

}  // namespace

ENGINE_COMPONENT(LoadInteractiveTutorials);

}  // namespace strivix
