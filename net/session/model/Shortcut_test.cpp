/*
 * Exercises the shortcut runner from outside: taking nodes from the pool, running them, ending
 * them, and driving them from node and group files. Three small node kinds write what happens to
 * them into one shared journal, and most tests compare that journal, or the pool's idle and active
 * counts, with an exact expectation. Time moves only when a test calls frames.Step, so work that
 * waits stays unfinished until then. The fixture registers the kinds and starts without a root
 * path; tests that need files call UseFiles before they first touch the runner.
 */
#include "net/session/model/Shortcut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "net/session/model/BaseNode.h"

namespace shortcut_test {

using namespace Core::Shortcut;

// One list for the whole test program, written by nodes and end callbacks alike, so its order
// shows how their calls interleave. It outlives each test, which is why SetUp empties it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// ReadValue takes text and frames only. A "refresh" member in a nodes file has no effect; the flag
// is set from code.
struct MessageValue : IValue {
  std::string text;
  std::int32_t frames = 0;
  bool refresh = false;
  void ReadValue(const ShortcutValueReader& r) {
    r.String("text", text);
    r.Int("frames", frames);
  }
};

// Says its text, waiting the given number of frames first (none: ends at once).
class SayNode : public BaseNode<SayNode, MessageValue> {
 public:
  SayNode& SetText(std::string text) {
    value().text = std::move(text);
    return *this;
  }
  SayNode& SetFrames(int frames) {
    value().frames = frames;
    return *this;
  }

 protected:
  // An empty routine means there is nothing to wait for, and the node ends before Execute returns.
  // With frames above zero the text is said only when Wait resumes.
  engine::Routine OnProcess() override {
    if (value().frames <= 0) {
      Journal().push_back("say " + value().text);
      return {};
    }
    return Wait();
  }
  bool OnCheckRefresh() override { return value().refresh; }
  engine::Routine OnRefresh() override {
    Journal().push_back("refresh " + value().text);
    return {};
  }
  void OnEnd() override { Journal().push_back("end " + value().text); }

 private:
  // Kept apart from OnProcess because co_await makes a function a coroutine, and a coroutine can't
  // use the plain returns that OnProcess needs for its immediate case.
  engine::Routine Wait() {
    co_await engine::Frames(value().frames);
    Journal().push_back("say " + value().text);
  }
};

struct GuardianValue : IValue {};

// Overrides no work at all, so executing it ends it at once. It serves to test the key mark.
class GuardianNode : public BaseNode<GuardianNode, GuardianValue> {
 public:
  static constexpr ShortcutTypeAttribute ShortcutType{"guardian_management"};
};

// Throws only after a frame has passed, so the failure comes out of a resumed routine and not out
// of the Execute call itself.
class BrokenNode : public BaseNode<BrokenNode, MessageValue> {
 protected:
  engine::Routine OnProcess() override { return Fail(); }
  void OnEnd() override { Journal().push_back("broken ended"); }

 private:
  engine::Routine Fail() {
    co_await engine::NextFrame();
    throw std::runtime_error("screen missing");
  }
};

class ShortcutTest : public engine::testing::EngineTest {
 protected:
  // The root path is cleared first, so a test that never calls UseFiles runs without files. The
  // kinds must be registered before a test takes nodes by class or by key.
  void SetUp() override {
    EngineTest::SetUp();
    Shortcut::SetRootPath(std::nullopt);
    Shortcut::RegisterNodeType<SayNode>();
    Shortcut::RegisterNodeType<GuardianNode>();
    Shortcut::RegisterNodeType<BrokenNode>();
    Journal().clear();
  }
  void TearDown() override {
    Shortcut::SetRootPath(std::nullopt);
    // root_ stays empty in tests that made no files, and then there is nothing to delete.
    if (!root_.empty()) std::filesystem::remove_all(root_);
    EngineTest::TearDown();
  }

  // A root path holding the given node and group files (an empty text: no file).
  void UseFiles(const std::string& nodes, const std::string& groups) {
    // The test's own name is part of the directory name, which keeps the files of different tests
    // apart.
    root_ = engine::Paths::TempDir() / ("shortcut_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "Shortcut");
    if (!nodes.empty()) engine::Files::WriteText(root_ / "Shortcut" / "Nodes.json", nodes);
    if (!groups.empty()) engine::Files::WriteText(root_ / "Shortcut" / "Groups.json", groups);
    // Set last, when the directory and the files are already in place for the runner to find.
    Shortcut::SetRootPath(root_);
  }

  std::filesystem::path root_;
};

TEST_F(ShortcutTest, RunnerIsOnePersistentObject) {
  Shortcut* runner = Shortcut::instance();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->sceneObject()->name(), "[Singleton]Shortcut");
  EXPECT_EQ(Shortcut::instance(), runner);
  EXPECT_EQ(engine::SceneObject::Find("[Singleton]Shortcut"), runner->sceneObject());
}

// The runner is made before the shutdown, so the null afterwards shows that an existing runner is
// no longer handed out. Taking a node or starting a routine then gives an empty result instead of
// failing.
TEST_F(ShortcutTest, NoRunnerIsMadeOnceTheApplicationQuits) {
  ASSERT_NE(Shortcut::instance(), nullptr);
  engine::Engine::Shutdown();
  EXPECT_EQ(Shortcut::instance(), nullptr);
  EXPECT_EQ(SayNode::Get(), nullptr);
  // The lambda is a temporary that is gone after this statement. It captures nothing, so the
  // coroutine made from it has no reference into it.
  EXPECT_FALSE(Shortcut::RoutineStart([]() -> engine::Routine { co_return; }()).IsRunning());
}

// The idle nodes act as a stack: a ends first and b second, so the next two calls of Get give b
// and then a.
TEST_F(ShortcutTest, TakenNodesAreDistinctAndReusedMostRecentFirst) {
  auto a = SayNode::Get();
  auto b = SayNode::Get();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(Shortcut::instance()->ActiveCount("SayNode"), 2);
  a->SetText("a").Execute();
  b->SetText("b").Execute();
  EXPECT_EQ(Shortcut::instance()->IdleCount("SayNode"), 2);
  EXPECT_EQ(SayNode::Get(), b);
  EXPECT_EQ(SayNode::Get(), a);
}

// The mark replaces the class name as key: the pool counts the node under "guardian_management",
// and a lookup by "GuardianNode" finds nothing.
TEST_F(ShortcutTest, MarkedKindIsPooledUnderItsTypeId) {
  EXPECT_EQ(Shortcut::KeyOf<GuardianNode>(), "guardian_management");
  auto node = Shortcut::GetNode("guardian_management");
  ASSERT_NE(node, nullptr);
  node->Execute(nullptr);
  EXPECT_EQ(Shortcut::instance()->IdleCount("guardian_management"), 1);
  EXPECT_EQ(GuardianNode::Get(), node);
  EXPECT_EQ(Shortcut::GetNode("GuardianNode"), nullptr);
}

TEST_F(ShortcutTest, WorkWithoutRoutineEndsInsideExecute) {
  auto node = SayNode::Get();
  node->SetText("hi").SetOnEnd([](INode&) { Journal().push_back("callback"); });
  node->Execute();
  // The end callback runs before the node's own OnEnd. The group and re-execution tests below rest
  // on this order.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"say hi", "callback", "end hi"}));
  EXPECT_FALSE(node->IsRunning());
  EXPECT_EQ(Shortcut::instance()->IdleCount("SayNode"), 1);
  EXPECT_EQ(Shortcut::instance()->ActiveCount("SayNode"), 0);
}

// Two frames of waiting: after the first Step the node is still at work, and the second Step
// brings the text, the callback and OnEnd together.
TEST_F(ShortcutTest, RoutineWorkEndsOnALaterFrame) {
  auto node = SayNode::Get();
  int ended = 0;
  node->SetText("later").SetFrames(2).SetOnEnd([&](INode&) { ++ended; });
  node->Execute();
  EXPECT_TRUE(node->IsRunning());
  frames.Step();
  EXPECT_EQ(ended, 0);
  frames.Step();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"say later", "end later"}));
  EXPECT_EQ(Shortcut::instance()->IdleCount("SayNode"), 1);
}

// Exit drops the work without the callback, without OnEnd and without giving the node back to the
// pool. The node stays with its holder, who can execute it again; that later run, with no frames
// to wait, is the one that fires the callback set before Exit.
TEST_F(ShortcutTest, ExitStopsWithoutEnding) {
  auto node = SayNode::Get();
  int ended = 0;
  node->SetText("x").SetFrames(1).SetOnEnd([&](INode&) { ++ended; });
  node->Execute();
  node->Exit();
  // Three steps go past the one-frame wait, so a routine that had survived Exit would have written
  // to the journal by now.
  frames.Step(3);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(node->IsRunning());
  EXPECT_NE(SayNode::Get(), node) << "an exited node is still taken";
  node->SetFrames(0).Execute();
  EXPECT_EQ(ended, 1) << "its end callback stays until it really ends";
  EXPECT_EQ(Journal(), (std::vector<std::string>{"say x", "end x"}));
}

TEST_F(ShortcutTest, ExecuteWithoutValueKeepsTheParametersAndWithValueReplacesThem) {
  auto node = SayNode::Get();
  node->SetText("kept").Execute();
  auto again = SayNode::Get();
  ASSERT_EQ(again, node);
  again->Execute();
  // Each run writes two entries, "say kept" and "end kept", so index 2 is the first entry of the
  // second run.
  EXPECT_EQ(Journal()[2], "say kept") << "a node keeps its parameters from its previous use";
  auto replaced = SayNode::Get();
  auto value = std::make_shared<MessageValue>();
  value->text = "new";
  replaced->Execute(value);
  EXPECT_EQ(Journal().back(), "end new");
  MessageValue typed;
  typed.text = "typed";
  // Execute also takes a parameter object directly, here a local one, with the same effect as the
  // shared pointer above.
  SayNode::Get()->Execute(typed);
  EXPECT_EQ(Journal().back(), "end typed");
}

// With the refresh check answering true, OnRefresh runs in place of OnProcess, so there is no
// "say" entry. OnEnd still follows.
TEST_F(ShortcutTest, RefreshWorkReplacesTheProcessWhenAsked) {
  auto node = SayNode::Get();
  node->SetText("screen");
  node->value().refresh = true;
  node->Execute();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"refresh screen", "end screen"}));
}

TEST_F(ShortcutTest, UnknownKeyGivesNoNodeAndAWarning) {
  engine::testing::LogCapture log;
  EXPECT_EQ(Shortcut::GetNode("NoSuchNode"), nullptr);
  EXPECT_TRUE(log.Contains("Not Found Shortcut Type Name ::: NoSuchNode"));
}

// The first run puts the node in the idle pool while the caller still holds it. Executing it again
// must take it out of there, or Get would hand a running node to a second user. At the end node is
// idle again and other, never executed, is the one active.
TEST_F(ShortcutTest, NodeExecutedAgainAfterItEndedIsNotHandedOutWhileItRuns) {
  auto node = SayNode::Get();
  node->SetText("one").Execute();
  node->SetFrames(2).Execute();  // held by the caller, executed while idle
  auto other = SayNode::Get();
  EXPECT_NE(other, node);
  frames.Step(2);
  EXPECT_EQ(Shortcut::instance()->IdleCount("SayNode"), 1);
  EXPECT_EQ(Shortcut::instance()->ActiveCount("SayNode"), 1);
}

// The callback starts a second run while the first is still ending. The first run must then leave
// the node alone: no OnEnd and no return to the pool. So "end loop" appears once, after the second
// run's callback, and the node counts as active in between.
TEST_F(ShortcutTest, NodeExecutedAgainFromItsEndCallbackKeepsRunning) {
  auto node = SayNode::Get();
  bool again = true;
  node->SetText("loop").SetOnEnd([&](INode& n) {
    if (!again) return;
    // Cleared before the nested Execute, so this callback can restart the node only once.
    again = false;
    // The callback receives the base INode, and SetFrames exists only on SayNode, hence the cast.
    static_cast<SayNode&>(n).SetFrames(1).SetOnEnd([](INode&) { Journal().push_back("second end"); });
    n.Execute(nullptr);
  });
  node->Execute();
  EXPECT_TRUE(node->IsRunning());
  EXPECT_EQ(Shortcut::instance()->ActiveCount("SayNode"), 1);
  frames.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"say loop", "say loop", "second end", "end loop"}));
  EXPECT_EQ(Shortcut::instance()->IdleCount("SayNode"), 1);
}

// An exception in the work counts as an end: it is logged, then the callback and OnEnd run as
// usual. Failed stays true afterwards, so the holder can still ask how the run went.
TEST_F(ShortcutTest, FailingWorkIsLoggedAndTheNodeStillEnds) {
  engine::testing::LogCapture log;
  auto node = BrokenNode::Get();
  int ended = 0;
  node->SetOnEnd([&](INode&) { ++ended; });
  node->Execute();
  frames.Step(2);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(log.Contains("screen missing"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"broken ended"}));
  EXPECT_TRUE(node->Failed());
}

TEST_F(ShortcutTest, ARunReportsAFailureOnlyWhenItsWorkFailed) {
  auto node = SayNode::Get();
  node->SetText("fine");
  EXPECT_FALSE(node->Execute().Failed());
  auto broken = BrokenNode::Get();
  broken->Execute();
  EXPECT_FALSE(broken->Failed());  // still at work on its first frame
  frames.Step(2);
  EXPECT_TRUE(broken->Failed());
  // The node has ended but broken still holds it, so it can run again. The earlier failure is
  // forgotten as soon as the new run starts, before its own throw one frame later.
  Shortcut::ExecuteNode(broken.get(), nullptr);  // a new run starts clean
  EXPECT_FALSE(broken->Failed());
}

TEST_F(ShortcutTest, ExecuteNodeAttachesTheEndCallback) {
  auto node = SayNode::Get();
  node->SetText("direct");
  int ended = 0;
  Shortcut::ExecuteNode(node.get(), [&](INode&) { ++ended; });
  // SayNode has no frames to wait here, so the callback has already run when ExecuteNode returns.
  EXPECT_EQ(ended, 1);
}

// A missing root path costs one warning and leaves the tables empty. Running an unknown node or
// group key then does nothing, and its end callback is not called, so a caller must not wait for
// it. Nodes taken by class don't depend on the files.
TEST_F(ShortcutTest, WithoutRootPathTheFilesAreNotReadAndNodesStillWork) {
  engine::testing::LogCapture log;
  ASSERT_NE(Shortcut::instance(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Unsupported platform : Linux"), 1);
  EXPECT_TRUE(Shortcut::instance()->dataNodes().empty());
  bool ended = false;
  Shortcut::ExecuteNodeByData("hello", [&](INode&) { ended = true; });
  Shortcut::ExecuteGroupByData("intro", [&](const std::string&) { ended = true; });
  EXPECT_FALSE(ended);
  EXPECT_NE(SayNode::Get(), nullptr);
}

// Each entry tests one rule. The "$type" member is ignored, as the kind comes from NodeTypeName
// alone. The text in "frames" is refused by the reader, so "bye" keeps 0 frames and ends at once.
// The second "hello" loses to the first when looked up by key. "ghost" names a kind that is not
// registered.
constexpr const char* kNodes = R"([
  {"Key": "hello", "NodeTypeName": "SayNode", "Value": {"$type": "Evil.Type, Other", "text": "hello", "frames": 1}},
  {"Key": "bye", "NodeTypeName": "SayNode", "Value": {"text": "bye", "frames": "not a number"}},
  {"Key": "hello", "NodeTypeName": "SayNode", "Value": {"text": "second definition"}},
  {"Key": "ghost", "NodeTypeName": "System.Diagnostics.Process", "Value": {"text": "x"}}
])";
// The middle step ends at once and the outer two wait a frame, so the group covers both ways of
// moving on. "hello" is used twice to show that a definition can be repeated.
constexpr const char* kGroups = R"([
  {"Key": "intro", "Shortcuts": [{"Key": "hello"}, {"Key": "bye"}, {"Key": "hello"}]}
])";

TEST_F(ShortcutTest, NodeDefinitionRunsItsKindWithItsParameters) {
  UseFiles(kNodes, kGroups);
  // The table keeps all four entries, the repeated key and the unknown kind included.
  ASSERT_EQ(Shortcut::instance()->dataNodes().size(), 4u);
  EXPECT_EQ(Shortcut::instance()->dataNodes()[3].Value, nullptr) << "an unknown kind gets no parameters";
  int ended = 0;
  Shortcut::ExecuteNodeByData("bye", [&](INode&) { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"say bye", "end bye"}));
  engine::testing::LogCapture log;
  Shortcut::ExecuteNodeByData("ghost", [&](INode&) { ++ended; });
  // Still 1 from "bye": a definition of an unknown kind runs nothing and its callback is not
  // called.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(log.Contains("Not Found Shortcut Type Name ::: System.Diagnostics.Process"));
}

// The end callback of one step starts the next. In the first frame "hello" speaks and its callback
// starts "bye", which runs entirely inside it and starts the third step; only then do "end bye"
// and "end hello" follow. The third step waits for the second frame, and its end reports the
// group's key.
TEST_F(ShortcutTest, GroupRunsItsStepsInTurnAndReportsItsEnd) {
  UseFiles(kNodes, kGroups);
  std::vector<std::string> ends;
  Shortcut::ExecuteGroupByData("intro", [&](const std::string& key) { ends.push_back(key); });
  EXPECT_EQ(Journal(), (std::vector<std::string>{}));
  frames.Step();  // the first step waits one frame
  // Each end starts the next step before the ending node's own clean-up.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"say hello", "say bye", "end bye", "end hello"}));
  EXPECT_TRUE(ends.empty());
  frames.Step();
  EXPECT_EQ(ends, (std::vector<std::string>{"intro"}));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"say hello", "say bye", "end bye", "end hello", "say hello",
                                                 "end hello"}));
  ends.clear();
  Shortcut::ExecuteGroupByData("intro", [&](const std::string& key) { ends.push_back(key); });
  EXPECT_EQ(ends, (std::vector<std::string>{"intro"})) << "a finished group only reports its end";
}

// Using the runner with a root path but no files writes both files, each to hold an empty list, so
// that there is something to fill in. Only the first two characters are compared, which leaves
// room for a line end.
TEST_F(ShortcutTest, MissingFilesAreCreatedEmpty) {
  UseFiles("", "");
  ASSERT_NE(Shortcut::instance(), nullptr);
  EXPECT_TRUE(Shortcut::instance()->dataNodes().empty());
  EXPECT_TRUE(Shortcut::instance()->dataGroups().empty());
  const auto text = engine::Files::ReadText(root_ / "Shortcut" / "Nodes.json");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->substr(0, 2), "[]");
  EXPECT_TRUE(engine::Files::Exists(root_ / "Shortcut" / "Groups.json"));
}

TEST_F(ShortcutTest, SaveWritesTheJsonOfItsDataReplacingTheFileAndHandsTheDataBack) {
  UseFiles("", "");
  // UseFiles makes only the "Shortcut" directory, so Save has to create "Tool" by itself.
  const std::filesystem::path file = root_ / "Tool" / "Saved.json";
  const std::vector<std::string> first{"a", "b"};
  EXPECT_EQ(Shortcut::Save(first, file), first);
  // Both sides are compared as parsed JSON, so the layout of the text doesn't matter here; the
  // indentation has its own check below.
  EXPECT_EQ(nlohmann::json::parse(*engine::Files::ReadText(file)), nlohmann::json(first));
  // A file there is replaced, not added to; the text is indented.
  const std::vector<std::string> second{"c"};
  Shortcut::Save(second, file);
  const auto text = engine::Files::ReadText(file);
  ASSERT_TRUE(text);
  EXPECT_EQ(nlohmann::json::parse(*text), nlohmann::json(second));
  EXPECT_NE(text->find("\n  "), std::string::npos);
}

// The node file stops in the middle of an object. Its table stays empty and the error is logged,
// while the group file beside it is still read: one broken file doesn't cost the other.
TEST_F(ShortcutTest, BrokenFileLeavesItsTableEmpty) {
  engine::testing::LogCapture log;
  UseFiles("[{\"Key\": ", kGroups);
  ASSERT_NE(Shortcut::instance(), nullptr);
  EXPECT_TRUE(Shortcut::instance()->dataNodes().empty());
  EXPECT_EQ(Shortcut::instance()->dataGroups().size(), 1u);
  EXPECT_TRUE(log.Contains("could not be read"));
}

}  // namespace shortcut_test
