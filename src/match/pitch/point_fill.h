#pragma once

#include "app/common.h"

namespace strivix {

/// Says what kind of place the nodes at and below its object are.
class PointFill final : public Component {
public:
    ENGINE_NESTED_ENUM(AreaType, Node, Zone)
    ENGINE_NESTED_ENUM(ZoneType, RED, FIRST_GOAL, SECOND_GOAL, COMMON)
    ENGINE_NESTED_ENUM(NodeType, GENERAL, LEVEL1_GOAL, LEVEL2_GOAL, SUCCESS_GOAL, DEAD_ZONE, POWER_SHOOT_NODES,
                       ALLY_NODES)

    AreaType areaType = AreaType::Node;
    ZoneType zoneType = ZoneType::RED;
    NodeType nodeType = NodeType::GENERAL;

    void Describe(Description& description) override;
};

}  // namespace strivix
