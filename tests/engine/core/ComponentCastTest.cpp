#include <gtest/gtest.h>

#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Shape : Component {};
struct Circle : Shape {};
struct Square : Shape {};
struct Clickable {
    virtual ~Clickable() = default;
    int clicks = 0;
};
// The interface second, so the cast must move the pointer.
struct ClickableSquare : Square, Clickable {};

// Each answer is kept per class and per asked type: asking about one class
// must never answer for another, nor for a base or an interface of it.
TEST(ComponentCastTest, AnswersStayTrueForEveryClassAndAskedTypeAsTheyRepeat) {
    Engine eng;
    Scene& scene = eng.GetScene();
    SceneObject* a = scene.CreateObject("a");
    auto* circle = a->AddComponent<Circle>();
    auto* clickable = a->AddComponent<ClickableSquare>();
    SceneObject* b = scene.CreateObject("b");
    auto* square = b->AddComponent<Square>();

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->GetComponent<Shape>(), circle);
        EXPECT_EQ(a->GetComponent<Square>(), clickable);
        EXPECT_EQ(a->GetComponent<Clickable>(), static_cast<Clickable*>(clickable));
        EXPECT_EQ(b->GetComponent<Shape>(), square);
        EXPECT_EQ(b->GetComponent<Circle>(), nullptr);
        EXPECT_EQ(b->GetComponent<Clickable>(), nullptr);
        EXPECT_EQ(ComponentCast<Circle>(static_cast<const Component*>(clickable)), nullptr);
        EXPECT_EQ(ComponentCast<Circle>(static_cast<Component*>(nullptr)), nullptr);
    }
    a->GetComponent<Clickable>()->clicks = 3;
    EXPECT_EQ(clickable->clicks, 3);
    EXPECT_EQ(scene.FindObjectsOfType<Shape>(), (std::vector<Shape*>{circle, clickable, square}));
}

}  // namespace
