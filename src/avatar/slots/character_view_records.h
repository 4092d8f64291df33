#pragma once

#include "app/records/color_data.h"

/// The designers' records of ConfigurableCharacterView. A saved look knows a part or a colour by its `name`.
namespace strivix::slots {

ENGINE_ENUM(ViewSlot, Head, UpperBody, LowerBody, Hands, Shoes, Hair, Beard)

/// A model file, which brings its materials with it.
using AssetReferenceMesh = ModelKey;

struct CharacterViewPartConfig {
    std::string name;
    std::string id;
    ViewSlot m_Slot = ViewSlot::Head;
    Picture m_Icon;
    Picture m_UpgradeIcon;
    AssetReferenceMesh m_MeshReference;
    AssetReferenceMesh m_LowPolyMeshReference;
    Color m_CoreColor = kBlack;  ///< Hair hands it on to the beard.
    bool m_IsStarterItem = false;
    ENGINE_RECORD(name, id, m_Slot, m_Icon, m_UpgradeIcon, m_MeshReference, m_LowPolyMeshReference, m_CoreColor,
                  m_IsStarterItem)

    /// A part names no material of its own: each model file carries its materials, so a model that can be found
    /// has its material too, and only the two model keys can be missing.
    bool IsValid() const { return m_MeshReference && m_LowPolyMeshReference; }
    Color CoreColor() const { return m_CoreColor; }
};

struct CharacterViewPartList {
    std::string m_DisplayNameId;
    std::string m_AnimationID;
    ViewSlot m_Slot = ViewSlot::Head;
    std::vector<Shared<CharacterViewPartConfig>> m_Parts;
    ENGINE_RECORD(m_DisplayNameId, m_AnimationID, m_Slot, m_Parts)
};

struct CharacterViewColorConfig {
    std::string name;
    std::string id;
    ColorSlot m_Slot = ColorSlot::Skin;
    Color m_Color;
    Picture icon;
    ENGINE_RECORD(name, id, m_Slot, m_Color, icon)
};

struct CharacterViewColorList {
    std::string m_DisplayNameId;
    ColorSlot m_Slot = ColorSlot::Skin;
    std::vector<Shared<CharacterViewColorConfig>> m_Colors;
    ENGINE_RECORD(m_DisplayNameId, m_Slot, m_Colors)
};

/// A designer's draft of the title data "color_data".
struct CharacterViewColorDataGenerator {
    std::string previousData;
    strivix::CharacterViewColorList colorConfig;
    ENGINE_RECORD(previousData, colorConfig)
};

}  // namespace strivix::slots
