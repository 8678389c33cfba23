#pragma once
// Object templates: named builders that make a fresh object tree. Content
// refers to templates by name; Scene::Instantiate calls them.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

class Templates {
public:
    // Makes the tree under `parent` (nullptr for a root) and returns its root.
    using Builder = std::function<SceneObject*(Scene& scene, SceneObject* parent)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static const Builder* Find(const std::string& name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
