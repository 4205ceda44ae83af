/*
 * Drives nodes, components and scenes frame by frame, and checks the order of their hooks and what
 * is still alive. Each Probe writes its hooks into one string owned by the fixture, and a test may
 * hang an action on a hook to disturb the engine in the middle of a frame. TakeTrace empties the
 * string, so a comparison covers only what happened since the last one. A Handle turns empty once
 * its target is destroyed, which makes it the way to ask whether something still lives.
 */
#include "engine/base/port.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/waits.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

/// Writes "<node>.<hook> " for each hook, then runs what the test has put there.
class Probe : public Component {
public:
    explicit Probe(std::string& trace) : m_Trace(trace) {}

    std::map<std::string, std::function<void()>> m_On;

private:
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnLowMemory() override { Note("memory"); }

    void Note(const std::string& hook) {
        // Written before the action runs, so hooks that the action sets off come later in the
        // trace.
        m_Trace += GetNode().Name() + "." + hook + " ";
        if (m_On.contains(hook)) m_On[hook]();
    }

    std::string& m_Trace;
};

// A base of its own, listed before EngineTest, so that the string is built first and destroyed
// last. Probes that are still alive when the fixture ends can then write to it.
struct Traced {
    std::string m_Trace;
};

class SceneTest : protected Traced, public EngineTest {
protected:
    Probe& AddProbe(Node& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<Probe>(m_Trace);
    }
    std::string TakeTrace() { return std::exchange(m_Trace, {}); }

    Scenes& m_Scenes = Service<Scenes>();
};

TEST_F(SceneTest, ALoadWakesEverythingThenCompletesThenStarts) {
    m_Scenes.Register("Scenes/one", [&](Node& root) {
        AddProbe(root, "a");
        Probe& shy = AddProbe(root, "shy");
        // Disabled while waking, so it gets neither OnEnable nor Start until it is enabled again.
        shy.m_On["wake"] = [&shy] { shy.SetEnabled(false); };
        // Inactive before the load wakes the scene, so none of its hooks shows up in the traces
        // below.
        AddProbe(root, "hidden").GetNode().SetActive(false);
    });
    const Routine load = m_Scenes.LoadAdditive("Scenes/one");
    EXPECT_FALSE(m_Scenes.IsLoaded("Scenes/one"));

    // The lambda captures nothing on purpose: captures would live in a temporary that is gone
    // while the routine still waits, whereas parameters are kept in the routine's own frame.
    Await([](Routine loading, std::string* trace) -> Routine {
        co_await loading;
        *trace += "loaded ";
    }(load, &m_Trace));
    // "loaded" stands between the waking and the first start, so code that awaits a load can still
    // prepare things before any Start.
    EXPECT_EQ(TakeTrace(), "a.wake a.enable shy.wake loaded a.start a.update a.late ");

    Node& root = m_Scenes.Active();
    root.Find("a")->SetActive(false);
    root.Find("shy")->Require<Probe>().SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.disable shy.enable shy.start shy.update shy.late ");

    Await(m_Scenes.Unload("Scenes/one"));
    // The disabling comes before the destruction. "a" was already inactive, so it has no second
    // disable.
    EXPECT_EQ(TakeTrace(), "shy.disable a.destroy shy.destroy ");
}

TEST_F(SceneTest, ASingleLoadSparesOnlyKeptNodesAndEndsPendingTasks) {
    Routine pending;
    Handle<Node> kept;
    m_Scenes.Register("empty", [](Node&) {});
    m_Scenes.Register("busy", [&](Node& root) {
        kept = root.AddChild("kept");
        kept->KeepAcrossLoads();
        pending = AddProbe(root, "a").StartTask(
            [](Routine never) -> Routine { co_await never; }(Promise<>().GetTask()));
    });
    Await(m_Scenes.LoadAdditive("busy"));
    EXPECT_TRUE(pending.IsRunning());

    Await(m_Scenes.LoadSingle("empty"));
    EXPECT_FALSE(pending.IsRunning());
    EXPECT_FALSE(m_Scenes.IsLoaded("busy"));
    EXPECT_EQ(m_Scenes.Active().Name(), "empty");
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AFailedLoadLeavesNothingBehind) {
    m_Scenes.Register("broken", [&](Node& root) {
        AddProbe(root, "a");
        throw std::runtime_error("no such table");
    });
    EXPECT_THROW(Await(m_Scenes.LoadAdditive("broken")), std::runtime_error);
    EXPECT_THROW(Await(m_Scenes.LoadSingle("unknown")), std::invalid_argument);
    EXPECT_FALSE(m_Scenes.IsLoaded("broken"));
    // The builder threw after adding "a", and what it had built is dropped without ever waking.
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(SceneTest, DestructionIsDeferredTimedOrImmediate) {
    const Handle<Node> deferred = Root().AddChild("deferred");
    const Handle<Node> timed = Root().AddChild("timed");
    const Handle<Probe> alone = AddProbe(Root(), "alone");

    deferred->Destroy();
    timed->Destroy(1);
    // Destroys the component and leaves its node, which is still found below.
    alone->DestroyNow();
    EXPECT_TRUE(deferred);
    EXPECT_THROW(alone->SetEnabled(true), EmptyHandleError);
    EXPECT_EQ(Root().Find("alone")->Get<Probe>(), nullptr);

    // Deferred destruction is done by the frames, and 30 of them make up the second given to
    // Destroy: the timed node outlives 29 and goes with the next.
    RunFrames(29);
    EXPECT_FALSE(deferred);
    EXPECT_TRUE(timed);
    RunFrames();
    EXPECT_FALSE(timed);
}

TEST_F(SceneTest, DestroyingTheChildrenSparesThoseAddedAfterwards) {
    Node& list = Root().AddChild("list");
    const Handle<Node> old = list.AddChild("old");
    // Marks the children present at this moment, though they stay alive until the frame. One added
    // later is not among them.
    list.DestroyChildren();
    const Handle<Node> fresh = list.AddChild("fresh");
    EXPECT_TRUE(old);

    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
}

TEST_F(SceneTest, HooksMayDestroyAnythingAndThrow) {
    Node& parent = Root().AddChild("parent");
    Probe& first = AddProbe(parent, "a");
    Probe& second = AddProbe(parent, "b");
    AddProbe(Root(), "c").m_On["update"] = [] { throw std::runtime_error("refused"); };
    first.m_On["update"] = [&] {
        first.GetNode().DestroyNow();
        // By now the destroy hook of "a" has taken the parent and "b" with it. A component added
        // to a destroyed node is itself destroyed at once and runs no hook.
        EXPECT_TRUE(AddProbe(second.GetNode(), "stillborn").IsDestroyed());
    };
    first.m_On["destroy"] = [&] { parent.DestroyNow(); };
    TakeTrace();

    RunFrames();
    // "b" goes before its first update. The exception from "c" costs it the rest of that hook
    // only, as its late update still follows.
    EXPECT_EQ(TakeTrace(),
              "a.start b.start c.start a.update a.disable a.destroy b.disable b.destroy c.update c.late ");
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("refused"));
}

TEST_F(SceneTest, AVisitThatDestroysComponentsSkipsNoOther) {
    Node& node = Root().AddChild("node");
    std::vector<Probe*> probes;
    for (int i = 0; i < 5; ++i) probes.push_back(&node.Add<Probe>(m_Trace));

    std::vector<Probe*> visited;
    node.ForEach<Probe>([&](Probe& probe) {
        visited.push_back(&probe);
        if (&probe != probes[1]) return;
        // One already visited, the one being visited and one still to come. The last is passed
        // over, and the visit must still reach the fifth.
        for (const int doomed : {0, 1, 3}) probes[doomed]->DestroyNow();
    });
    EXPECT_THAT(visited, ElementsAre(probes[0], probes[1], probes[2], probes[4]));
}

TEST_F(SceneTest, HierarchyHooksSeeTheNewActivityAndSpareTheDestroyed) {
    struct Watcher : Component {
        std::string seen;
        void OnParentChanged() override { seen += GetNode().IsActive() ? "shown " : "hidden "; }
        void OnMoved() noexcept override { seen += "moved "; }
    };
    Node& pocket = Root().AddChild("pocket");
    pocket.SetActive(false);
    Node& node = Root().AddChild("node");
    const Watcher& watcher = node.Add<Watcher>();

    node.SetParent(pocket);
    node.WorldPosition();
    node.DestroyNow();
    node.SetRotation(1);
    // The activity seen is that under the new parent, hence "hidden". The rotation after the
    // destruction adds no second "moved".
    EXPECT_EQ(watcher.seen, "moved hidden ");
}

TEST_F(SceneTest, WhatALateUpdateMakesStartsBeforeItIsDrawn) {
    // "b" is made after the frame's usual starts, yet it must not be drawn before its own Start.
    AddProbe(Root(), "a").m_On["late"] = [this] { AddProbe(Root(), "b"); };
    Engine::Current().On(Phase::Draw).Connect(*this, [this] { m_Trace += "draw "; });
    RunFrames();
    EXPECT_THAT(TakeTrace(), testing::EndsWith("b.start draw "));
}

TEST_F(SceneTest, NothingTakesTheKeptRootAway) {
    // Moves the scene ahead of the kept root, so a load cannot tell that root by its place.
    m_Scenes.Register("town", [](Node& root) { root.SetSiblingIndex(0); });
    Await(m_Scenes.LoadAdditive("town"));
    EXPECT_THROW(Root().Destroy(), std::logic_error);
    EXPECT_THROW(Root().DestroyNow(), std::logic_error);
    EXPECT_THROW(Root().SetParent(m_Scenes.Active()), std::logic_error);

    const Handle<Node> kept = Root().AddChild("kept");
    Await(m_Scenes.LoadSingle("town"));
    EXPECT_TRUE(kept);
    // The kept root and the new "town"; the earlier "town" is gone.
    EXPECT_EQ(m_Scenes.Roots().size(), 2u);
}

TEST_F(SceneTest, NoFrameRunsWhilePaused) {
    AddProbe(Root(), "a");
    TakeTrace();
    Engine::Current().SetPaused(true);
    // Repeating the state tells nobody anything, so the trace has a single "pause". Low memory is
    // still reported while paused.
    Engine::Current().SetPaused(true);
    RunFrames();
    Engine::Current().ReportLowMemory();
    Engine::Current().SetPaused(false);
    EXPECT_EQ(TakeTrace(), "a.pause a.memory a.resume ");
}

TEST_F(SceneTest, TransformAndActivityFollowTheParent) {
    Node& arm = Root().AddChild("arm");
    Node& hand = AddProbe(arm, "hand").GetNode();
    hand.SetPosition(Vec3(1, 0, -1));
    EXPECT_EQ(hand.WorldPosition(), Vec3(1, 0, -1));

    arm.SetPosition(Vec3(10, 0, 5));
    arm.SetScale({2, 2});
    arm.SetRotation(90);
    // The scale makes (1, 0) into (2, 0), the quarter turn makes that (0, 2), and the arm's
    // position brings it to (10, 2). Depth is neither scaled nor turned: -1 + 5 = 4.
    EXPECT_LT(glm::distance(hand.WorldPosition(), Vec3(10, 2, 4)), 1e-5f);

    Node& pocket = Root().AddChild("pocket");
    pocket.SetScale({4, 4});
    pocket.SetActive(false);
    TakeTrace();
    hand.SetParent(pocket, Keep::WorldPosition);
    // To stay at (10, 2, 4) under a parent scaled by 4, the hand needs 10 / 4 = 2.5 and 2 / 4 =
    // 0.5, with its depth unchanged.
    EXPECT_LT(glm::distance(hand.Position(), Vec3(2.5f, 0.5f, 4)), 1e-5f);
    EXPECT_EQ(TakeTrace(), "hand.disable ");
    EXPECT_EQ(Root().Find("pocket/hand"), &hand);
    // The hand is inactive through its parent, and the plain search passes over such components.
    EXPECT_EQ(Root().FindInChildren<Probe>(), nullptr);
    EXPECT_NE(Root().FindInChildren<Probe>(Search::All), nullptr);
    // The hand is a child of the pocket, so this would close a circle.
    EXPECT_THROW(pocket.SetParent(hand), std::invalid_argument);

    pocket.SetSiblingIndex(0);
    EXPECT_THAT(Root().Children(), ElementsAre(&pocket, &arm));
}

struct Till {
    virtual ~Till() = default;
};

class Shop : public Singleton<Shop>, public Till {
public:
    bool m_Opened = false;

private:
    void OnAwake() override {
        m_Opened = true;
        // Offers the shop under its interface as well. It is never withdrawn by hand: the port is
        // empty again once the shop is destroyed.
        Port<Till>::Provide(*this);
    }
};

TEST_F(SceneTest, TheFirstSingletonToWakeServesUntilItIsDestroyed) {
    // With no shop awake, Instance gives an empty handle, which throws when it is used.
    EXPECT_THROW(Shop::Instance()->SetEnabled(true), EmptyHandleError);
    Shop& first = Root().AddChild("first").Add<Shop>();
    Shop& second = Root().AddChild("second").Add<Shop>();

    EXPECT_THAT(TakeLog(LogType::Warning),
                ElementsAre("Singleton instance second (Shop) already exists. Destroying it."));
    // The latecomer loses its component before OnAwake, while the node that carried it stays.
    EXPECT_TRUE(second.IsDestroyed() && !second.m_Opened && !second.GetNode().IsDestroyed());
    EXPECT_EQ(Shop::Instance(), &first);
    EXPECT_EQ(Port<Till>::Get(), &first);

    first.GetNode().DestroyNow();
    EXPECT_FALSE(Shop::HasInstance());
    EXPECT_FALSE(Port<Till>::Get());
}

TEST_F(SceneTest, ASingletonMayOutliveItsSceneAndWakeDisabled) {
    m_Scenes.Register("town", [](Node& root) {
        Shop& shop = root.AddChild("shop").Add<Shop>();
        // Both flags can still be set after Add, because a scene's components wake only when its
        // builder is done.
        shop.m_DontDestroy = true;
        shop.m_DisabledAfterAwake = true;
    });
    Await(m_Scenes.LoadAdditive("town"));
    Await(m_Scenes.Unload("town"));
    // OnAwake has run before the shop was disabled, and the shop outlived the unloading of its
    // scene.
    EXPECT_TRUE(Shop::Instance()->m_Opened);
    EXPECT_FALSE(Shop::Instance()->IsEnabled());
}

}  // namespace
}  // namespace quoffles
