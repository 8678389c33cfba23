/*
 * Hands out inactive copies of one template and finds a free one through the bitmap maybeFree_. A
 * copy's slot in pooledObjects is also its bit number and the index its activation listener
 * reports, so the list only grows or is emptied whole. GetPooledObject clears a bit when it hands
 * a copy out, and OnLeftHierarchy sets it again when that copy goes inactive. Making copies needs
 * manager_, so a pool has to be registered with a PoolManager before Initialize.
 */
#include "framework/pool/Pool.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "framework/pool/PoolManager.h"

namespace Zandrel {

engine::Transform* Pool::ObjectsContainer() const {
    engine::SceneObject* container = settings_.objectsContainer.Get();
    return container ? &container->transform() : nullptr;
}

// Copies can outlive the pool in the scene, so each must drop its pointer to this listener first.
Pool::~Pool() {
    for (const engine::ObjectRef& ref : pooledObjects)
        if (engine::SceneObject* copy = ref.Get()) copy->SetActivationListener(nullptr, 0);
}

void Pool::OnLeftHierarchy(engine::SceneObject& /*copy*/, uint32_t index) { MarkMaybeFree(index); }

// Index 70 is bit 6 of word 1: the bitmap grows to two words if needed, and firstMaybeFreeWord_
// drops to 1 if it was higher. Marking twice is harmless.
void Pool::MarkMaybeFree(uint32_t index) {
    const size_t word = index / 64;
    if (word >= maybeFree_.size()) maybeFree_.resize(word + 1, 0);
    maybeFree_[word] |= uint64_t{1} << (index % 64);
    firstMaybeFreeWord_ = std::min(firstMaybeFreeWord_, word);
}

void Pool::Initialize() {
    pooledObjects.clear();
    maybeFree_.clear();
    firstMaybeFreeWord_ = 0;
    if (settings_.type == PoolType::Multi) {
        engine::Log::Error("[PoolManager] Pools with several templates are not supported: \"" + settings_.name + "\"");
        return;
    }
    // Returning here leaves inited false, so each later GetPooledObject tries again and logs
    // again.
    if (settings_.objectTemplate.empty() || !engine::Templates::Has(settings_.objectTemplate)) {
        engine::Log::Error("[PoolManager] There's no attached prefab at pool: \"" + settings_.name + "\"");
        return;
    }
    for (int i = 0; i < settings_.size; ++i) AddObjectToPool(" ");
    inited = true;
}

engine::SceneObject* Pool::AddObjectToPool(const char* nameAddition) {
    if (!manager_) {
        engine::Log::Error("[PoolManager] Pool \"" + settings_.name + "\" has no pool manager");
        return nullptr;
    }
    engine::Transform* container = ObjectsContainer();
    engine::SceneObject* copy =
        manager_->scene().Instantiate(settings_.objectTemplate, container ? &container->object() : nullptr);
    if (!copy) return nullptr;
    ++manager_->spawnedObjectAmount;
    copy->SetName(copy->Name() + nameAddition + std::to_string(manager_->spawnedObjectAmount));
    // Switched off before the listener is attached, so the pool marks the bit itself below.
    copy->SetActive(false);
    const auto index = static_cast<uint32_t>(pooledObjects.size());
    copy->SetActivationListener(this, index);
    MarkMaybeFree(index);
    pooledObjects.emplace_back(copy);
    return copy;
}

engine::SceneObject* Pool::GetPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, false));
}

engine::SceneObject* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    if (!inited) Initialize();

    engine::SceneObject* chosen = nullptr;
    uint32_t chosenIndex = 0;
    for (size_t word = firstMaybeFreeWord_; word < maybeFree_.size() && !chosen; ++word) {
        // Walks the set bits from the lowest: 0b10100 gives bit 2, then 0b10000 gives bit 4.
        // `bits` is a local value, so unmarking inside the loop doesn't disturb the walk.
        for (uint64_t bits = maybeFree_[word]; bits != 0; bits &= bits - 1) {
            const auto index = static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
            engine::SceneObject* copy = index < pooledObjects.size() ? pooledObjects[index].Get() : nullptr;
            if (!copy || copy->ActiveInHierarchy()) {
                // In use, or destroyed behind the pool's back: never hand it out.
                UnmarkMaybeFree(index);
                continue;
            }
            // On by its own flag under an inactive parent: free only by the hierarchy test.
            const bool inUse = !settings.useActiveOnHierarchy && copy->ActiveSelf();
            // A copy passed over here keeps its bit, since a later request with
            // useActiveOnHierarchy may still take it.
            if (!inUse) {
                chosen = copy;
                chosenIndex = index;
                UnmarkMaybeFree(index);
                break;
            }
        }
        // Moves on only from the first word, so no word with a bit left is ever skipped.
        if (word == firstMaybeFreeWord_ && maybeFree_[word] == 0) ++firstMaybeFreeWord_;
    }
    if (!chosen) {
        if (!settings_.autoSizeIncrement || !inited) return nullptr;
        chosen = AddObjectToPool(" e");
        if (!chosen) return nullptr;
        chosenIndex = static_cast<uint32_t>(pooledObjects.size() - 1);
        // AddObjectToPool marked the new copy as free, but it is about to be handed out.
        UnmarkMaybeFree(chosenIndex);
    }

    // The parent goes first so that local values are relative to it. If both positions are
    // applied, the local one comes last and wins.
    engine::Transform& t = chosen->transform();
    if (settings.applyParrent) t.SetParent(settings.parrent, true);
    if (settings.applyPosition) t.SetPosition(settings.position);
    if (settings.applyLocalPosition) t.SetLocalPosition(settings.localPosition);
    if (settings.applyEulerRotation) t.SetEulerAngles(settings.eulerRotation);
    if (settings.applyLocalScale) t.SetLocalScale(settings.localScale);
    chosen->SetActive(settings.activate);
    // A copy that stays inactive, by request or under an inactive parent, sends no leaving event
    // later, so its bit is restored now. The next call may return the same copy.
    if (!chosen->ActiveInHierarchy()) MarkMaybeFree(chosenIndex);
    return chosen;
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    engine::Transform* container = resetParrent ? ObjectsContainer() : nullptr;
    for (const engine::ObjectRef& ref : pooledObjects) {
        engine::SceneObject* copy = ref.Get();
        if (!copy) continue;
        if (resetParrent) copy->transform().SetParent(container, true);
        copy->SetActive(false);
    }
}

void Pool::Clear() {
    for (const engine::ObjectRef& ref : pooledObjects)
        if (engine::SceneObject* copy = ref.Get()) copy->scene().DestroyImmediate(copy);
    // Emptied after the loop, so any bit set while copies are destroyed is wiped too. inited stays
    // as it was: a cleared pool isn't refilled, it only grows on request if autoSizeIncrement
    // allows.
    pooledObjects.clear();
    maybeFree_.clear();
    firstMaybeFreeWord_ = 0;
}

}  // namespace Zandrel
