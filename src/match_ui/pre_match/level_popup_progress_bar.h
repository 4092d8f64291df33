#pragma once

#include "app/common.h"

namespace strivix {

/// One level's mark.
class ProgressBarElement final : public Component {
public:
    void SetCurrent() { Show(_current, kWhite); }
    void SetAvailable() { Show(_available, kWhite); }
    void SetUnavailable() { Show(_available, _unavailable); }

    void Describe(Description& description) override;

private:
    void Show(const Picture& picture, Color tint);

    Ref<Image> _myImage;
    Picture _available;
    Picture _current;
    Color _unavailable;
};

/// A mark for each level of a career world: the chosen one stands out, and those not yet reached are dim.
class LevelPopupProgressBar final : public Component {
public:
    static constexpr int LEVELS_FAR_WEST = 16;
    static constexpr int LEVELS_MEXICO = 17;
    static constexpr int LEVELS_CHINA = 20;
    static constexpr int LAST_LEVEL_FAR_WEST = LEVELS_FAR_WEST - 1;
    static constexpr int LAST_LEVEL_MEXICO = LAST_LEVEL_FAR_WEST + LEVELS_MEXICO;
    static constexpr int LAST_LEVEL_CHINA = LAST_LEVEL_MEXICO + LEVELS_CHINA;

    /// `currentLevel` is the furthest that the player has reached. An event's stage has no marks.
    void UpdateProgressBar(int selectedLevel, int currentLevel, bool isEvent);

    // Beyond the last world both log an error, and answer as if a world like the first followed.
    static int GetLevelsNumberByWorld(int selectedLevel);
    static int GetWorldFirstLevelNumber(int selectedLevel);

    void Describe(Description& description) override;

private:
    void DestroyExistingBarElements();
    void CreateBarElements(int elementsNumber);
    void ConfigureBarElements(int selectedLevel, int currentLevel);

    Template _template;
    std::vector<Ref<ProgressBarElement>> _barElements;
};

}  // namespace strivix
