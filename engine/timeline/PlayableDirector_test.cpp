/*
 * Drives a director through whole frames and compares the calls its clips receive with an expected
 * log. The fixture builds a timeline of three logging clips on two tracks and a director whose
 * stopped event writes to the same log, so the order between clip hooks, graph hooks and the event
 * can be checked in one sequence. Steps of 0.25 seconds place the playhead exactly on or between
 * clip boundaries. The tests cover the end modes, manual time changes, bindings, mutes, eases and
 * the director's lifetime.
 */
#include "engine/timeline/PlayableDirector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Writes what the director calls, with the director's time, into a shared log.
class LoggingClip : public ClipBehaviour {
 public:
  // The director is taken as a reference to a pointer because the fixture creates the clips first
  // and fills the pointer in afterwards.
  LoggingClip(std::string name, std::vector<std::string>& log, const PlayableDirector*& director)
      : name_(std::move(name)), log_(log), director_(director) {}

  Object* lastBinding = nullptr;
  double lastLocalTime = -1.0;

  void OnGraphStart() override { log_.push_back("graph start " + name_); }
  void OnGraphStop() override { log_.push_back("graph stop " + name_); }
  void OnClipStart(const Frame&) override { log_.push_back("start " + name_ + " @" + Now()); }
  void OnClipStop(const Frame&) override { log_.push_back("stop " + name_ + " @" + Now()); }
  float lastWeight = -1.0f;

  void ProcessFrame(const Frame& f) override {
    lastBinding = f.binding;
    lastLocalTime = f.localTime;
    lastWeight = f.weight;
  }

 private:
  // Cuts the six-decimal text to four characters without rounding, so 0.125 is logged as 0.12 and
  // 0.625 as 0.62.
  std::string Now() const { return std::to_string(director_->time()).substr(0, 4); }

  std::string name_;
  std::vector<std::string>& log_;
  const PlayableDirector*& director_;
};

class DirectorTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Multiples of 0.25 are exact in binary, so the summed times compare equal without drift.
    frames.SetFrameDelta(0.25);
    asset = std::make_shared<TimelineAsset>();
    // Walk covers 0.5 to 1.0 and wave 1.0 to 1.5, which share a boundary and set the duration of
    // 1.5. Blip covers 0.3 to 0.4 and so falls between the frames at 0.25 and 0.5.
    asset->tracks.push_back({"_anim", "Animation", false, {Clip("walk", 0.5, 0.5), Clip("wave", 1.0, 0.5)}});
    asset->tracks.push_back({"sound", "SoundEvent", false, {Clip("blip", 0.3, 0.1)}});
    director = SceneObject::Create("cutscene")->AddComponent<PlayableDirector>();
    seen = director;
    director->stopped().Add([this](PlayableDirector* d) {
      EXPECT_EQ(d, director);
      log.push_back("stopped");
    });
  }

  TimelineClip Clip(const std::string& name, double start, double duration) {
    auto behaviour = std::make_shared<LoggingClip>(name, log, seen);
    // Borrowed pointers in order of creation: walk is 0, wave is 1, blip is 2. The shared pointer
    // in the returned clip keeps the behaviour alive.
    clips.push_back(behaviour.get());
    return TimelineClip{name, start, duration, "PlayableAsset", behaviour};
  }

  std::shared_ptr<TimelineAsset> asset;
  PlayableDirector* director = nullptr;
  const PlayableDirector* seen = nullptr;
  std::vector<LoggingClip*> clips;
  std::vector<std::string> log;
};

TEST_F(DirectorTest, PlaysClipsAtTheirBoundariesAndStopsAtTheEnd) {
  director->Play(asset);
  EXPECT_TRUE(director->isPlaying());
  EXPECT_DOUBLE_EQ(director->duration(), 1.5);
  frames.Step(5);
  EXPECT_DOUBLE_EQ(director->time(), 1.25);
  // The sixth step reaches 1.5, where the default mode stops the director and puts the time back
  // to 0.
  frames.Step();
  EXPECT_FALSE(director->isPlaying());
  EXPECT_DOUBLE_EQ(director->time(), 0.0);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "graph start walk", "graph start wave", "graph start blip",
                     "start blip @0.50", "stop blip @0.50",  // passed over between 0.25 and 0.5
                     "start walk @0.50", "stop walk @1.00", "start wave @1.00", "stop wave @1.50",
                     "graph stop walk", "graph stop wave", "graph stop blip", "stopped"}));
  EXPECT_FALSE(director->graphBuilt());
}

TEST_F(DirectorTest, LoopsOrHoldsAtTheEnd) {
  director->SetExtrapolationMode(PlayableDirector::WrapMode::Loop);
  director->Play(asset);
  frames.Step(5);
  log.clear();
  frames.Step(3);  // 1.5 wraps to 0, then 0.25, 0.5
  EXPECT_TRUE(director->isPlaying());
  EXPECT_DOUBLE_EQ(director->time(), 0.5);
  // Wave's stop carries 1.50 because the director applies the end of the timeline before it wraps
  // to 0.
  EXPECT_EQ(log, (std::vector<std::string>{"stop wave @1.50", "start blip @0.50", "stop blip @0.50", "start walk @0.50"}));

  director->Stop();
  log.clear();
  director->SetExtrapolationMode(PlayableDirector::WrapMode::Hold);
  director->Play();
  frames.Step(10);
  EXPECT_TRUE(director->isPlaying());
  EXPECT_DOUBLE_EQ(director->time(), 1.5);
  EXPECT_EQ(log.back(), "start wave @1.00");  // held on its last frame, not stopped
  director->Stop();
  // The last five entries are wave's stop, the three graph stops and the stopped event.
  EXPECT_EQ(log[log.size() - 5], "stop wave @1.50");
  EXPECT_EQ(log.back(), "stopped");
}

TEST_F(DirectorTest, TimeCanBeSetPausedAndScaled) {
  director->Play(asset);
  director->SetTime(1.0);
  frames.Step();  // 1.25: inside wave only
  // The step runs from 1.0 to 1.25. Walk and blip began before 1.0, so the jump over them neither
  // starts nor stops them.
  EXPECT_EQ(log.back(), "start wave @1.25");
  EXPECT_DOUBLE_EQ(clips[1]->lastLocalTime, 0.25);
  director->Pause();
  frames.Step(4);
  EXPECT_DOUBLE_EQ(director->time(), 1.25);
  EXPECT_FALSE(director->isPlaying());
  director->Resume();
  director->SetTime(0.0);
  Time::SetTimeScale(0.5f);
  frames.Step();
  EXPECT_DOUBLE_EQ(director->time(), 0.125);
  // The scaled step is 0.25 times 0.5. Wave stops although the playhead went backwards, since
  // stopping depends only on where it lands.
  EXPECT_EQ(log.back(), "stop wave @0.12");
  director->SetTimeUpdateMode(PlayableDirector::UpdateMode::UnscaledGameTime);
  frames.Step();
  EXPECT_DOUBLE_EQ(director->time(), 0.375);
  director->SetTimeUpdateMode(PlayableDirector::UpdateMode::Manual);
  frames.Step();
  EXPECT_DOUBLE_EQ(director->time(), 0.375);
  director->Advance(0.25);
  EXPECT_DOUBLE_EQ(director->time(), 0.625);
  // Blip was entered at 0.375 and stops in this same step; stops run before starts, so walk's
  // start is the last entry.
  EXPECT_EQ(log.back(), "start walk @0.62");
}

TEST_F(DirectorTest, BindsTracksByNameAndLeavesMutedTracksOut) {
  auto* animator = SceneObject::Create("actor");
  director->SetGenericBinding("_anim", animator);
  const std::vector<PlayableDirector::Output> outputs = director->outputs();
  EXPECT_TRUE(outputs.empty());  // no timeline yet
  director->SetAsset(asset);
  ASSERT_EQ(director->outputs().size(), 2u);
  EXPECT_EQ(director->outputs()[0].streamName, "_anim");
  EXPECT_EQ(director->GetGenericBinding("_anim"), animator);
  EXPECT_EQ(director->GetGenericBinding("sound"), nullptr);

  asset->FindTrack("sound")->muted = true;
  director->Play();
  // Rebuilding while playing checks that the mute holds for a second build as well as for the
  // first.
  director->RebuildGraph();
  // Three steps reach 0.75, past blip's whole range and inside walk, whose frame then carries the
  // binding.
  frames.Step(3);
  EXPECT_EQ(clips[0]->lastBinding, animator);
  for (const std::string& line : log) EXPECT_EQ(line.find("start blip"), std::string::npos) << line;
  director->ClearGenericBinding("_anim");
  EXPECT_EQ(director->GetGenericBinding("_anim"), nullptr);
}

TEST_F(DirectorTest, AClipWeighsItsEasesLinearlyAndAStoppedDirectorEvaluatesNothing) {
  TimelineClip eased = Clip("eased", 0.0, 2.0);
  eased.easeInDuration = 1.0;
  eased.easeOutDuration = 0.5;
  // At 0.25 a quarter of the 1.0 ease-in is done; at 1.75, 0.25 of the 0.5 ease-out remains, which
  // gives 0.5.
  for (const auto& [t, w] : std::vector<std::pair<double, float>>{{0.25, 0.25f}, {1.0, 1.0f}, {1.75, 0.5f}}) {
    EXPECT_FLOAT_EQ(eased.WeightAt(t), w) << t;
  }
  asset->tracks.push_back({"eased", "PlayableTrack", false, {eased}});
  director->SetAsset(asset);
  director->RebuildGraph();
  // Graph start entries are allowed here, as they begin with "graph"; an entry beginning with
  // "start" would mean that a clip was entered.
  EXPECT_TRUE(log.empty() || std::none_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("start"); }));
  director->Play();
  frames.Step(2);
  auto* clip = static_cast<LoggingClip*>(asset->tracks.back().clips.front().behaviour.get());
  EXPECT_FLOAT_EQ(clip->lastWeight, 0.5f);
}

TEST_F(DirectorTest, PlaysOnAwakeAndStopsWhenDestroyed) {
  SceneObject* o = SceneObject::Create("template");
  // Keeping the object inactive holds Awake back until the asset is set; activating it then begins
  // playback.
  o->SetActive(false);
  auto* d = o->AddComponent<PlayableDirector>();
  d->SetAsset(asset);
  EXPECT_FALSE(d->isPlaying());
  o->SetActive(true);
  EXPECT_TRUE(d->isPlaying());
  int stops = 0;
  d->stopped().Add([&](PlayableDirector*) { ++stops; });
  Object::DestroyImmediate(o);
  EXPECT_EQ(stops, 1);

  director->Stop();  // never built: no stopped event
  // Only the fixture's director writes this entry; the destroyed one was counted in stops.
  EXPECT_EQ(std::count(log.begin(), log.end(), "stopped"), 0);
}

}  // namespace
}  // namespace engine
