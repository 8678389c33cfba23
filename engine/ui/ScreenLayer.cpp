#include "engine/ui/ScreenLayer.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Every layer alive, in the order made; main thread only, as all UI is.
std::vector<ScreenLayer*>& Layers() {
    static std::vector<ScreenLayer*> layers;
    return layers;
}

uint64_t g_lastRaise = 0;

}  // namespace

ScreenLayer::ScreenLayer() { Layers().push_back(this); }

ScreenLayer::~ScreenLayer() { std::erase(Layers(), this); }

void ScreenLayer::RaiseScreen() { raisedAt_ = ++g_lastRaise; }

const Component* ScreenLayer::AsComponent() const {
    if (!componentKnown_) {
        component_ = dynamic_cast<const Component*>(this);
        componentKnown_ = true;
    }
    return component_;
}

bool ScreenLayer::OpenIn(const Scene& scene) const {
    const Component* component = AsComponent();
    return component && &component->scene() == &scene && component->IsActiveAndEnabled() && IsScreenOpen();
}

std::vector<ScreenLayer*> OpenScreens(const Scene& scene) {
    std::vector<ScreenLayer*> open;
    for (ScreenLayer* layer : Layers())
        if (layer->OpenIn(scene)) open.push_back(layer);
    // Never raised (open from the start) lies under every raised one.
    std::stable_sort(open.begin(), open.end(),
                     [](const ScreenLayer* a, const ScreenLayer* b) { return a->raisedAt_ < b->raisedAt_; });
    return open;
}

ScreenLayer* TopScreen(const Scene& scene) {
    // OpenScreens' last, without the list (asked every frame): the latest
    // raised, on a tie the later made, as the stable sort leaves them.
    ScreenLayer* top = nullptr;
    for (ScreenLayer* layer : Layers())
        if (layer->OpenIn(scene) && (!top || layer->raisedAt_ >= top->raisedAt_)) top = layer;
    return top;
}

bool ModalScreenOpen(const Scene& scene) {
    const std::vector<ScreenLayer*> open = OpenScreens(scene);
    return std::any_of(open.begin(), open.end(), [](const ScreenLayer* layer) { return layer->IsModal(); });
}

PressableScreens::PressableScreens(const Scene& scene) {
    const std::vector<ScreenLayer*> open = OpenScreens(scene);
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        roots_.push_back((*it)->ScreenRoot());
        if ((*it)->IsModal()) {
            anywhere_ = false;
            return;
        }
    }
}

bool PressableScreens::Takes(const SceneObject& object) const {
    if (anywhere_) return true;
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const SceneObject* root : roots_)
            if (o == root) return true;
    return false;
}

}  // namespace engine
