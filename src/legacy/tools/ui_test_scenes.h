#pragma once

#include "app/common.h"

namespace strivix {

/// Shows the children of its object one at a time, a click at a time; the last child, which holds the controls, is
/// never touched. It needs at least two children.
class UITestScenes final : public Component {
public:
    void Describe(Description& description) override;
    void OnCLick();

    int childCount = 0;
    int tempNo = 0;  ///< The next child to show.
    Ref<Label> nameOfObject;
    Ref<Button> Next;

private:
    void OnStart() override;
};

/// Removes its object as soon as it starts, in every build.
class DestroyInProduction final : public Component {
private:
    void OnStart() override { Self()->Destroy(); }
};

/// Switches on the logger's QA lines. The online flags are for a developer to set; nothing reads them.
class DebugTools final : public Component {
public:
    void Describe(Description& description) override;

    bool DirectPVP = false;
    bool ForceBotPVP = false;
    bool DisableBotPVP = false;
    int TimePVP = 0;
    int PlayerLevelPVP = 0;

private:
    void OnCreate() override;
};

/// Keeps its object's animator at hand for a developer's experiments.
class AnimationTest final : public Component {
public:
    Ref<Animator> animator;

private:
    void OnStart() override;
};

}  // namespace strivix
