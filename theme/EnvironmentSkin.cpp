/*
 * Scatters props beside the four side pieces, and moves and scales those pieces. A scatter first
 * destroys the props of the last one, then fills each parent in turn through PlaceProps, whose
 * results are added to bigProp and smallProp. The next DestroyProp works from those two lists, so
 * a prop missing from them would be left behind. The position and scale helpers do nothing for an
 * empty side.
 */
#include "theme/EnvironmentSkin.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

engine::Vec3 EnvironmentSkin::PositionOf(const engine::ObjectRef& side) {
    return side ? side->transform().Position() : engine::Vec3::Zero();
}

void EnvironmentSkin::SetPosition(const engine::ObjectRef& side, engine::Vec3 p) {
    if (side) side->transform().SetPosition(p);
}

void EnvironmentSkin::SetScale(const engine::ObjectRef& side, float v) {
    if (side) side->transform().SetLocalScale({v, v, v});
}

void EnvironmentSkin::RearangeProp() {
    DestroyProp();
    for (const engine::ObjectRef* parent : {&leftPropParent, &rightPropParent, &topPropParent, &bottomPropParent})
        RandomInitProp(*parent ? &(*parent)->transform() : nullptr);
}

void EnvironmentSkin::RandomInitProp(engine::Transform* parent) {
    // The upper bound is left out: with the defaults 5 and 10 a side gets 5 to 9 big props.
    const int bigCount = engine::Random::Range(bigPropAmountMinMax.x, bigPropAmountMinMax.y);
    const int smallCount = engine::Random::Range(smallPropAmountMinMax.x, smallPropAmountMinMax.y);
    std::vector<engine::ObjectRef> big = PlaceProps(parent, bigPropObjects, bigCount);
    std::vector<engine::ObjectRef> small = PlaceProps(parent, smallPropObjects, smallCount);
    bigProp.insert(bigProp.end(), big.begin(), big.end());
    smallProp.insert(smallProp.end(), small.begin(), small.end());
}

std::vector<engine::ObjectRef> EnvironmentSkin::PlaceProps(engine::Transform* parent,
                                                           const std::vector<PropObject>& choices, int count) {
    std::vector<engine::ObjectRef> placed;
    // An empty choice list is fine at count 0; past this check the loop has an index to draw
    // whenever it runs.
    if (count > 0 && choices.empty()) {
        engine::Log::Error("[Environment]: " + object().Name() + ": " + std::to_string(count) +
                           " props wanted but no prop to choose from");
        return placed;
    }
    for (int i = 0; i < count; ++i) {
        const PropObject& choice = choices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
        engine::Transform* t = choice.GetNewObjectTransform(object().scene());
        // A template that makes nothing costs one prop, so fewer than count may come back.
        if (!t) continue;
        // Keeping the world scale: the copy's own scale is the prop's size.
        t->SetParent(parent, true);
        const float x = engine::Random::Range(xBoundaries.x, xBoundaries.y);
        const float z = engine::Random::Range(zBoundaries.x, zBoundaries.y);
        // Set after the parent, as the rectangle is measured in the parent's space.
        t->SetLocalPosition({x, 0.0f, z});
        t->SetLocalEulerAngles({0.0f, -180.0f, 0.0f});
        placed.emplace_back(&t->object());
    }
    return placed;
}

void EnvironmentSkin::DestroyProp() {
    for (std::vector<engine::ObjectRef>* list : {&bigProp, &smallProp})
        for (const engine::ObjectRef& prop : *list)
            if (prop) object().scene().DestroyImmediate(prop.Get());
    bigProp.clear();
    smallProp.clear();
}
