/*
 * Three components that put text on a Label. LocalisationTextView translates its copyID once the
 * language's copy is there and listens for language changes, TextLocalization translates once at
 * the start, and LocalizedTextLabel shows what its caller hands over.
 */
#include "app/localisation/localised_labels.h"

#include "app/localisation/i_localisation_provider.h"
#include "app/localisation/translate.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace strivix {

ENGINE_COMPONENT(LocalisationTextView);

void LocalisationTextView::Describe(Description& description) {
    ENGINE_FIELDS(description, copyID, displayText, forceUpper);
}

void LocalisationTextView::OnStart() {
    const Ref<ILocalisationProvider> provider = FindLocalisationProvider();
    if (!provider) return;
    // Translating before the copy is loaded would give an empty text or the bare key, so the view
    // waits for the load event instead.
    if (provider->HasCopyDataForCurrentLanguage()) {
        UpdateCopy();
    } else {
        provider->OnCopyLoaded.Add(this, &LocalisationTextView::OnCopyLoaded);
    }
    provider->OnSelectedLanguageChanged.Add(this, &LocalisationTextView::OnLanguageChanged);
}

void LocalisationTextView::OnCopyLoaded() {
    // The wait ends with the first load; the subscription to language changes stays.
    FindLocalisationProvider()->OnCopyLoaded.RemoveAll(this);
    UpdateCopy();
}

Ref<Label> LocalisationTextView::DisplayText() {
    if (!displayText) displayText = Self()->Get<Label>();
    return displayText;
}

std::string LocalisationTextView::UpdateCopy(TextKey id) {
    copyID = std::move(id);
    return UpdateCopy();
}

std::string LocalisationTextView::UpdateCopy() {
    // Without a key or a provider the label keeps its text and OnTextUpdated is not raised.
    if (!copyID || !FindLocalisationProvider()) return {};
    std::string text = Translate(copyID.key);
    if (forceUpper) text = ToUpper(text);
    if (const Ref<Label> label = DisplayText()) label->SetText(text);
    OnTextUpdated.Raise();
    return text;
}

ENGINE_COMPONENT(TextLocalization);

void TextLocalization::OnStart() {
    const Ref<Label> label = Self()->Get<Label>();
    // The label's initial text serves as the key and is overwritten here, so this cannot be
    // repeated for another language.
    label->SetText(Translate(label->Text()));
}

ENGINE_COMPONENT(LocalizedTextLabel);

void LocalizedTextLabel::Describe(Description& description) {
    ENGINE_FIELDS(description, m_Label, m_EntryIndex, m_ResizeRect, m_ForceToUpper, m_TextId);
}

Ref<Label> LocalizedTextLabel::GetLabel() const {
    return m_Label ? m_Label : Self()->Get<Label>();
}

void LocalizedTextLabel::SetText(const std::string& text) {
    GetLabel()->SetText(m_ForceToUpper ? ToUpper(text) : text);
    // Resizing has to follow the new text, as the preferred size is measured from it.
    if (m_ResizeRect) Resize();
}

void LocalizedTextLabel::SetTextId(std::string id, bool refreshDisplayedCopy) {
    m_TextId = std::move(id);
    // With false, only the id is stored and the visible text stays.
    if (refreshDisplayedCopy) UpdateDisplayedLocale();
}

void LocalizedTextLabel::UpdateDisplayedLocale() {
    if (!m_TextId.empty()) SetText(m_TextId);
}

void LocalizedTextLabel::Resize() {
    GetLabel()->GetWidget()->SetSize(GetLabel()->PreferredSize());
}

}  // namespace strivix
