/*
 * Checks which component a scene singleton class names as its instance as copies wake, compete and
 * are destroyed, and how a group of event subscriptions lets go of its handlers. The singleton
 * tests share a fixture that builds a new engine for each test and empties the journal first. Hub
 * uses the default rule, where a newer copy takes over, and Runner the rule where the first one
 * stays. The subscription tests need no scene, and read the outcome from what was heard and from
 * each event's handler count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes down whether it is the instance in its Awake and OnDestroy.
class Hub : public SceneSingleton<Hub> {
public:
    explicit Hub(std::string id) : name(std::move(id)) {}
    // IsInstance() is asked during the callback itself, so the entry shows whether the instance
    // was already set at that moment, which a check after AddComponent could not tell.
    void Awake() override { journal.push_back(name + " awake, instance " + (IsInstance() ? "me" : "other")); }
    void OnDestroy() override {
        journal.push_back(name + " destroyed, instance " + (IsInstance() ? "me" : "other"));
    }
    std::string name;
};

class Runner : public SceneSingleton<Runner, SingletonRule::FirstStays> {};

class SceneSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Engine eng;
    // Bound to the engine's own scene, so it must stay declared after eng: members are initialised
    // in the order they are declared.
    Scene& scene = eng.GetScene();
};

TEST_F(SceneSingletonTest, TheInstanceIsSetBeforeAwakeAndClearedAfterOnDestroy) {
    SceneObject* sleeping = scene.CreateObject("sleeping");
    // Switched off before Hub is added, so that Awake waits for SetActive(true) and the moment
    // before waking can be observed.
    sleeping->SetActive(false);
    Hub* first = sleeping->AddComponent<Hub>("first");
    EXPECT_EQ(Hub::instance, nullptr);  // not awake yet
    sleeping->SetActive(true);
    EXPECT_EQ(Hub::instance, first);

    // A newer copy (the next scene's) takes over; the old one, destroyed, leaves it alone.
    Hub* second = scene.CreateObject("newer")->AddComponent<Hub>("second");
    EXPECT_EQ(Hub::instance, second);
    // The first Hub is no longer the instance here, so destroying it must not clear the pointer
    // that now names the second.
    scene.DestroyImmediate(sleeping);
    EXPECT_EQ(Hub::instance, second);
    scene.DestroyImmediate(&second->object());
    EXPECT_EQ(Hub::instance, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"first awake, instance me", "second awake, instance me",
                                                 "first destroyed, instance other", "second destroyed, instance me"}));
}

TEST_F(SceneSingletonTest, WithFirstStaysALaterCopyStaysIdle) {
    Runner* first = scene.CreateObject("a")->AddComponent<Runner>();
    Runner* second = scene.CreateObject("b")->AddComponent<Runner>();
    EXPECT_TRUE(first->IsInstance());
    EXPECT_FALSE(second->IsInstance());
    // The idle copy goes first: its end must leave the instance alone, while the end of the real
    // instance below sets it to null.
    scene.DestroyImmediate(&second->object());
    EXPECT_EQ(Runner::instance, first);
    scene.DestroyImmediate(&first->object());
    EXPECT_EQ(Runner::instance, nullptr);
}

TEST(SubscriptionsTest, HandlersLeaveTheirEventsWhenClearedOrDestroyed) {
    Event<int> changed;
    Event<> moved;
    std::vector<std::string> heard;
    // Added straight to the event, outside the group, so it outlives both Clear() and the group:
    // it hears 1 and 2, and is the one handler counted at the end.
    changed.Add([&](int v) { heard.push_back("other " + std::to_string(v)); });
    {
        Subscriptions subscriptions;
        subscriptions.Add(changed, [&](int v) { heard.push_back("mine " + std::to_string(v)); });
        subscriptions.Add(moved, [&] { heard.push_back("moved"); });
        changed.Invoke(1);
        moved.Invoke();
        subscriptions.Clear();
        changed.Invoke(2);
        // A cleared group can be used again; this handler is left for the destructor to take off.
        subscriptions.Add(moved, [&] { heard.push_back("moved again"); });
        moved.Invoke();
    }
    // The group has gone out of scope, so this call adds nothing to what was heard.
    moved.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"other 1", "mine 1", "moved", "other 2", "moved again"}));
    EXPECT_EQ(changed.Count(), 1u);
    EXPECT_EQ(moved.Count(), 0u);
}

// A scene's event goes with its owner, which may go before a listener does.
TEST(SubscriptionsTest, AnEventGoneFirstLeavesTheListenerNothingToTakeOff) {
    Subscriptions subscriptions;
    Event<> kept;
    auto gone = std::make_unique<Event<int>>();
    subscriptions.Add(*gone, [](int) {});
    subscriptions.Add(kept, [] {});
    gone.reset();
    subscriptions.Clear();  // the address sanitizer sees any touch of the freed event
    EXPECT_EQ(kept.Count(), 0u);
}

}  // namespace
