/*
 * Carries out title data's changes in two steps: one Apply resolves a record's path, the other
 * performs a single action on the object found.
 */
#pragma once

#include "liveops/remote/i_dynamic_parameter_controller.h"

namespace strivix {

struct DynamicParameterData;
struct DynamicParameterDataAction;

class DynamicParameterController final : public Tracked, public IDynamicParameterController {
public:
    void Initialize(IControllerManager* controllerManager) override { _controllerManager = controllerManager; }
    void ApplyDynamicParameterActions() override;

private:
    // Both return false at the first thing that makes no sense.
    bool Apply(const DynamicParameterData& parameter);
    // `target` must not be null; the other overload sees to that.
    bool Apply(const DynamicParameterDataAction& action, Ref<Object> target);
    void LoadFromRemote(Ref<Image> image, const std::string& address);

    // Used unchecked, so Initialize has to come first.
    IControllerManager* _controllerManager = nullptr;
};

}  // namespace strivix
