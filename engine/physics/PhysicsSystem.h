#pragma once
// Trigger contacts. After every fixed step it finds the pairs of objects
// whose active volumes have started to overlap and calls OnTriggerEnter on
// every enabled component of both, once; a pair fires again only after all
// its volumes have separated. Volumes on inactive objects take no part, so
// deactivating an object ends its contacts. Within a step, new pairs are
// called earliest-made volumes first, the object of the earlier volume
// first.
//
// A step costs what moved: only volumes that joined, or whose world shape
// may have changed since the last step, are tested again, against the
// others through a grid of world cells; the overlaps of volumes that stood
// still are kept. A step's result is exactly that of testing every pair.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/TriggerVolume.h"

namespace engine {

class PhysicsSystem : public System, private TriggerListener {
public:
    // Grid cells are this wide in world units; volumes about this size or
    // smaller are cheapest to test.
    static constexpr float CELL_SIZE = 1.0f;

    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void AfterFixedStep(Scene& scene) override;
    // Object pairs in contact after the last step.
    size_t ContactCount() const;

private:
    // A volume taking part, with its bounds as of the last step it was tested.
    struct Entry {
        TriggerVolume* volume = nullptr;  // nullptr: a free entry
        SceneObject* object = nullptr;
        uint64_t serial = 0;
        Aabb bounds;
        bool dirty = false;  // to be tested again at the next step
        bool wide = false;   // in wide_ rather than the grid
        int64_t cellMin[3] = {0, 0, 0}, cellMax[3] = {-1, -1, -1};  // its grid cells
        bool listed = false;  // in the grid or in wide_
        uint64_t refreshedAt = 0;  // the last step that tested it again
        uint64_t seenAt = 0;       // the last query that found it
        std::vector<uint32_t> partners;  // entries of other objects it overlaps
    };
    // Two objects with overlapping volumes now, or at the last step.
    struct Contact {
        int pairs = 0;                 // overlapping volume pairs now
        bool touching = false;         // at the end of the last step
        std::weak_ptr<SceneObject> aLife, bLife;  // tell a live object from a new one at its address
        bool listed = false;           // in touched_
        uint64_t firstSerial = 0, secondSerial = 0;  // its earliest pair added since the last step
        SceneObject* first = nullptr;  // the object of that pair's earlier volume
    };
    // A new contact, its objects ordered by their volumes' creation.
    struct Enter {
        uint64_t firstSerial, secondSerial;
        ObjectRef first, second;
    };
    using ContactKey = std::pair<SceneObject*, SceneObject*>;  // lower address first
    struct KeyHash {
        size_t operator()(const ContactKey& k) const;
    };

    void OnVolumeJoined(TriggerVolume& volume) override;
    void OnVolumeLeft(TriggerVolume& volume) override;
    void OnVolumeMoved(TriggerVolume& volume) override;

    void Bind(Scene& scene);
    void Add(TriggerVolume& volume);
    void MarkDirty(uint32_t index);
    void DropPairs(uint32_t index);
    void Refresh(uint32_t index);
    void Test(uint32_t index);
    void TestPair(uint32_t a, uint32_t b);
    void ChangePairs(uint32_t a, uint32_t b, int by);
    void Unlist(uint32_t index);
    void List(uint32_t index);

    Scene* scene_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    std::unordered_map<const TriggerVolume*, uint32_t> index_;
    std::vector<uint32_t> dirty_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> grid_;  // cell -> entries
    std::vector<uint32_t> wide_;  // too large or too far out for the grid
    std::unordered_map<ContactKey, Contact, KeyHash> contacts_;
    std::vector<ContactKey> touched_;  // contacts whose pairs changed since the last step
    size_t touching_ = 0;  // contacts touching at the end of the last step
    // A step's scratch lists, kept for their room.
    std::vector<uint32_t> moving_;
    std::vector<Enter> enters_;
    uint64_t step_ = 0;
    uint64_t query_ = 0;
};

}  // namespace engine
