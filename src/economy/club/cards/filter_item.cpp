/*
 * Fills a group heading with a team's name and picture and registers the list's marker component;
 * entries go under contentParent, which nothing here fills.
 */
#include "economy/club/cards/filter_item.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {

ENGINE_COMPONENT(FilterItem);
ENGINE_COMPONENT(FilterStarList);

void FilterItem::Describe(Description& description) {
    ENGINE_FIELDS(description, teamNameText, teamIcon, contentParent);
}

void FilterItem::Init(const std::string& teamName, const Picture& teamImage) {
    teamNameText->SetText(teamName);
    teamIcon->SetPicture(teamImage);
}

}  // namespace strivix
