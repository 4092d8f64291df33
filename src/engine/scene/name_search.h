#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// Takes the first name off a path such as "Panel/Play".
inline std::string_view TakePathName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

/// What a name means below a node, in files and in built objects alike: the children so named or, if there are none,
/// all descendants so named. `Tree` supplies ChildrenOf(node), a list of pointers, and NameOf(node).
template <class Tree, class Node>
std::vector<Node*> FindNamed(Node& parent, std::string_view name) {
    const std::vector<Node*> children = Tree::ChildrenOf(parent);
    std::vector<Node*> found;
    for (Node* child : children) {
        if (Tree::NameOf(*child) == name) found.push_back(child);
    }
    if (!found.empty()) return found;
    for (Node* child : children) {
        for (Node* below : FindNamed<Tree>(*child, name)) found.push_back(below);
    }
    return found;
}

}  // namespace engine
