#pragma once
// A set of ready-made copies of one object template. A copy is free while it
// is inactive: whoever deactivates a handed-out copy gives it back.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/pool/PoolSettings.h"
#include "framework/pool/PooledObjectSettings.h"

namespace Zandrel {

class PoolManager;

class Pool final : private engine::ActivationListener {
public:
    explicit Pool(PoolSettings settings) : settings_(std::move(settings)) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool();

    const std::string& Name() const { return settings_.name; }
    PoolType Type() const { return settings_.type; }
    int Size() const { return settings_.size; }
    bool AutoSizeIncrement() const { return settings_.autoSizeIncrement; }
    // Null means the scene root.
    engine::Transform* ObjectsContainer() const;
    const std::string& ObjectTemplate() const { return settings_.objectTemplate; }

    // Makes the pool's copies; an error line and no copies when the template is missing.
    void Initialize();
    // The first free copy in creation order, or a new one when none is free and
    // the pool may grow; null otherwise.
    engine::SceneObject* GetPooledObject(bool activateObject = true);
    engine::SceneObject* GetPooledObject(const PooledObjectSettings& settings);
    // Deactivates every copy, first putting it back under the container if asked.
    void ReturnToPoolEverything(bool resetParrent = false);
    // Destroys every copy, free or in use.
    void Clear();

    std::vector<engine::ObjectRef> pooledObjects;
    std::vector<std::vector<engine::ObjectRef>> multiPooledObjects;
    bool inited = false;

private:
    friend class PoolManager;
    engine::SceneObject* AddObjectToPool(const char* nameAddition);
    void OnLeftHierarchy(engine::SceneObject& copy, uint32_t index) override;
    void MarkMaybeFree(uint32_t index);
    void UnmarkMaybeFree(uint32_t index) { maybeFree_[index / 64] &= ~(uint64_t{1} << (index % 64)); }

    // A bit per copy that may be free: every copy not active in the hierarchy
    // has its bit set (copies tell the pool when they leave it), so the first
    // free copy in creation order is found without walking the copies in use.
    // A board hands out and takes back thousands of copies at a time.
    std::vector<uint64_t> maybeFree_;
    size_t firstMaybeFreeWord_ = 0;  // every word before it is empty
    PoolSettings settings_;
    PoolManager* manager_ = nullptr;  // cleared when the manager goes
};

}  // namespace Zandrel
