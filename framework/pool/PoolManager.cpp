/*
 * Owns the pools, both in a list and by name, and gives static access to them through one shared
 * manager. The static calls go through Instance(), which looks the manager up in the scene on
 * first use and initialises it, so they work even before Awake. A pool is always registered before
 * it is initialised, because it makes its copies in the scene of the manager that Register links
 * to it.
 */
#include "framework/pool/PoolManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Zandrel {
PoolManager::PoolManager(const std::vector<PoolSettings>& authoredPools) {
    for (const PoolSettings& settings : authoredPools) poolsList.push_back(std::make_shared<Pool>(settings));
}

PoolManager::~PoolManager() { Detach(); }

void PoolManager::Awake() { Initialise(); }

void PoolManager::OnDestroy() { Detach(); }

// Runs from both OnDestroy and the destructor; a second run changes nothing. Pools are shared and
// may outlive the manager, so their back pointers are cut, after which they can no longer make
// copies.
void PoolManager::Detach() {
    // Also for a manager found by Instance() that never woke, so never sees OnDestroy.
    if (instance == this) instance = nullptr;
    for (auto& pool : poolsList)
        if (pool->manager_ == this) pool->manager_ = nullptr;
}

void PoolManager::Initialise() {
    if (isInited) return;
    // Set before any work, so a call that comes in while copies are being made returns at once.
    isInited = true;
    // A second authored pool under a taken name is dropped rather than shadowing the first.
    std::vector<std::shared_ptr<Pool>> kept;
    for (auto& pool : poolsList)
        if (pool && Register(pool)) kept.push_back(pool);
    poolsList = std::move(kept);
    // Starts only after every pool is registered, so a lookup by name during creation already
    // finds them all.
    for (auto& pool : poolsList) pool->Initialize();
}

bool PoolManager::Register(const std::shared_ptr<Pool>& pool) {
    if (!poolsDictionary.emplace(pool->Name(), pool).second) {
        engine::Log::Error("[Pool manager] Adding a new pool failed. Name \"" + pool->Name() +
                           "\" already exists.");
        return false;
    }
    pool->manager_ = this;
    return true;
}

PoolManager* PoolManager::Instance() {
    if (instance) return instance;
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) return nullptr;
    if (PoolManager* found = eng->GetScene().FindObjectOfType<PoolManager>(true)) {
        // Stored before Initialise, so a nested Instance() call gets this manager without another
        // search.
        instance = found;
        found->Initialise();
    }
    return instance;
}

std::shared_ptr<Pool> PoolManager::GetPoolByName(const std::string& name) {
    PoolManager* manager = Instance();
    if (!manager) return nullptr;
    auto it = manager->poolsDictionary.find(name);
    return it == manager->poolsDictionary.end() ? nullptr : it->second;
}

std::shared_ptr<Pool> PoolManager::AddPool(const PoolSettings& settings) {
    PoolManager* manager = Instance();
    if (!manager) {
        engine::Log::Error("[Pool manager] Adding a new pool failed. There's no pool manager in the scene.");
        return nullptr;
    }
    auto pool = std::make_shared<Pool>(settings);
    // A taken name ends here, before the new pool has made any copies.
    if (!manager->Register(pool)) return nullptr;
    manager->poolsList.push_back(pool);
    pool->Initialize();
    // Returned even when Initialize failed; the pool's inited flag tells the difference.
    return pool;
}

void PoolManager::RemovePool(const std::shared_ptr<Pool>& pool) {
    PoolManager* manager = Instance();
    if (!pool || !manager) return;
    // Only the entry that is this very pool; a newer pool under the same name stays.
    auto it = manager->poolsDictionary.find(pool->Name());
    if (it != manager->poolsDictionary.end() && it->second == pool) manager->poolsDictionary.erase(it);
    std::erase(manager->poolsList, pool);
    // Other holders of the pool keep a valid but emptied object.
    pool->Clear();
}

}  // namespace Zandrel
