#pragma once

#include "app/common.h"

namespace strivix {

/// A tab of the store: its button, on this object, and the row of cards that it shows.
class StoreTab final : public Component {
public:
    void SetOnClick(Action action);
    /// Selecting it also scrolls its row back to the start.
    void SetSelected(bool selected);
    /// The parent of its cards.
    Ref<Object> Container() const;
    Ref<ScrollView> Row() const { return row; }

    void Describe(Description& description) override;

private:
    Ref<ScrollView> row;
    Ref<Object> highlight;
    Ref<Label> caption;
    Color buttonSelectedColor, buttonIdleColor;
};

}  // namespace strivix
