#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/callback.h"
#include "engine/json/record.h"
#include "engine/scene/component.h"

// A component's .cpp file makes it known to scene files:
//
//     ENGINE_COMPONENT(Goal);
//
//     void Goal::Describe(Description& description) {
//         ENGINE_FIELDS(description, width, net, scoreLabel);
//         ENGINE_METHOD(description, ShakeNet);
//     }

/// Lets scene files name the class.
#define ENGINE_COMPONENT(Type)                                          \
    static const ::engine::ComponentRegistration k##Type##Registration( \
        #Type, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })

/// The fields that scene files may set. A trailing underscore is not part of a field's name there.
#define ENGINE_FIELDS(description, ...) (description).Add(#__VA_ARGS__, __VA_ARGS__)

/// A method, of no or one argument, that clip events, buttons and Object::Send may call by name.
#define ENGINE_METHOD(description, Method) \
    (description).AddMethod(#Method, this, &std::remove_pointer_t<decltype(this)>::Method)

namespace engine {

class Object;

/// The fields and the callable methods of one component.
class Description : public FieldList {
public:
    using Method = std::function<void(const Json& argument)>;

    template <class T, class Base, class Result>
    void AddMethod(std::string_view name, T* component, Result (Base::*method)()) {
        methods_.push_back({name, [component, method](const Json&) { (component->*method)(); }});
    }

    template <class T, class Base, class Result, class Argument>
    void AddMethod(std::string_view name, T* component, Result (Base::*method)(Argument)) {
        methods_.push_back({name, [component, method](const Json& argument) {
                                using Value = std::remove_cvref_t<Argument>;
                                (component->*method)(FromJson<Value>(argument).value_or(Value{}));
                            }});
    }

    /// Null if there is none of this name.
    const Method* FindMethod(std::string_view name) const;

private:
    std::vector<std::pair<std::string_view, Method>> methods_;
};

class ComponentRegistration {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentRegistration(std::string_view name, Factory factory);

    /// Null for an unknown name.
    static std::unique_ptr<Component> Make(std::string_view name);
};

/// Asks for the object at the path in `json`, once the whole file is built. `assign` says whether the object is, or
/// carries, the `wanted` type.
void ReadReference(const Json& json, Reader& reader, const std::type_info& wanted, std::function<bool(Object&)> assign);

/// A reference is a path to an object: the object itself, or its first component of the field's type.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& reference, Reader& reader) {
        ReadReference(json, reader, typeid(T), [&reference](auto& object) {
            if constexpr (std::same_as<T, Object>) {
                reference = &object;
            } else {
                reference = object.template Get<T>();
            }
            return bool(reference);
        });
    }
};

}  // namespace engine
