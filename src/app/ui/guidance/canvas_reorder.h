#pragma once

#include "app/common.h"
#include "engine/tween/tween.h"

namespace strivix {

/// One step of a first-time guidance. While its object is active, the objects that it names pulse, and are drawn and
/// touched above the guidance's backdrop.
class CanvasReorder : public Component {
public:
    void Describe(Description& description) override;
    /// What the step is showing, drawn above the backdrop.
    std::vector<Ref<Object>> Lifted() const;
    /// The steps on show now, of every guidance.
    static const std::vector<Ref<CanvasReorder>>& Shown();

    /// Paths, or ends of paths. An object that is not active is skipped.
    std::vector<std::string> gameobjectPath;
    // The step's number in each guidance that may show it; each guidance reads only its own.
    int avatarFTUE = 0;
    int clubManagerFTUE = 0;
    int ferrovaMarketFTUE = 0;
    int dashboardFTUE = 0;
    int shopFTUE = 0;
    TextKey message;  ///< Empty shows no speech box.
    bool IsNextByClick = false;
    bool isTranslucent = false;
    bool isLeftAnchored = false;
    int sortingOrder = 16;
    bool alignProperlyWithObject = false;  ///< Moves its own object to just below the last one lifted.

private:
    /// The canvas of a lifted object, and how it sorted before.
    struct Lift {
        Ref<Canvas> canvas;
        bool sortedItself = false;
        int sortOrder = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Raise(Ref<Object> target);
    void Pulse(Ref<Object> target);
    void AlignWith(Ref<Object> target);

    std::vector<Lift> lifts;
    std::vector<Tween> allTweens;
};

}  // namespace strivix
