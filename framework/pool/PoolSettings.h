#pragma once
// The description a pool is made from.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Zandrel {

enum class PoolType { Single = 0, Multi = 1 };

struct PoolSettings {
    struct WeightedTemplate {
        std::string objectTemplate;
        int weight = 0;
        bool isWeightLocked = false;
    };

    PoolSettings() = default;
    // A single-template pool; a null container means the scene root.
    PoolSettings(std::string poolName, std::string templateName, int poolSize, bool willGrow,
                 engine::Transform* container = nullptr)
        : name(std::move(poolName)),
          objectTemplate(std::move(templateName)),
          size(poolSize),
          autoSizeIncrement(willGrow),
          objectsContainer(container ? &container->object() : nullptr) {}

    std::string name;
    PoolType type = PoolType::Single;
    std::string objectTemplate;  // a registered template name
    std::vector<WeightedTemplate> multiPoolTemplates;
    int size = 10;
    bool autoSizeIncrement = true;
    engine::ObjectRef objectsContainer;  // the container's scene object
};

}  // namespace Zandrel
