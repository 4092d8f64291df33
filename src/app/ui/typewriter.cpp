/*
 * Reveals a label's text by raising its limit of shown characters; both functions finish by
 * clearing that limit.
 */
#include "app/ui/typewriter.h"

#include "engine/ui/label.h"

namespace strivix {

Routine TypeText(Ref<Label> label, std::string text, float secondsPerCharacter) {
    label->SetText(std::move(text));
    // The count comes from the label, as `text` has been moved from.
    for (int shown = 1; shown <= label->CharacterCount(); ++shown) {
        label->SetShownCharacters(shown);
        co_await Seconds(secondsPerCharacter);
    }
    label->SetShownCharacters(std::nullopt);
}

void FinishTyping(const Routine& typing, Ref<Label> label) {
    typing.Stop();
    label->SetShownCharacters(std::nullopt);
}

}  // namespace strivix
