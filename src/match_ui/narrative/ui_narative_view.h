#pragma once

#include "app/common.h"
#include "app/records/narrative.h"
#include "engine/tween/tween.h"

namespace strivix {

class IControllerManager;

/// The dialogue view in the overlay: a speaker, and their lines typed one after the other.
class UiNarativeView final : public Component {
public:
    /// Any tap advances, once the line is typed.
    void DisplayNarrative(IControllerManager* hub, const GamePlayNarative& gamePlayNarative, Action onCompleteCallback);
    void OnNextPressed();
    void OnSkipPressed();

    // ---- List mode: ready texts, which need no taps. At their end the view destroys itself.

    /// Panel k is shown from text k on, until the next panel is.
    void Display(const Picture& sprite, const std::string& name, std::vector<std::string> texts,
                 std::vector<Ref<Object>> panels, Action callback);
    /// Types the remaining texts without a pause.
    void ReadNext();
    void Skip();
    /// Ends without the callback.
    void Stoppping();
    void UpdatePanel(Ref<Object> panel, int alpha, bool active);

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowNarration();
    Routine Type();
    std::string PlayerName() const;
    void FadeTo(float alpha, Action then);
    void End();
    Routine ReadWithPanels();
    Routine ReadOne(std::string message);

    Ref<Label> text, nameText;
    Ref<Image> icon;
    Ref<Button> skipButton, nextButton;
    float delay = 0.01f;  ///< Seconds between two characters.

    IControllerManager* controllerManager = nullptr;
    std::string narrativeID;
    std::vector<Narration> storedNarration;
    std::vector<std::string> messageStored;  ///< The present speaker's lines.
    std::vector<Ref<Object>> panelsStored;
    Ref<Object> currentPanel;
    Action callbackStored;
    Routine currentReader;
    Tween fade;
    size_t narrationCounter = 0, counter = 0;
    int stepCounter = 0;                     ///< Lines advanced, of all speakers.
    float startTime = 0, stepStartTime = 0;  ///< Of the narrative, and of the present speaker.
    bool isEnding = false;
};

}  // namespace strivix
