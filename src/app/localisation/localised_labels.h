#pragma once

#include "app/common.h"

// For labels outside a screen; a UIBasePanel translates those below it by itself.
namespace strivix {

/// Shows the text of a key, and follows changes of language. Leave its label empty.
class LocalisationTextView : public Component {
public:
    /// Shows the text and returns it; empty without a key or a hub.
    std::string UpdateCopy();
    std::string UpdateCopy(TextKey id);

    Ref<Label> DisplayText();
    void SetDisplayText(Ref<Label> label) { displayText = label; }
    bool ForceUpper() const { return forceUpper; }
    void SetForceUpper(bool upper) { forceUpper = upper; }

    void Describe(Description& description) override;

    Event<> OnTextUpdated;

private:
    void OnStart() override;
    void OnCopyLoaded();
    void OnLanguageChanged() { UpdateCopy(); }

    TextKey copyID;
    Ref<Label> displayText;  ///< The one on its own object unless set.
    bool forceUpper = false;
};

/// Translates the text of the label on its object once, when it starts.
class TextLocalization : public Component {
private:
    void OnStart() override;
};

/// Shows a text id as it is, untranslated, on the label of its object.
class LocalizedTextLabel : public Component {
public:
    Ref<Label> GetLabel() const;
    void SetText(const std::string& text);
    void SetTextId(std::string id, bool refreshDisplayedCopy);
    void UpdateDisplayedLocale();
    /// Fits the label's rectangle to its text.
    void Resize();

    void Describe(Description& description) override;

private:
    void OnStart() override { UpdateDisplayedLocale(); }

    Ref<Label> m_Label;    ///< The one on its own object unless set.
    int m_EntryIndex = 0;  ///< Authored, and read by nothing.
    bool m_ResizeRect = false;
    bool m_ForceToUpper = false;
    std::string m_TextId;
};

}  // namespace strivix
