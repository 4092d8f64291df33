/*
 * Fills a line-up card with a footballer's background, photo and name, or leaves it blank with the
 * add-star sign.
 */
#include "match_ui/pre_match/line_up_card.h"

#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {

ENGINE_COMPONENT(LineUpCard);

void LineUpCard::Describe(Description& description) {
    ENGINE_FIELDS(description, background, photo, playerName, addStar);
}

void LineUpCard::Show(const AIPlayPopupData& footballer) {
    UIHelper::ShowOrHide(background, footballer.AIBG);
    UIHelper::ShowOrHide(photo, footballer.AIImage);
    playerName->SetPlainText(footballer.AIName);
    addStar->SetActive(false);
}

void LineUpCard::ShowVacant() {
    // Clears the card first, and must stay ahead of the next line because Show switches addStar
    // off.
    Show({});
    addStar->SetActive(true);
}

}  // namespace strivix
