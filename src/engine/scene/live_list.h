#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/world.h"

namespace engine {

/// The live components of one kind, in the order they were enabled. Each adds and removes itself.
template <class T>
class LiveList final : public System {
public:
    static const std::vector<Ref<T>>& All() { return World::Use<LiveList>().members_; }
    static void Add(T* member) { World::Use<LiveList>().members_.emplace_back(member); }
    static void Remove(T* member) { std::erase(World::Use<LiveList>().members_, Ref<T>(member)); }

private:
    std::vector<Ref<T>> members_;
};

}  // namespace engine
