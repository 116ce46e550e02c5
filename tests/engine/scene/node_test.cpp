/*
 * Records which hooks run, and in what order, as nodes enter, process, take input and leave a
 * tree. Journaled nodes append a line per hook to a journal owned by the fixture and reached
 * through a global pointer. Most tests build a few nodes, clear the journal to drop the entry
 * lines, run a frame or push an event, and compare the exact list. Others look directly at paths,
 * weak handles, deferred calls and scene changes.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "support/tree_fixture.h"

namespace {

using engine::InputEvent;
using engine::Node;

// Null outside a running test, and note() checks for that.
std::vector<std::string>* g_journal = nullptr;

struct Journaled : Node {
    explicit Journaled(std::string name) : Node(std::move(name)) {}
    void note(const std::string& what) {
        if (g_journal) g_journal->push_back(what + " " + name());
    }
    void _enter_tree() override { note("enter"); }
    void _ready() override { note("ready"); }
    void _exit_tree() override { note("exit"); }
    void _process(double) override { note("process"); }
    void _input(const InputEvent&) override {
        note("input");
        // Only a node with this exact name takes the event, so a test chooses where input stops by
        // naming a node.
        if (name() == "stopper") tree()->set_input_as_handled();
    }
    void _unhandled_input(const InputEvent&) override { note("unhandled"); }
};

class Nodes : public ::testing::Test, public testing_support::TreeFixture {
protected:
    void SetUp() override { g_journal = &journal; }
    // The journal is destroyed before the fixture base, so a hook that ran while the base is torn
    // down would otherwise write into a dead vector.
    void TearDown() override { g_journal = nullptr; }
    std::vector<std::string> journal;
};

TEST_F(Nodes, HooksRunInTreeOrder) {
    auto a = std::make_unique<Journaled>("a");
    a->add<Journaled>("b");
    a->add<Journaled>("c");
    Node& added = root().add_child(std::move(a));
    // A parent enters before its children but becomes ready after them, so _ready() can rely on
    // the children being ready.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "enter c", "ready b", "ready c", "ready a"}));
    journal.clear();
    tree.frame(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"process a", "process b", "process c"}));
    journal.clear();
    added.queue_free();
    tree.frame(0.016);
    // The free waits until processing is over, so all three nodes still process in this frame.
    // They then leave in the reverse of the order they entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"process a", "process b", "process c", "exit c", "exit b", "exit a"}));
}

TEST_F(Nodes, AnAddedChildComesBackAsItsOwnType) {
    auto child = std::make_unique<Journaled>("typed");
    Journaled* made = child.get();
    auto& added = root().add_child(std::move(child));
    static_assert(std::is_same_v<decltype(added), Journaled&>);
    EXPECT_EQ(&added, made);
    EXPECT_EQ(added.parent(), &root());
    // Handed over as a plain node, it comes back as one.
    Node& plain = root().add_child(std::unique_ptr<Node>(std::make_unique<Journaled>("plain")));
    EXPECT_EQ(plain.name(), "plain");
}

TEST_F(Nodes, AChildAddedWhileEnteringEntersOnce) {
    struct Builder : Journaled {
        Builder() : Journaled("builder") {}
        void _enter_tree() override {
            Journaled::_enter_tree();
            // The child is added while its parent is still entering, so both the add and the
            // parent's walk over its children could enter it; the journal must show one entry. The
            // lookup avoids a second child should the node enter again.
            if (!find_child("made")) add<Journaled>("made");
        }
    };
    root().add<Builder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter builder", "enter made", "ready made", "ready builder"}));
}

TEST_F(Nodes, ReadyRunsOnlyOnTheFirstEntry) {
    auto& node = root().add<Journaled>("a");
    // Ownership passes to the local pointer, which keeps the node alive between its two entries.
    auto detached = root().remove_child(node);
    root().add_child(std::move(detached));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "ready a", "exit a", "enter a"}));
}

TEST_F(Nodes, PathsFindNodes) {
    auto& board = root().add<Node>("Board");
    auto& hud = board.add<Node>("Hud");
    root().add<Node>("Sfx");
    struct Case {
        const Node* from;
        std::string path;
        std::string expected;
    };
    // Relative paths start at the given node: from Hud, ../../Sfx climbs to Board, then to the
    // root, then down to Sfx. An absolute path must begin with the root's own name, so /other/Sfx
    // finds nothing. A null result is compared as an empty string.
    for (const Case& c : std::vector<Case>{{&root(), "Board/Hud", "/root/Board/Hud"},
                                           {&hud, "..", "/root/Board"},
                                           {&hud, "../../Sfx", "/root/Sfx"},
                                           {&hud, "/root/Sfx", "/root/Sfx"},
                                           {&hud, ".", "/root/Board/Hud"},
                                           {&board, "Missing", ""},
                                           {&hud, "/other/Sfx", ""}}) {
        Node* found = c.from->get_node(c.path);
        EXPECT_EQ(found ? found->path() : "", c.expected) << c.path;
    }
}

TEST_F(Nodes, QueueFreeWaitsForTheEndOfTheFrame) {
    auto& node = root().add<Node>("gone");
    engine::Weak<Node> weak(node);
    node.queue_free();
    EXPECT_TRUE(weak.alive());
    tree.frame(0.016);
    EXPECT_FALSE(weak.alive());
}

TEST_F(Nodes, ADeferredCallIsSkippedWhenItsNodeIsGone) {
    auto& keeps = root().add<Node>("keeps");
    auto& goes = root().add<Node>("goes");
    int calls = 0;
    keeps.call_deferred([&] { ++calls; });
    goes.call_deferred([&] { ++calls; });
    // Destroys the node at once, while its deferred call is still waiting in the queue.
    root().remove_child(goes).reset();
    EXPECT_EQ(calls, 0);
    tree.frame(0.016);
    EXPECT_EQ(calls, 1);
}

TEST_F(Nodes, InputReachesTheLastNodeFirstAndStopsWhenHandled) {
    root().add<Journaled>("first");
    root().add<Journaled>("stopper");
    root().add<Journaled>("last");
    journal.clear();
    tree.push_input(InputEvent::key(32, true));
    // Siblings get input in reverse order. Once the event is handled, neither the first node nor
    // the unhandled stage sees it.
    EXPECT_EQ(journal, (std::vector<std::string>{"input last", "input stopper"}));
}

TEST_F(Nodes, UnhandledInputFollowsWhenNothingTookTheEvent) {
    root().add<Journaled>("a");
    int gui_calls = 0;
    tree.set_gui_input_hook([&](const InputEvent&) {
        ++gui_calls;
        // Returning false leaves the event untaken, so it goes on to _unhandled_input().
        return false;
    });
    journal.clear();
    tree.push_input(InputEvent::key(32, true));
    EXPECT_EQ(gui_calls, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"input a", "unhandled a"}));
}

TEST_F(Nodes, PausingHoldsPausableNodesOnly) {
    auto& held = root().add<Journaled>("held");
    auto& always = root().add<Journaled>("always");
    always.set_process_mode(Node::ProcessMode::ALWAYS);
    // The child keeps its default mode and runs during the pause because its parent does.
    auto& child = always.add<Journaled>("child");
    (void)held;
    (void)child;
    journal.clear();
    tree.set_paused(true);
    tree.frame(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"process always", "process child"}));
}

TEST_F(Nodes, ASceneChangeKeepsTheLongLivedRootNodes) {
    root().add<Node>("Sfx");
    tree.register_scene("lobby", [] { return std::make_unique<Node>("Lobby"); });
    tree.register_scene("board", [] { return std::make_unique<Node>("Board"); });
    // An unknown name is refused by the return value.
    EXPECT_FALSE(tree.change_scene("missing"));
    ASSERT_TRUE(tree.change_scene("lobby"));
    tree.frame(0.016);
    EXPECT_EQ(tree.current_scene()->name(), "Lobby");
    tree.change_scene("board");
    tree.frame(0.016);
    EXPECT_EQ(tree.current_scene_name(), "board");
    EXPECT_EQ(root().find_child("Lobby"), nullptr);
    EXPECT_NE(root().find_child("Sfx"), nullptr);
    // The Sfx node and the Board scene remain; only the former scene was removed.
    EXPECT_EQ(root().child_count(), 2);
}

TEST_F(Nodes, ANodeFreedInProcessLeavesItsSiblingsRunning) {
    struct SelfFreeing : Node {
        void _process(double) override { queue_free(); }
    };
    // Added first, so its free is queued just before its sibling's turn. The sibling must still
    // process exactly once in each of the two frames.
    root().add<SelfFreeing>();
    root().add<Journaled>("after");
    journal.clear();
    tree.frame(0.016);
    tree.frame(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"process after", "process after"}));
    EXPECT_EQ(root().child_count(), 1);
}

}  // namespace
