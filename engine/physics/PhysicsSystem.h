#pragma once
// Trigger contacts. After every fixed step it finds the pairs of objects
// whose active volumes have started to overlap and calls OnTriggerEnter on
// every enabled component of both, once; a pair fires again only after all
// its volumes have separated. Volumes on inactive objects take no part, so
// deactivating an object ends its contacts.

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class PhysicsSystem : public System {
public:
    void AfterFixedStep(Scene& scene) override;
    // Object pairs in contact after the last step.
    size_t ContactCount() const { return contacts_.size(); }

private:
    struct Contact {
        SceneObject* a;
        SceneObject* b;
        // Tell a live object from a new one made at a freed one's address.
        std::weak_ptr<SceneObject> aLife, bLife;
    };
    static bool ByKey(const Contact& x, const Contact& y);
    static std::vector<Contact>::const_iterator Find(const std::vector<Contact>& list, SceneObject* x, SceneObject* y);
    std::vector<Contact> contacts_;  // sorted by (a, b), a < b
};

}  // namespace engine
