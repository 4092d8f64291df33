/*
 * Draws one mark for each level of the career world that holds the selected level. Each update
 * throws the old marks away, creates as many as the world has levels, then walks them in order,
 * counting up from the world's first level. The count and the first level both come from WorldOf,
 * so they stay in step.
 */
#include "match_ui/pre_match/level_popup_progress_bar.h"

#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"

namespace strivix {
namespace {

struct CareerWorld {
    int firstLevel = 0;
    int levels = 0;
};

CareerWorld WorldOf(int level) {
    using Bar = LevelPopupProgressBar;
    // The last levels are inclusive and tested in rising order, so each test needs only its upper
    // bound.
    if (level <= Bar::LAST_LEVEL_FAR_WEST) return {0, Bar::LEVELS_FAR_WEST};
    if (level <= Bar::LAST_LEVEL_MEXICO) return {Bar::LAST_LEVEL_FAR_WEST + 1, Bar::LEVELS_MEXICO};
    if (level <= Bar::LAST_LEVEL_CHINA) return {Bar::LAST_LEVEL_MEXICO + 1, Bar::LEVELS_CHINA};
    LogError("TODO: LOOK AT THIS ERROR, THIS FUNCTIONALITY MUST BE COMPLETED");
    return {Bar::LAST_LEVEL_CHINA + 1, Bar::LEVELS_FAR_WEST};
}

}  // namespace

ENGINE_COMPONENT(ProgressBarElement);
ENGINE_COMPONENT(LevelPopupProgressBar);

void ProgressBarElement::Describe(Description& description) {
    ENGINE_FIELDS(description, _myImage, _available, _current, _unavailable);
}

void ProgressBarElement::Show(const Picture& picture, Color tint) {
    _myImage->SetPicture(picture);
    _myImage->SetColor(tint);
}

void LevelPopupProgressBar::Describe(Description& description) {
    ENGINE_FIELDS(description, _template);
}

int LevelPopupProgressBar::GetLevelsNumberByWorld(int selectedLevel) {
    return WorldOf(selectedLevel).levels;
}

int LevelPopupProgressBar::GetWorldFirstLevelNumber(int selectedLevel) {
    return WorldOf(selectedLevel).firstLevel;
}

void LevelPopupProgressBar::UpdateProgressBar(int selectedLevel, int currentLevel, bool isEvent) {
    // Comes before the event check, so that an event shows an empty bar and not the marks of an
    // earlier career level.
    DestroyExistingBarElements();
    if (isEvent) return;
    CreateBarElements(GetLevelsNumberByWorld(selectedLevel));
    ConfigureBarElements(selectedLevel, currentLevel);
}

void LevelPopupProgressBar::DestroyExistingBarElements() {
    Self()->DestroyChildren();
    _barElements.clear();
}

void LevelPopupProgressBar::CreateBarElements(int elementsNumber) {
    for (int i = 0; i < elementsNumber; ++i) _barElements.push_back(Instantiate<ProgressBarElement>(_template, Self()));
}

void LevelPopupProgressBar::ConfigureBarElements(int selectedLevel, int currentLevel) {
    int level = GetWorldFirstLevelNumber(selectedLevel);
    for (const Ref<ProgressBarElement>& mark : _barElements) {
        // Tested first, so the selected level is marked as current even when it lies beyond
        // `currentLevel`. In a world starting at 10, with 12 selected and 14 reached, 10, 11, 13
        // and 14 are available and 15 onwards are not.
        if (level == selectedLevel) {
            mark->SetCurrent();
        } else if (level <= currentLevel) {
            mark->SetAvailable();
        } else {
            mark->SetUnavailable();
        }
        ++level;
    }
}

}  // namespace strivix
