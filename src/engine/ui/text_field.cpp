/*
 * Lets the user edit a text, which is kept in value_ with the caret as an index in code points.
 * While a field has the focus, OnUpdate applies the frame's edits to it and ends the editing on a
 * submit, a touch elsewhere or when the field is no longer usable. Changes to the text go through
 * Store, which moves the caret, refreshes the label and then tells the listeners.
 */
#include "engine/ui/text_field.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr char32_t kPasswordDot = U'•';

/// The one field that the typing goes to.
struct Focus final : System {
    // Still set after editing has ended; that does no harm, since EndEditing returns at once on an
    // idle field.
    Ref<TextField> field;
};

}  // namespace

ENGINE_COMPONENT(TextField);

void TextField::Describe(Description& description) {
    Control::Describe(description);
    ENGINE_FIELDS(description, value_, maxLength_, accepts_, label_, placeholder_, caret_, onValueChanged, onEndEdit);
}

void TextField::OnCreate() {
    Show();
}

void TextField::OnDisable() {
    Control::OnDisable();
    // Otherwise a disabled field would go on asking for text input.
    EndEditing();
}

void TextField::SetText(std::string_view text) {
    // The index may lie past the end if characters were refused; MoveCaret clamps it.
    Store(Accepted(text), CodePointCount(text), true);
}

void TextField::SetTextQuietly(std::string_view text) {
    Store(Accepted(text), CodePointCount(text), false);
}

void TextField::OnPointerClick(const PointerEvent& pointer) {
    // Read before BeginEditing sets it: the first click leaves the caret at the end, and only
    // later ones place it.
    const bool wasEditing = editing_;
    BeginEditing();
    if (wasEditing && label_) MoveCaret(label_->CaretIndexAt(pointer.position));
}

void TextField::BeginEditing() {
    if (editing_ || !IsUsable()) return;
    if (const Ref<TextField> previous = std::exchange(World::Use<Focus>().field, this); previous && previous != this) {
        previous->EndEditing();
    }
    editing_ = true;
    // Has to come after the previous field's EndEditing, which switches text input off.
    Input::Get().SetWantsText(true);
    MoveCaret(CodePointCount(value_));
}

void TextField::EndEditing() {
    // Clearing the flag first makes a nested call return here, so onEndEdit is raised once per
    // edit.
    if (!std::exchange(editing_, false)) return;
    Input::Get().SetWantsText(false);
    Show();
    onEndEdit.Raise(std::string(value_));
}

void TextField::OnUpdate() {
    if (!editing_) return;
    const std::span<const TextEdit> edits = Input::Get().TextEdits();
    // Submit, or a listener, can end the editing midway; the remaining edits are then dropped.
    for (size_t i = 0; i < edits.size() && editing_; ++i) Apply(edits[i]);
    if (!IsUsable() || WasTouchedElsewhere()) EndEditing();
    Show();
}

bool TextField::WasTouchedElsewhere() const {
    return std::ranges::any_of(Input::Get().Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && ObjectUnder(touch.position) != Self();
    });
}

void TextField::Apply(const TextEdit& edit) {
    switch (edit.kind) {
        case TextEdit::Kind::Insert: return Insert(edit.text);
        // At the start this passes -1, which Erase ignores.
        case TextEdit::Kind::Backspace: return Erase(caretIndex_ - 1);
        case TextEdit::Kind::Delete: return Erase(caretIndex_);
        case TextEdit::Kind::Left: return MoveCaret(caretIndex_ - 1);
        case TextEdit::Kind::Right: return MoveCaret(caretIndex_ + 1);
        case TextEdit::Kind::Home: return MoveCaret(0);
        case TextEdit::Kind::End: return MoveCaret(CodePointCount(value_));
        case TextEdit::Kind::Submit: return EndEditing();
    }
}

// Goes character by character, so a paste keeps what is acceptable: "1a2" in an integer field
// enters 1 and 2. Each is judged within the whole text, which refuses a minus in the middle or a
// character beyond the limit.
void TextField::Insert(std::string_view text) {
    for (const char32_t character : ToCodePoints(text)) {
        const std::string longer = ToUtf8(ToCodePoints(value_).insert(caretIndex_, 1, character));
        if (Accepted(longer) == longer) Store(longer, caretIndex_ + 1, true);
    }
}

void TextField::Erase(int index) {
    if (index >= 0 && index < CodePointCount(value_)) Store(ToUtf8(ToCodePoints(value_).erase(index, 1)), index, true);
}

std::string TextField::Accepted(std::string_view text) const {
    std::u32string kept;
    for (const char32_t character : ToCodePoints(text)) {
        // A minus counts only before anything else was kept, so "-1-2" becomes "-12".
        const bool partOfNumber = IsDigit(character) || (character == U'-' && kept.empty());
        if (accepts_ == Accepts::Integer ? partOfNumber : character >= U' ') kept += character;
    }
    return maxLength_ > 0 ? TruncateUtf16(ToUtf8(kept), maxLength_) : ToUtf8(kept);
}

void TextField::Store(std::string text, int caretIndex, bool announce) {
    // An unchanged text neither moves the caret nor raises the event.
    if (text == value_) return;
    value_ = text;
    MoveCaret(caretIndex);
    if (announce) onValueChanged.Raise(text);
}

void TextField::MoveCaret(int index) {
    caretIndex_ = std::clamp(index, 0, CodePointCount(value_));
    // Restarts the blinking, so the caret is visible right after each move.
    caretMovedAt_ = Time::Unscaled();
    Show();
}

void TextField::Show() {
    if (placeholder_) placeholder_->SetEnabled(value_.empty());
    if (!label_) return;
    const bool secret = accepts_ == Accepts::Password;
    // One dot per code point, so that caret indices fit the masked text as well.
    label_->SetPlainText(secret ? ToUtf8(std::u32string(CodePointCount(value_), kPasswordDot)) : value_);
    if (!caret_) return;

    caret_->Self()->SetActive(editing_ && Repeat(Time::Unscaled() - caretMovedAt_, kBlinkPeriod) < kBlinkPeriod / 2);
    // Asks the label for the position only after its text was set above.
    if (editing_) caret_->Self()->SetLocalPosition({label_->CaretX(caretIndex_), caret_->Self()->LocalPosition().y, 0});
}

}  // namespace engine
