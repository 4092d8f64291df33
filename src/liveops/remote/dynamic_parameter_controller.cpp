/*
 * Changes objects in the loaded scenes as the title data says. Each record names an object by its
 * path and lists actions, which are applied to it in order. A false result from any step ends that
 * record and logs its path, and the loop goes on with the next. Pictures from remote addresses
 * arrive later through callbacks, so their failures are logged separately and do not count against
 * the record.
 */
#include "liveops/remote/dynamic_parameter_controller.h"

#include "app/i_controller_manager.h"
#include "app/records/dynamic_parameter_data.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "platform/image_loader.h"
#include "platform/services.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// "x, y, z"; anything after the third number is ignored.
std::optional<Vec3> ParseVector(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    // "1, 2" is refused, while "1, 2, 3, 4" gives (1, 2, 3). One part that is no number refuses
    // the whole vector.
    if (parts.size() < 3) return std::nullopt;
    const auto x = ParseFloat(Trim(parts[0])), y = ParseFloat(Trim(parts[1])), z = ParseFloat(Trim(parts[2]));
    if (!x || !y || !z) return std::nullopt;
    return Vec3(*x, *y, *z);
}

}  // namespace

void DynamicParameterController::ApplyDynamicParameterActions() {
    for (const auto& parameter : _controllerManager->getPlayfabDataProvider()->GetDynamicParameterData()) {
        if (!Apply(*parameter)) XDebug::LogError("Error applying actions to " + parameter->objectPath, Mask::UI);
    }
}

bool DynamicParameterController::Apply(const DynamicParameterData& parameter) {
    const std::string_view path = parameter.objectPath;
    const size_t slash = path.find('/');
    // "Canvas/Top/Badge" is looked up as the object "Canvas" and then its child "Top/Badge".
    // Without a slash, substr takes the whole path.
    Ref<Object> target = Scenes::FindObject(path.substr(0, slash));
    if (slash != std::string_view::npos) {
        if (!target) return false;
        target = target->FindChild(path.substr(slash + 1));
    }
    // An object that is not found here counts as success and nothing is logged; a missing first
    // object on a longer path has already returned false. all_of stops at the first failing
    // action, so earlier ones stay applied and later ones are skipped.
    return !target || std::ranges::all_of(parameter.actions, [&](const auto& action) { return Apply(action, target); });
}

bool DynamicParameterController::Apply(const DynamicParameterDataAction& action, Ref<Object> target) {
    using enum DynamicParameterDataActionType;
    const Ref<Image> image = target->Get<Image>();
    // Parsed for each type of action, but an empty result matters just to the three that set a
    // vector.
    const std::optional<Vec3> vector = ParseVector(action.value);
    // The type is a plain number from the data. One that matches no case changes nothing and
    // counts as success.
    switch (static_cast<DynamicParameterDataActionType>(action.type)) {
        case DEACTIVATE_GAMEOBJECT: target->SetActive(false); break;
        case CHANGE_SPRITE_BY_DOWNLOADING_IMAGE:
            // An object without an image is passed over and still counts as success.
            if (image) LoadFromRemote(image, action.value);
            break;
        case CHANGE_SPRITE_BY_ADDRESSABLE_IMAGE:
            if (image) image->SetPicture(_controllerManager->getAddressableController()->getImageData(action.value));
            break;
        case SET_LOCAL_POSITION:
            if (vector) target->SetLocalPosition(*vector);
            return vector.has_value();
        case SET_LOCAL_EULER_ROTATION:
            if (vector) target->SetLocalRotation(FromEuler(*vector));
            return vector.has_value();
        case SET_LOCAL_SCALE:
            if (vector) target->SetLocalScale(*vector);
            return vector.has_value();
    }
    return true;
}

void DynamicParameterController::LoadFromRemote(Ref<Image> image, const std::string& address) {
    const auto show = [image](const std::string& picture) { image->SetPicture(Picture(picture)); };
    // Copies the address, because the reference may be gone when the download ends.
    const auto report = [address](const std::string& error) {
        XDebug::LogError(Format("Error <color=#ffaaaa>{0}</color>. Remote <color=#ffaaaa>{1}</color>", error, address),
                         Mask::Networking);
    };
    platform::Get().images.Load(address, {image, show}, {this, report});
}

}  // namespace strivix
