#pragma once
// The scene's registry of pools, found by name.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneSingleton.h"
#include "framework/pool/Pool.h"

namespace Zandrel {

class PoolManager : public engine::SceneSingleton<PoolManager> {
public:
    PoolManager() = default;
    // The authored pools, filled when the manager wakes.
    explicit PoolManager(const std::vector<PoolSettings>& authoredPools);
    ~PoolManager() override;

    void Awake() override;
    void OnDestroy() override;

    static std::shared_ptr<Pool> GetPoolByName(const std::string& name);
    // Null, with an error line, when the name is taken.
    static std::shared_ptr<Pool> AddPool(const PoolSettings& settings);
    static void RemovePool(const std::shared_ptr<Pool>& pool);

    int SpawnedObjectsAmount() const { return spawnedObjectAmount; }

    std::vector<std::shared_ptr<Pool>> poolsList;
    std::unordered_map<std::string, std::shared_ptr<Pool>> poolsDictionary;
    bool isInited = false;
    int spawnedObjectAmount = 0;

private:
    friend class Pool;
    // The recorded manager, else the scene's one, recorded and initialised.
    static PoolManager* Instance();
    void Initialise();
    // Files the pool under its name and ties it to this manager; an error line
    // and false when the name is taken.
    bool Register(const std::shared_ptr<Pool>& pool);
    void Detach();
};

}  // namespace Zandrel
