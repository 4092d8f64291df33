#include "avatar/part_binding.h"
#include "engine/scene/description.h"

namespace strivix {

/// Puts four given parts on a character, for a designer to see that they fit.
class ConfigureCharacterCheck : public Component {
public:
    void Describe(Description& description) override {
        ENGINE_FIELDS(description, headSMR, ubSMR, lbSMR, shoesSMR, rootTransform, parent, head, ub, lb, shoes);
    }

private:
    void OnStart() override {
        Wear(head, headSMR);
        Wear(ub, ubSMR);
        Wear(lb, lbSMR);
        Wear(shoes, shoesSMR);
    }

    void Wear(const Template& part, Ref<Object> placeholder) {
        if (part) BindPart(Instantiate(part, parent), rootTransform, placeholder);
    }

    Ref<Object> headSMR, ubSMR, lbSMR, shoesSMR, rootTransform, parent;
    Template head, ub, lb, shoes;
};

ENGINE_COMPONENT(ConfigureCharacterCheck);

}  // namespace strivix
