#pragma once

#include <map>

#include "app/common.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace strivix {

/// The base of a component that exists once. The derived class calls SetInstance when it is created.
template <class T>
class MonoSingleton : public Component {
public:
    /// Empty, with a warning, when there is none.
    static Ref<T> Instance() {
        if (!_instance) {
            LogWarning("{} is not attached to an active object, or does not call SetInstance when it is created",
                       NameOfType(typeid(T)));
        }
        return _instance;
    }
    static void SetInstance(Ref<T> instance) { _instance = instance; }
    static bool IsInitialized() { return bool(_instance); }

private:
    static inline Ref<T> _instance;
};

/// The base of a component that exists once for each key. The derived class calls SetInstance when it is created.
template <class T, class Key = std::string>
class MonoMultiton : public Component {
public:
    /// Empty, with an error, when there is none.
    static Ref<T> GetInstance(const Key& key) {
        const auto found = _instances.find(key);
        if (found != _instances.end() && found->second) return found->second;
        LogError("{} is not attached to an active object, or does not call SetInstance with its key when it is created",
                 NameOfType(typeid(T)));
        return nullptr;
    }

    /// Throws std::invalid_argument while another instance holds the key.
    static void SetInstance(const Key& key, Ref<T> instance) {
        Ref<T>& holder = _instances[key];
        if (holder) throw std::invalid_argument(NameOfType(typeid(T)) + " already has an instance with this key");
        holder = instance;
    }

private:
    static inline std::map<Key, Ref<T>> _instances;
};

}  // namespace strivix
