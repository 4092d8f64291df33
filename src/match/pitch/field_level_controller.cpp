#include "app/main_application.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "match/game_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

/// Dresses the pitch in an event's two banners: one on the turf, and one along the boards.
class FieldLevelController final : public Component {
    void Describe(Description& description) override {
        ENGINE_FIELDS(description, _fieldMeshRenderer, _fieldBordersMeshRenderer);
    }

    void OnEnable() override {
        const auto event = GameController::_eventdata;
        if (!event || event->fieldBanner.size() != 2) return;
        Show(_fieldMeshRenderer, event->fieldBanner[0]);
        Show(_fieldBordersMeshRenderer, event->fieldBanner[1]);
    }

    static void Show(Ref<Object> banners, const std::string& key) {
        const Picture picture = MainApplication::Hub()->getAddressableController()->getMaterialData(key);
        for (const auto& banner : banners->GetAllInChildren<SpriteRenderer>(Search::All)) banner->SetPicture(picture);
        banners->SetActive(bool(picture));
    }

    // Each holds its banners' sprites, and is inactive outside events.
    Ref<Object> _fieldMeshRenderer;
    Ref<Object> _fieldBordersMeshRenderer;
};

}  // namespace

ENGINE_COMPONENT(FieldLevelController);

}  // namespace strivix
