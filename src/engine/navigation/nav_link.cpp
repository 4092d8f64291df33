/*
 * Keeps each enabled link in the navigation system's list and reports each change made through a
 * setter, so that the mesh, which holds copies of the link's ends, area and cost, is told anew at
 * its next use.
 */
#include "engine/navigation/nav_link.h"

#include "engine/navigation/navigation_system.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_COMPONENT(NavLink);

void NavLink::Describe(Description& description) {
    ENGINE_FIELDS(description, start_, end_, twoWay_, area_, costOverride_);
}

void NavLink::SetEnds(Ref<Object> start, Ref<Object> end) {
    start_ = start;
    end_ = end;
    NavigationSystem::Get().NoteChange();
}

void NavLink::SetArea(int area) {
    area_ = std::clamp(area, 0, Navigation::kAreaCount - 1);
    NavigationSystem::Get().NoteChange();
}

void NavLink::SetCostOverride(float cost) {
    costOverride_ = cost;
    NavigationSystem::Get().NoteChange();
}

void NavLink::OnBuild(Reader& reader) {
    if (!Navigation::IsArea(area_)) reader.Fail("an area is one of 0..31");
}

void NavLink::OnEnable() {
    NavigationSystem::Get().links.push_back(this);
    NavigationSystem::Get().NoteChange();
}

void NavLink::OnDisable() {
    // The list holds bare pointers, so a link has to leave it here.
    std::erase(NavigationSystem::Get().links, this);
    NavigationSystem::Get().NoteChange();
}

}  // namespace engine
