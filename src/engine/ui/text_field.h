#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/control.h"

namespace engine {

class Label;
class Widget;
struct TextEdit;

/// One line of text that the player types, through the system's text entry. It is never read as markup.
class TextField : public Control {
public:
    ENGINE_NESTED_ENUM(Accepts, Anything, Integer, Password)

    /// On a real change only, whether the player or the game made it.
    SceneEvent<const std::string&> onValueChanged;
    /// The player has confirmed the text or touched something else.
    SceneEvent<const std::string&> onEndEdit;

    const std::string& Text() const { return value_; }
    /// Leaves out what the field does not accept or has no room for.
    void SetText(std::string_view text);
    void SetTextQuietly(std::string_view text);
    /// In UTF-16 units; 0 is no limit.
    void SetMaxLength(int length) { maxLength_ = length; }
    Ref<Label> Placeholder() const { return placeholder_; }

    bool IsEditing() const { return editing_; }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& pointer) override;
    void Describe(Description& description) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    bool WasTouchedElsewhere() const;
    void Apply(const TextEdit& edit);
    void Insert(std::string_view text);
    void Erase(int index);
    std::string Accepted(std::string_view text) const;
    void Store(std::string text, int caretIndex, bool announce);
    void MoveCaret(int index);
    void Show();

    std::string value_;
    int maxLength_ = 0;
    Accepts accepts_ = Accepts::Anything;
    Ref<Label> label_;
    Ref<Label> placeholder_;
    Ref<Widget> caret_;  ///< A child of the label.

    bool editing_ = false;
    int caretIndex_ = 0;  ///< In code points.
    float caretMovedAt_ = 0;
};

}  // namespace engine
