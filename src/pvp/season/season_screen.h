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
    /// Empty while one of the class is open. `onComplete` runs only after a tap, and not when the scene goes. It is
    /// handed no value: a screen that only announces has nothing to report but that it was closed, which its running
    /// says; only the season's end hands on what it gave, and has a callback of its own for that.
    template <class Screen>
    static Ref<Screen> Create(const std::string& className, Action onComplete) {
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

    Action onComplete;

private:
    static void WarnAlreadyOpen(const std::string& className);
    Routine WaitForTap();
    void OnTap();
    Routine FadeOut();

    Ref<Label> pressAnyKey;
    Ref<Button> clickArea;
    Ref<Object> FadeOutAction;  ///< Swallows touches while the screen fades.
    bool clicks = true;         ///< Whether the tap makes a sound.
};

}  // namespace strivix
