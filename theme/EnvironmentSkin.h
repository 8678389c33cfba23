#pragma once
// The root of an environment template: four side pieces that frame the
// board from its corners, and the props scattered beside them. The scatter
// (RearangeProp) runs while a skin is authored, through `roller-skins
// scatter`; the placed props are stored with the template and the game
// never scatters again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "theme/PropObject.h"

// A count range: x inclusive, y exclusive.
struct IntPair {
    int x = 0;
    int y = 0;
};

class EnvironmentSkin : public engine::Component {
public:
    // Sides: anchored at the bottom-left, top-left, top-right and
    // bottom-right corner of the board, going clockwise.
    engine::ObjectRef leftEnvironment, topEnvironment, rightEnvironment, bottomEnvironment;
    // Prop parents.
    engine::ObjectRef leftPropParent, rightPropParent, topPropParent, bottomPropParent;
    // Prop objects.
    std::vector<PropObject> bigPropObjects;
    std::vector<PropObject> smallPropObjects;
    // The props placed now; entries may outlive their objects.
    std::vector<engine::ObjectRef> bigProp;
    std::vector<engine::ObjectRef> smallProp;
    // Prop spawn settings: local rectangle under a parent (either order), counts per side.
    engine::Vec2 xBoundaries{-1.0f, -15.0f};
    engine::Vec2 zBoundaries{-1.0f, -35.0f};
    IntPair bigPropAmountMinMax{5, 10};
    IntPair smallPropAmountMinMax{10, 20};

    // World positions of the side pieces (a missing piece reads the origin).
    engine::Vec3 LeftEnvironmentPosition() const { return PositionOf(leftEnvironment); }
    engine::Vec3 TopEnvironmentPosition() const { return PositionOf(topEnvironment); }
    engine::Vec3 RightEnvironmentPosition() const { return PositionOf(rightEnvironment); }
    engine::Vec3 BottomEnvironmentPosition() const { return PositionOf(bottomEnvironment); }
    void SetLeftEnvironmentPosition(engine::Vec3 p) { SetPosition(leftEnvironment, p); }
    void SetTopEnvironmentPosition(engine::Vec3 p) { SetPosition(topEnvironment, p); }
    void SetRightEnvironmentPosition(engine::Vec3 p) { SetPosition(rightEnvironment, p); }
    void SetBottomEnvironmentPosition(engine::Vec3 p) { SetPosition(bottomEnvironment, p); }
    // A side piece's local scale, (v, v, v).
    void SetLeftEnvironmentScale(float v) { SetScale(leftEnvironment, v); }
    void SetTopEnvironmentScale(float v) { SetScale(topEnvironment, v); }
    void SetRightEnvironmentScale(float v) { SetScale(rightEnvironment, v); }
    void SetBottomEnvironmentScale(float v) { SetScale(bottomEnvironment, v); }

    // The scatter command: DestroyProp, then RandomInitProp for the left,
    // right, top and bottom prop parents.
    void RearangeProp();
    // Random counts (both drawn first), random props at random places under
    // `parent`, each turned half round; appended to bigProp and smallProp.
    void RandomInitProp(engine::Transform* parent);
    // Destroys the placed props at once (skipping those already gone) and empties both lists.
    void DestroyProp();

private:
    static engine::Vec3 PositionOf(const engine::ObjectRef& side);
    static void SetPosition(const engine::ObjectRef& side, engine::Vec3 p);
    static void SetScale(const engine::ObjectRef& side, float v);
    std::vector<engine::ObjectRef> PlaceProps(engine::Transform* parent, const std::vector<PropObject>& choices,
                                              int count);
};
