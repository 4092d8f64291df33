/*
 * Turns the JSON of scenes and templates into objects below a hidden stage. Build first creates
 * all objects and reads their components, then calls OnBuild on each component, and finally
 * resolves the references gathered on the way, so a path may lead to an object that comes later in
 * the JSON. MoveInto then hands the top-level objects to their real parent. Throughout, location_
 * follows the work so that Place can say where a mistake is.
 */
#include "engine/scene/scene_builder.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/scene/description.h"
#include "engine/scene/name_search.h"
#include "engine/scene/template_expander.h"

namespace engine {
namespace {

// Styles may name further styles. A chain of eight is applied and a ninth is refused, so a style
// that names itself ends in a reported mistake instead of endless recursion.
constexpr int kDeepestStyle = 8;

struct ObjectTree {
    static const std::string& NameOf(const Object& object) { return object.Name(); }

    static std::vector<Object*> ChildrenOf(Object& object) {
        std::vector<Object*> children;
        for (const auto& child : object.OwnedChildren()) children.push_back(child.get());
        return children;
    }
};

/// The members of an object that are not components.
struct ObjectFields {
    std::string name = "Object";
    std::string tag;
    Layer layer;
    bool active = true;
    Vec3 position{};
    Vec3 rotation{};
    Vec3 scale{1};
    ENGINE_RECORD(name, tag, layer, active, position, rotation, scale)
};

// The first letter alone tells components from plain fields. The cast matters because isupper is
// undefined for negative values, which a byte above 127 can be as a plain char.
bool IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

}  // namespace

ContentError::ContentError(const std::vector<std::string>& mistakes)
    : std::runtime_error(fmt::format("{}", fmt::join(mistakes, "\n  "))) {}

void ReportMistakes(const std::vector<std::string>& mistakes) {
    if (!mistakes.empty()) Guarded("part of a file", [&] { throw ContentError(mistakes); });
}

// Only notes the path, because the object it leads to may not be built yet; `assign` runs later,
// in Resolve. An empty path notes nothing, so `assign` is never called for it.
void ReadReference(const Json& json, Reader& reader, const std::type_info& wanted,
                   std::function<bool(Object&)> assign) {
    auto* builder = dynamic_cast<SceneBuilder*>(&reader);
    if (builder == nullptr) return reader.Fail("only scenes and templates can refer to objects");
    if (!json.IsString() && !json.IsNull()) return reader.Expected("the path of an object", json);
    if (!json.AsString().empty()) builder->AddReference(json.AsString(), wanted, std::move(assign));
}

// As a scene, the stage leaves the poses of its children unaffected; being inactive, it keeps what
// is built below it from being active in the scene.
SceneBuilder::SceneBuilder() : stage_(new Object("")) {
    stage_->isScene_ = true;
    stage_->active_ = false;
}

void SceneBuilder::Build(const Json::Array& objects, Layer layer) {
    stage_->SetLayer(layer);
    for (const Json& object : objects) BuildObject(object, *stage_);
    // Fields that refer to objects are not assigned yet when OnBuild runs, as references are
    // resolved after this loop.
    for (const auto& [location, component] : built_) {
        location_ = location;
        component->OnBuild(*this);
    }
    for (const Reference& reference : references_) Resolve(reference);
    location_ = {};
}

std::vector<Ref<Object>> SceneBuilder::MoveInto(Object& parent) {
    // Children() gives a copy, which is needed because each Detach takes an object out of the
    // stage's own list.
    const std::vector<Ref<Object>> objects = stage_->Children();
    for (const Ref<Object>& object : objects) parent.Adopt(object->Detach());
    return objects;
}

void SceneBuilder::BuildObject(const Json& source, Object& parent) {
    // Named at once, because a mistake in its fields is reported with the object's path.
    Object& object = *Object::Create(source["name"].AsString(), &parent);
    // This also empties the member, so mistakes in the plain fields are not put down to the
    // component read before.
    location_ = {&object, &source};
    ReadObjectFields(source, object);
    for (const auto& [key, fields] : source.Members()) {
        if (IsComponentKey(key)) AddComponent(key, fields, object);
    }
    for (const Json& child : source["children"].Items()) BuildObject(child, object);
}

void SceneBuilder::ReadObjectFields(const Json& source, Object& object) {
    Json plain = Json::Object();
    for (const auto& [key, value] : source.Members()) {
        if (!IsComponentKey(key) && key != "children" && key != TemplateExpander::kOrigin) plain.Set(key, value);
    }
    // An object whose JSON gives no layer keeps the one it already has.
    ObjectFields fields{.layer = object.GetLayer()};
    ReadValue(plain, fields, *this);
    object.SetName(std::move(fields.name));
    object.SetTag(std::move(fields.tag));
    object.SetLayer(fields.layer);
    object.SetActive(fields.active);
    object.SetLocalPose(fields.position, FromEuler(fields.rotation), fields.scale);
}

void SceneBuilder::AddComponent(std::string_view key, const Json& fields, Object& object) {
    location_.member = key;
    // JSON keys should differ within an object, so a suffix allows several components of one type:
    // "Light" and "Light#2" both make a Light.
    std::unique_ptr<Component> made = ComponentRegistration::Make(key.substr(0, key.find('#')));
    if (!made) return Fail("unknown component");
    Component& component = *made;
    object.Attach(std::move(made));

    Description description;
    description.Add("enabled", component.enabled_);
    component.Describe(description);
    description.Read(Styled(fields), *this);
    built_.emplace_back(location_, &component);
}

// Merges from weakest to strongest: the named styles in order, then the component's own fields. If
// style A sets size 1 and style B size 2, naming A and B gives 2, unless the fields set a size
// themselves.
Json SceneBuilder::Styled(Json fields, int depth) {
    const Json names = fields.Take("style");
    if (names.IsNull()) return fields;
    Json styled = Json::Object();
    for (const Json& name : names.IsArray() ? names.Items() : Json::Array{names}) {
        const Json& style = ContentLibrary::Get().StyleSheet()["styles"][name.AsString()];
        if (!style.IsObject() || depth == kDeepestStyle) {
            Fail(fmt::format("there is no usable style {}", name.Dump()));
            continue;
        }
        styled.Merge(Styled(style, depth + 1));
    }
    styled.Merge(fields);
    return styled;
}

void SceneBuilder::AddReference(std::string path, const std::type_info& wanted, std::function<bool(Object&)> assign) {
    // The place is stored as text now, since the reader will have moved on by the time the
    // reference is resolved.
    const Location location{location_.object, location_.source, location_.member + "." + Reader::Place()};
    references_.push_back({location, std::move(path), &wanted, std::move(assign)});
}

void SceneBuilder::Resolve(const Reference& reference) {
    location_ = reference.location;
    const std::vector<Object*> found = Follow(*location_.object, reference.path);
    if (found.empty()) return Fail(fmt::format("\"{}\" leads nowhere", reference.path));
    // An ambiguous path is a mistake rather than a pick of the first match; two candidates are
    // enough to show it.
    if (found.size() > 1) {
        return Fail(fmt::format("\"{}\" could be {} or {}", reference.path, found[0]->Path(), found[1]->Path()));
    }
    if (!reference.assign(*found[0]))
        Fail(fmt::format("{} has no {}", found[0]->Path(), NameOfType(*reference.wanted)));
}

// Goes on only while exactly one object matches, so the result is empty for a dead end and longer
// than one for an ambiguous name. An empty path gives `from` itself.
std::vector<Object*> SceneBuilder::Follow(Object& from, std::string_view path) const {
    std::vector<Object*> found{&from};
    for (bool first = true; found.size() == 1 && !path.empty(); first = false) {
        Object* at = found.front();
        const std::string_view name = TakePathName(path);
        if (name.empty()) {
            found = {stage_.get()};
        } else if (name == "..") {
            found.assign(at->parent_ != nullptr ? 1 : 0, at->parent_);
        } else if (name != ".") {
            // The first name is also looked for from each object above in turn: for "Door/Handle",
            // Door may be found from an ancestor, but Handle only from that Door. In "./Door" the
            // dot uses up the first step, so Door is not sought higher up.
            found = FindNamed<ObjectTree>(*at, name);
            while (first && found.empty() && (at = at->parent_) != nullptr) found = FindNamed<ObjectTree>(*at, name);
        }
    }
    // The stage is a stepping stone, not an object of the content, so a path that ends there leads
    // nowhere.
    std::erase(found, stage_.get());
    return found;
}

std::string SceneBuilder::Place() const {
    if (location_.object == nullptr) return Reader::Place();
    const std::string field = Reader::Place();
    // After the origin this gives, for example, "Menu/Title: Label.size". The dot is left out when
    // either the member or the field is empty.
    return fmt::format("{}: {}: {}{}{}", (*location_.source)[TemplateExpander::kOrigin].AsString(),
                       location_.object->Path(), location_.member, field.empty() || location_.member.empty() ? "" : ".",
                       field);
}

}  // namespace engine
