#include "platform/desktop/dialogs.h"

#include <cmath>

#include "engine/scene/content.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix::platform {
namespace {

using namespace engine;

// Read directly: sign-in comes before the game has any texts.
constexpr std::string_view kTextsFile = "texts/platform.json";

void Translate(Object& dialog, std::string_view languageCode) {
    const std::shared_ptr<const Json> texts = Content::Document(kTextsFile);
    // Without the texts the labels keep their keys, and the dialog still works.
    if (!texts) return;
    for (const Ref<Label>& label : dialog.GetAllInChildren<Label>()) {
        // The label's own text serves as the key, and one that is not found stays as it is. A text
        // that lacks the asked language is shown in "en".
        const Json* text = texts->Find(label->Text());
        if (text) label->SetText((*text)[text->Find(languageCode) ? languageCode : "en"].AsString());
    }
}

/// Stays across scene loads until it has given its one answer.
template <class Answer>
class Dialog : public Component {
public:
    void Open(std::string_view languageCode, Callback<Answer> onClosed) {
        onClosed_ = std::move(onClosed);
        Self()->KeepAcrossScenes();
        Translate(*Self(), languageCode);
    }

protected:
    void Close(Answer answer) {
        Self()->Destroy();
        // Moved out before it runs, so the member no longer holds the callback while the receiver
        // acts on the answer.
        std::exchange(onClosed_, {})(answer);
    }

private:
    Callback<Answer> onClosed_;
};

class VideoPlaceholder final : public Dialog<bool> {
public:
    void Describe(Description& description) override {
        ENGINE_FIELDS(description, seconds_, ring_, countdown_, close_);
    }

private:
    void OnCreate() override {
        close_->SetOnClick({this, [this] { Close(false); }});
    }

    // Unscaled, since the game may offer a video while it is paused.
    void OnUpdate() override {
        // Capped so that the comparison below is exact at the end: with 5 seconds, 4.99 + 0.02
        // gives 5, not 5.01.
        played_ = std::min(played_ + Time::UnscaledDelta(), seconds_);
        ring_->SetFillAmount(played_ / seconds_);
        // Rounded up, so 4.2 seconds left shows 5, and 0 appears only at the end.
        countdown_->SetText(fmt::format("{}", std::ceil(seconds_ - played_)));
        if (played_ == seconds_) Close(true);
    }

    // OnUpdate() divides by it, so it must be above zero.
    float seconds_ = 1;
    Ref<Image> ring_;
    Ref<Label> countdown_;
    Ref<Button> close_;
    float played_ = 0;
};
ENGINE_COMPONENT(VideoPlaceholder);

class AccountChooser final : public Dialog<int> {
public:
    void List(std::span<const std::string_view> names) {
        cancel_->SetOnClick({this, [this] { Close(-1); }});
        for (int index = 0; index < std::ssize(names); ++index) {
            const Ref<Object> row = Instantiate(row_, list_);
            row->GetInChildren<Label>()->SetPlainText(std::string(names[index]));
            // Each row captures its own copy of the index, which makes the answer a position in
            // the caller's names.
            row->Get<Button>()->SetOnClick({this, [this, index] { Close(index); }});
        }
    }

    // Takes a key, which Translate() turns into text, so it must be called before Open().
    void SetTitle(std::string_view key) { title_->SetText(std::string(key)); }

    void Describe(Description& description) override { ENGINE_FIELDS(description, title_, list_, row_, cancel_); }

private:
    Ref<Label> title_;
    Ref<Object> list_;
    Template row_;
    Ref<Button> cancel_;
};
ENGINE_COMPONENT(AccountChooser);

}  // namespace

void ShowVideoPlaceholder(std::string_view languageCode, Callback<bool> onClosed) {
    Instantiate<VideoPlaceholder>("platform/video_placeholder")->Open(languageCode, std::move(onClosed));
}

void ShowAccountChooser(std::string_view languageCode, std::string_view titleKey,
                        std::span<const std::string_view> names, Callback<int> onClosed) {
    const Ref<AccountChooser> chooser = Instantiate<AccountChooser>("platform/account_chooser");
    chooser->SetTitle(titleKey);
    chooser->Open(languageCode, std::move(onClosed));
    // Filled in after Open(), so that Translate() does not look up the account names as keys.
    chooser->List(names);
}

}  // namespace strivix::platform
