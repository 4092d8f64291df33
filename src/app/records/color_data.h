#pragma once

#include "app/common.h"
#include "app/records/enums.h"

namespace strivix {

struct CharacterViewColorConfig {
    ColorSlot slot = ColorSlot::Skin;  ///< Not stored: the enclosing record tells the slot.
    int colorId = 0;                   ///< As the save keeps it.
    std::string colorHexCode;
    ENGINE_RECORD(colorId, colorHexCode)
};

struct SlotColorConfig {
    ColorSlot slot{};
    std::vector<Shared<CharacterViewColorConfig>> colors;
    ENGINE_RECORD(slot, colors)
};

/// Title data "color_data": the skin and hair colours on offer. Several entries may share a slot.
struct CharacterViewColorList {
    std::vector<SlotColorConfig> colorconfiguration;
    ENGINE_RECORD(colorconfiguration)
};

}  // namespace strivix
