#pragma once

#include "app/common.h"
#include "engine/scene/scenes.h"

namespace strivix {

/// A screen that is made for one showing over the online menu, from the template named after its class. A tap closes
/// and destroys it.
class SeasonScreen : public Component {
public:
    void Describe(Description& description) override;

protected:
    /// Empty while one of the class is open. `onComplete` runs with 1 when the screen goes, whether a tap closed it
    /// or its scene went with it; the 1 says nothing more, and callers ignore it.
    template <class Screen>
    static Ref<Screen> Create(const std::string& className, Callback<int> onComplete) {
        if (Scenes::Find<Screen>()) {
            WarnAlreadyOpen(className);
            return {};
        }
        const Ref<Screen> screen = Instantiate<Screen>(Template(className));
        screen->Self()->SetName(className + "*");
        screen->onComplete = std::move(onComplete);
        return screen;
    }

    void OnCreate() override;
    void OnDestroy() override;
    bool WasTapped() const { return tapped; }

    Callback<int> onComplete;

private:
    static void WarnAlreadyOpen(const std::string& className);
    Routine WaitForTap();
    void OnTap();
    Routine FadeOut();

    Ref<Label> pressAnyKey;
    Ref<Button> clickArea;
    Ref<Object> FadeOutAction;  ///< Swallows touches while the screen fades.
    bool clicks = true;         ///< Whether the tap makes a sound.
    bool tapped = false;
};

}  // namespace strivix
