#pragma once

#include "app/common.h"
#include "engine/tween/ease.h"

namespace strivix {

/// One speaker and the lines that they say.
struct Narration {
    Picture CharacterImage;
    std::string legendName;  ///< A text key; empty shows no name.
    std::vector<std::string> narativeText;
    bool viewActivationRequired = true;
    ENGINE_RECORD(CharacterImage, legendName, narativeText, viewActivationRequired)

    bool isAvailable() const { return !narativeText.empty(); }
};

/// A dialogue shown before, during or after a match, or on the first visit to a screen.
struct GamePlayNarative {
    static constexpr int kNone = -1;

    int narrativeId = kNone;
    std::vector<Narration> narrations;
    ENGINE_RECORD(narrativeId, narrations)

    bool isAvailable() const {
        return narrativeId != kNone && std::ranges::all_of(narrations, &Narration::isAvailable);
    }
};

/// The remote asset "narrative_data": the dialogues of the menus.
struct NarrativeData {
    std::vector<Shared<GamePlayNarative>> narrative;
    ENGINE_RECORD(narrative)
};

struct Narrative {
    int levelNo = 0;
    Picture CharacterImage;
    std::vector<std::string> narativeText;
    ENGINE_RECORD(levelNo, CharacterImage, narativeText)
};

/// A popup shown during a match. Times are in seconds.
struct PopupDetails {
    int _eventId = 0;
    Picture icon;
    std::string description;  ///< A text key.
    bool isAutoClosed = false;
    int timeToCloseInSec = 0;
    float delay = 0;               ///< Before it starts to fade in.
    Template OverridePopupPrefab;  ///< Empty uses the standard layout.
    float displayTime = 0;         ///< Of the fade-in.
    Ease displayEase = Ease::Unset;
    Ease hideEase = Ease::Unset;
    ENGINE_RECORD(_eventId, icon, description, isAutoClosed, timeToCloseInSec, delay, OverridePopupPrefab, displayTime,
                  displayEase, hideEase)
};

/// A slide of the controls help.
struct Data {
    ENGINE_NESTED_ENUM(side, Left, Right)

    std::string heading;
    Picture textBG;
    Picture tutorialImage;
    std::string desciption;  ///< A text key.
    side TextSide = side::Left;
    ENGINE_RECORD(heading, textBG, tutorialImage, desciption, TextSide)
};

}  // namespace strivix
