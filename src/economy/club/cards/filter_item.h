#pragma once

#include "app/common.h"

namespace strivix {

/// The heading of one club's stars in a filtered list.
class FilterItem : public Component {
public:
    void Init(const std::string& teamName, const Picture& teamImage);
    /// Where its entries go.
    Ref<Object> ContentParent() const { return contentParent; }

    void Describe(Description& description) override;

private:
    Ref<Label> teamNameText;
    Ref<Image> teamIcon;
    Ref<Object> contentParent;
};

/// Marks such a list.
class FilterStarList : public Component {};

}  // namespace strivix
