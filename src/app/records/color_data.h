#pragma once

#include "app/common.h"
#include "app/records/enums.h"

namespace strivix {

struct CharacterViewColorConfig {
    ColorSlot slot = ColorSlot::Skin;  ///< Not stored: the enclosing record tells the slot.
    int colorId = 0;                   ///< As the save keeps it.
    std::string colorHexCode;
    ENGINE_RECORD(colorId, colorHexCode)

    ColorSlot Slot() const { return slot; }
    void Slot(ColorSlot value) { slot = value; }
    const std::string& ColorHexCode() const { return colorHexCode; }
    int ColorId() const { return colorId; }
};

struct SlotColorConfig {
    ColorSlot slot{};
    std::vector<Shared<CharacterViewColorConfig>> colors;
    ENGINE_RECORD(slot, colors)

    ColorSlot Slot() const { return slot; }
    const std::vector<Shared<CharacterViewColorConfig>>& Colors() const { return colors; }
};

/// Title data "color_data": the skin and hair colours on offer. Several entries may share a slot.
struct CharacterViewColorList {
    std::vector<SlotColorConfig> colorconfiguration;
    ENGINE_RECORD(colorconfiguration)

    const std::vector<SlotColorConfig>& SlotConfigs() const { return colorconfiguration; }
};

}  // namespace strivix
