/*
 * Tests PilotRoad with scripted steps and checks the step names of the main road. The fixture's
 * steps, the capture sink and Run's frame marks all write to one log, so a single comparison
 * proves both what happened and in which frame. A test adds its steps, moves them into a road with
 * Road(), runs a number of frames and compares the log. The tests of Choose work on the fixture's
 * list directly.
 */
#include "app/pilot/PilotRoad.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/pilot/PilotMainRoad.h"
#include "engine/testing/LogCapture.h"

namespace {

using Progress = PilotStep::Progress;

// A step that answers its frames from a script (then keeps going) and
// writes what the road asks of it to a shared log.
class ScriptedStep : public PilotStep {
 public:
  ScriptedStep(std::string name, std::vector<Progress> script, std::vector<std::string>& log)
      : PilotStep(std::move(name)), script_(std::move(script)), log_(log) {}

  // An empty script means Going on every frame. The midway capture is asked for before Done is
  // returned, so it stands in the log ahead of the road's own capture.
  Progress Advance() override {
    log_.push_back(Name() + " advances");
    const Progress next = at_ < script_.size() ? script_[at_++] : Progress::Going;
    if (next == Progress::Done && !midway.empty()) Capture(midway);
    return next;
  }
  void Leave() override { log_.push_back(Name() + " leaves"); }
  // Counts the refusals: with framesToLeave at 2 the first two calls answer false and the third
  // true.
  bool HasLeft() override {
    if (framesToLeave == 0) return true;
    log_.push_back(Name() + " is leaving");
    --framesToLeave;
    return false;
  }

  // Frames the step takes to have left after its Leave.
  int framesToLeave = 0;

  // A capture the step asks for itself in the frame it is done.
  std::string midway;

 private:
  std::vector<Progress> script_;
  std::size_t at_ = 0;
  std::vector<std::string>& log_;
};

class PilotRoadTest : public ::testing::Test {
 protected:
  // The reference stays good when steps_ grows or is moved into a road, because the step lives on
  // the heap and only its unique_ptr moves.
  ScriptedStep& Add(std::string name, std::vector<Progress> script) {
    auto step = std::make_unique<ScriptedStep>(std::move(name), std::move(script), log_);
    ScriptedStep& added = *step;
    steps_.push_back(std::move(step));
    return added;
  }
  // Moves the fixture's steps out, so they must be added before this call. The sink holds this, so
  // the road must not outlive the fixture.
  PilotRoad Road() {
    return PilotRoad(std::move(steps_), [this](std::string_view step) { log_.push_back("capture " + std::string(step)); });
  }
  // Runs `frames` frames, each marked in the log.
  void Run(PilotRoad& road, int frames) {
    for (int i = 0; i < frames; ++i) {
      log_.push_back("frame");
      road.Frame();
    }
  }
  static std::vector<std::string> Names(const PilotRoad::Steps& steps) {
    std::vector<std::string> names;
    for (const auto& step : steps) names.push_back(step->Name());
    return names;
  }

  PilotRoad::Steps steps_;
  std::vector<std::string> log_;
};

// A done step is captured in its frame and left on the next; a passed one
// leaves no capture; the road ends after its last step.
TEST_F(PilotRoadTest, StepsAreWalkedInOrderEachCapturedWhenDoneAndLeftOnTheNextFrame) {
  Add("signin", {Progress::Going, Progress::Done});
  Add("download", {Progress::Passed});
  Add("kill", {Progress::Done}).midway = "hit";
  PilotRoad road = Road();
  engine::testing::LogCapture log;
  // Seven frames: signin goes on, is done, leaves; download passes; kill is done, leaves; the last
  // frame finds the road at its end and logs it.
  Run(road, 7);
  EXPECT_EQ(log_, (std::vector<std::string>{"frame", "signin advances", "frame", "signin advances", "capture signin",
                                            "frame", "signin leaves", "frame", "download advances", "frame",
                                            "kill advances", "capture hit", "capture kill", "frame", "kill leaves",
                                            "frame"}));
  EXPECT_TRUE(road.Ended());
  EXPECT_FALSE(road.Stopped());
  // Further frames after the end must not log it again.
  Run(road, 3);
  std::size_t ends = 0;
  for (const auto& line : log.lines()) ends += line.text == "the road ends";
  EXPECT_EQ(ends, 1u);
}

// What a step set going ends before the next step starts.
TEST_F(PilotRoadTest, TheNextStepWaitsUntilTheLeftStepHasLeft) {
  Add("ingameshop", {Progress::Done}).framesToLeave = 2;
  Add("servant", {Progress::Done});
  PilotRoad road = Road();
  // Frame 2 calls Leave and gets the first refusal, frame 3 the second. Frame 4 finds the step
  // gone and only moves on, which is why its mark has nothing after it; servant starts in frame 5.
  Run(road, 5);
  EXPECT_EQ(log_, (std::vector<std::string>{"frame", "ingameshop advances", "capture ingameshop", "frame",
                                            "ingameshop leaves", "ingameshop is leaving", "frame",
                                            "ingameshop is leaving", "frame", "frame", "servant advances",
                                            "capture servant"}));
}

TEST_F(PilotRoadTest, AStepThatGivesUpStopsTheRoadThere) {
  Add("fight", {Progress::Going, Progress::GaveUp});
  Add("kill", {Progress::Done});
  PilotRoad road = Road();
  engine::testing::LogCapture log;
  // Frames 3 to 5 leave bare marks: the stopped road advances neither fight nor kill. Its position
  // stays on fight, so it has not ended either.
  Run(road, 5);
  EXPECT_EQ(log_, (std::vector<std::string>{"frame", "fight advances", "frame", "fight advances", "frame", "frame",
                                            "frame"}));
  EXPECT_TRUE(road.Stopped());
  EXPECT_FALSE(road.Ended());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "the road stops at step fight");
}


TEST_F(PilotRoadTest, ChoosingKeepsTheNamedStepsInTheRoadsOrder) {
  Add("signin", {});
  Add("start", {});
  Add("fight", {});
  std::string error;
  ASSERT_TRUE(PilotRoad::Choose(steps_, {"fight", "signin", "fight"}, error)) << error;
  EXPECT_EQ(Names(steps_), (std::vector<std::string>{"signin", "fight"}));
  // No names at all is a valid choice that keeps nothing. The road built from it has ended from
  // the start, and its frame must not reach for a step.
  ASSERT_TRUE(PilotRoad::Choose(steps_, {}, error)) << error;
  EXPECT_TRUE(steps_.empty());
  PilotRoad road = Road();
  Run(road, 1);
  EXPECT_TRUE(road.Ended());
}

// The valid name signin comes first on purpose: fight is still in the list afterwards, which shows
// that nothing is removed before all names are checked.
TEST_F(PilotRoadTest, AnUnknownNameIsRefusedNamingItAndTheRoadsSteps) {
  Add("signin", {});
  Add("fight", {});
  std::string error;
  EXPECT_FALSE(PilotRoad::Choose(steps_, {"signin", "fihgt"}, error));
  EXPECT_EQ(error, "developer.road: \"fihgt\" is not a step of the pilot's road (its steps: signin, fight)");
  EXPECT_EQ(Names(steps_), (std::vector<std::string>{"signin", "fight"}));
}

// The names the settings and the captures' readers use.
TEST(PilotMainRoadTest, TheMainRoadsStepsInOrder) {
  std::vector<std::string> names;
  for (const auto& step : PilotMainRoad::Steps("dev")) names.push_back(step->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"download", "signin", "start", "gamestart", "playstart", "tutorial", "chat", "chatpanel",
                                             "walked", "talk", "fight", "kill", "handin", "tooltip", "inventory", "equip",
                                             "enchant", "craft",
                                             "potion", "postbox", "party", "guild", "exchange", "cashshop", "ingameshop", "servant", "collection", "pictorial", "constellation", "stamp", "dungeon", "instantdungeon", "maze", "pvp", "alliance", "ranking", "worldmap", "portal", "privateland", "summonstone", "roulette", "arcade", "photo", "select"}));
}

}  // namespace
