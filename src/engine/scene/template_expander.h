#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

namespace engine {

/// Turns the objects of a file into plain ones, by filling in templates, parameters, overrides and repeats.
class TemplateExpander {
public:
    /// The member in which each plain object names the files that it came from.
    static constexpr std::string_view kOrigin = "@from";

    /// Null if the file cannot be read.
    Json ExpandTemplate(std::string_view key, const Json& arguments = {});
    /// The scene, with plain "objects". Null if the file cannot be read.
    Json ExpandScene(std::string_view name);

    const std::vector<std::string>& Errors() const { return errors_; }
    /// The templates that were used from within a file.
    const std::set<std::string>& NestedTemplates() const { return nested_; }

private:
    Json Open(const std::string& path);
    Json::Array ExpandAll(Json objects);
    Json Expand(Json object);
    void Overlay(Json& base, Json patch);
    void ApplyOverride(Json& root, std::string_view path, Json patch);
    Json ParameterValues(Json defaults, const Json& arguments);
    void Substitute(Json& json, const Json& parameters);
    void SubstituteText(Json& json, const Json& parameters);
    void Fail(std::string_view message);

    std::vector<std::string> openFiles_;
    std::vector<std::string> errors_;
    std::set<std::string> nested_;
};

}  // namespace engine
