#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Builds every scene and template without running any of it, and collects what is wrong. Needs a World.
class ContentCheck {
public:
    using KeyTest = std::function<bool(std::string_view key)>;

    /// Knows templates, pictures, models, animators and sounds. While it lives, records read through Content have
    /// their keys checked too.
    ContentCheck();
    ~ContentCheck();
    ContentCheck(const ContentCheck&) = delete;
    ContentCheck& operator=(const ContentCheck&) = delete;

    void AddKind(std::string kind, KeyTest exists) { kinds_[std::move(kind)] = std::move(exists); }
    bool Exists(std::string_view kind, std::string_view key);

    /// One line for each mistake, naming its file and place.
    std::vector<std::string> Run();

private:
    void AddFileKind(std::string kind, std::string folder, std::vector<std::string> extensions);
    void AddSounds();
    void CheckDocuments();
    void CheckScene(const std::string& name);
    void CheckTemplate(const std::string& key);
    void Note(const std::vector<std::string>& mistakes) { mistakes_.insert(mistakes.begin(), mistakes.end()); }

    std::map<std::string, KeyTest, std::less<>> kinds_;
    std::set<std::string> nestedTemplates_;
    std::set<std::string> instantiatedTemplates_;
    std::set<std::string> mistakes_;
};

}  // namespace engine
