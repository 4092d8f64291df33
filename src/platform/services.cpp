/*
 * Keeps one shared bundle of services in a system of the current world; IsInstalled tests for a
 * world before reaching into it, so without one Get throws its own error.
 */
#include "platform/services.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace strivix::platform {
namespace {

struct Installation final : engine::System {
    std::shared_ptr<Services> services;
};

}  // namespace

Services& Get() {
    if (!IsInstalled()) throw std::logic_error("This world has no platform services.");
    return *engine::World::Use<Installation>().services;
}

bool IsInstalled() {
    return engine::World::Exists() && engine::World::Use<Installation>().services;
}

void Install(std::shared_ptr<Services> services) {
    engine::World::Use<Installation>().services = std::move(services);
}

}  // namespace strivix::platform
