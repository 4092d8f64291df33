/*
 * Lists an obstacle while it is enabled. Each path search reads its size, centre and place through
 * that list, so changes need no NoteChange.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/core/log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_COMPONENT(NavObstacle);

void NavObstacle::Describe(Description& description) {
    ENGINE_FIELDS(description, size_, center_);
}

void NavObstacle::SetSize(Vec3 size) {
    // A refused size leaves the earlier one in force.
    if (!IsFinite(size)) return LogWarning("{}: refused an obstacle size that is not finite", Self()->Path());
    size_ = size;
}

void NavObstacle::OnEnable() {
    NavigationSystem::Get().obstacles.push_back(this);
}

void NavObstacle::OnDisable() {
    std::erase(NavigationSystem::Get().obstacles, this);
}

}  // namespace engine
