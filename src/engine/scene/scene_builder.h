#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/content_library.h"
#include "engine/scene/object.h"

namespace engine {

/// Mistakes in a scene or template, each with its file and place.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::vector<std::string>& mistakes);
};

/// Makes objects from expanded JSON. They stand apart from every scene, inactive, until they are moved into one.
/// Whatever is wrong is noted and skipped, so that one run finds every mistake.
class SceneBuilder final : public ContentReader {
public:
    SceneBuilder();

    /// Builds the objects and wires their references. `layer` is for those that name none.
    void Build(const Json::Array& objects, Layer layer = {});
    /// Hands the objects to `parent` without activating them, and returns them.
    std::vector<Ref<Object>> MoveInto(Object& parent);

    void AddReference(std::string path, const std::type_info& wanted, std::function<bool(Object&)> assign);
    std::string Place() const override;

private:
    struct Location {
        Object* object = nullptr;
        const Json* source = nullptr;
        std::string member;
    };
    struct Reference {
        Location location;
        std::string path;
        const std::type_info* wanted;
        std::function<bool(Object&)> assign;
    };

    void BuildObject(const Json& source, Object& parent);
    void ReadObjectFields(const Json& source, Object& object);
    void AddComponent(std::string_view key, const Json& fields, Object& object);
    Json Styled(Json fields, int depth = 0);
    void Resolve(const Reference& reference);
    std::vector<Object*> Follow(Object& from, std::string_view path) const;

    std::unique_ptr<Object> stage_;
    Location location_;
    std::vector<std::pair<Location, Ref<Component>>> built_;
    std::vector<Reference> references_;
};

/// Reports the mistakes, if there are any, as one fault.
void ReportMistakes(const std::vector<std::string>& mistakes);

}  // namespace engine
