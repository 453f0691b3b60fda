/*
 * Checks the frame loop through its visible effects: the order of calls in one frame, hooks and
 * reset handlers, what Reset drops, the refusal of a nested Tick, and the cost of a frame with
 * many objects. The tests step frames through the fixture's driver and read the results from a
 * journal, counters or captured log lines. For the cost test the global allocation functions are
 * replaced by ones that count while a flag is set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/RecordingBehaviour.h"

// Counts heap allocations while g_countAllocations is set (the whole test
// program goes through these). Left out under AddressSanitizer, which has
// its own.
namespace {
bool g_countAllocations = false;
long g_allocations = 0;
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// With 0 the allocation check is skipped, since the counter would stay at zero and prove nothing.
#define ENGINE_COUNTS_ALLOCATIONS 0
#else
#define ENGINE_COUNTS_ALLOCATIONS 1
void* operator new(std::size_t size) {
  if (g_countAllocations) ++g_allocations;
  // malloc(0) may return null, but operator new must return a valid pointer or throw, so a zero
  // size asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return ::operator new(size); }
// Inlined, GCC sees free() take what operator new returned; both sides here
// are malloc and free, so the pairing is right.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace engine {
namespace {

using ::testing::ElementsAre;
using engine::testing::Journal;
using engine::testing::RecordingBehaviour;

class EngineFrameTest : public engine::testing::EngineTest {
 protected:
  Journal journal;
};

TEST_F(EngineFrameTest, OneFrameRunsInTheDocumentedOrder) {
  frames.SetFrameDelta(0.02);  // exactly one fixed step per frame
  auto* b = SceneObject::Create("b")->AddComponent<RecordingBehaviour>(journal, "b");
  // Gets b's Start out of the way, so that the frame under test shows only its steady calls.
  frames.Step();
  SceneManager::RegisterBuilder("Next", [this](Scene&) { journal.Add("scene.build"); });
  Engine::AddFrameHook(FrameStage::EarlyUpdate, [this] { journal.Add("hook.EarlyUpdate"); });
  Engine::AddFrameHook(FrameStage::FixedStep, [this] { journal.Add("hook.FixedStep"); });
  Engine::AddFrameHook(FrameStage::PreUpdate, [this] { journal.Add("hook.PreUpdate"); });
  Engine::AddFrameHook(FrameStage::PostUpdate, [this] { journal.Add("hook.PostUpdate"); });
  Engine::AddFrameHook(FrameStage::PostLateUpdate, [this] { journal.Add("hook.PostLateUpdate"); });
  b->StartRoutine([this]() -> Routine {
    co_await NextFrame();
    journal.Add("routine.NextFrame");
    co_await EndOfFrame();
    journal.Add("routine.EndOfFrame");
  });
  b->StartRoutine([this]() -> Routine {
    co_await FixedStep();
    journal.Add("routine.FixedStep");
  });
  auto* fresh = SceneObject::Create("fresh")->AddComponent<RecordingBehaviour>(journal, "fresh");
  // Destroying itself in Start shows that the destroy is deferred: OnDisable and OnDestroy are
  // expected only after the end-of-frame waits, yet no Update or LateUpdate of fresh is expected
  // in between.
  fresh->onStart = [this](RecordingBehaviour& self) { Object::Destroy(self.sceneObject()); };
  MainThread::Post([this] { journal.Add("posted"); });
  SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive)->OnCompleted([this](AsyncOperation&) {
    journal.Add("scene.completed");
  });
  // Drops whatever creating the objects recorded, so the list below holds one frame only.
  journal.Clear();

  frames.Step();
  EXPECT_THAT(journal.Take(),
              ElementsAre("posted", "hook.EarlyUpdate", "b.FixedUpdate", "hook.FixedStep", "routine.FixedStep",
                          "fresh.Start", "hook.PreUpdate", "b.Update", "routine.NextFrame", "hook.PostUpdate",
                          "b.LateUpdate", "hook.PostLateUpdate", "routine.EndOfFrame", "fresh.OnDisable",
                          "fresh.OnDestroy", "scene.build", "scene.completed"));
}

TEST_F(EngineFrameTest, HooksCanBeRemovedAndResetForgetsThem) {
  int calls = 0, resets = 0;
  const int id = Engine::AddFrameHook(FrameStage::PreUpdate, [&] { ++calls; });
  frames.Step();
  Engine::RemoveFrameHook(id);
  frames.Step();
  EXPECT_EQ(calls, 1);
  Engine::AddFrameHook(FrameStage::PreUpdate, [&] { ++calls; });
  const int handler = Engine::AddResetHandler([&] { ++resets; });
  // Forgets the second hook but keeps the handler, which runs once at the end of this call; hence
  // calls stays at 1 and resets becomes 1.
  Engine::Reset();
  frames.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(resets, 1);
  Engine::RemoveResetHandler(handler);
  Engine::Reset();
  EXPECT_EQ(resets, 1);
}

TEST_F(EngineFrameTest, ResetDropsPostedWorkAndObjects) {
  bool ran = false;
  MainThread::Post([&] { ran = true; });
  Ref<SceneObject> obj(SceneObject::Create("x"));
  Engine::Reset();
  EXPECT_FALSE(obj);
  frames.Step();
  EXPECT_FALSE(ran);
  // Reset put the frame count back, so the single step after it makes 1.
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(EngineFrameTest, TickInsideAFrameIsRefused) {
  engine::testing::LogCapture logs;
  auto* b = SceneObject::Create("b")->AddComponent<RecordingBehaviour>(journal, "b");
  b->onUpdate = [](RecordingBehaviour&) { Engine::Tick(); };
  frames.Step();
  EXPECT_EQ(b->updates, 1);
  // The refused call returns before Time::BeginFrame, so the nested Tick adds no frame.
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_TRUE(logs.Contains("inside a frame"));
}

TEST_F(EngineFrameTest, QuitRequestIsAFlagForTheAppLoop) {
  EXPECT_FALSE(Engine::IsQuitRequested());
  Engine::RequestQuit();
  EXPECT_TRUE(Engine::IsQuitRequested());
  // At one frame per second a real sleep could last up to a second, well above the 200 ms allowed
  // below.
  Time::SetTargetFrameRate(1);
  const auto before = std::chrono::steady_clock::now();
  Engine::SleepUntilNextFrame();  // manual clock: no sleeping
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
}

struct Spinner : Behaviour {
  float angle = 0;
  void Update() override { angle += Time::deltaTime(); }
};

TEST_F(EngineFrameTest, TenThousandUpdatingObjectsMakeACheapFrame) {
  constexpr int kCount = 10000;
  std::vector<Spinner*> spinners;
  spinners.reserve(kCount);
  for (int i = 0; i < kCount; ++i) spinners.push_back(SceneObject::Create("s")->AddComponent<Spinner>());
  frames.Step(2);  // Start, then one steady frame

  g_allocations = 0;
  g_countAllocations = true;
  const auto begin = std::chrono::steady_clock::now();
  frames.Step();
  const auto took = std::chrono::steady_clock::now() - begin;
  // Turned off before the checks, whose own allocations must not count.
  g_countAllocations = false;

  if (ENGINE_COUNTS_ALLOCATIONS) {
    EXPECT_EQ(g_allocations, 0) << "the steady update path allocates nothing";
  }
  // Three steps of 1/30 s each add up to 0.1, which shows that the measured frame did update the
  // objects.
  EXPECT_NEAR(spinners.back()->angle, 3.0 / 30.0, 1e-5);
  const double ms = std::chrono::duration<double, std::milli>(took).count();
  RecordProperty("frame_ms", std::to_string(ms));
  EXPECT_LT(ms, 100.0) << "one frame of " << kCount << " updates took " << ms << " ms";
}

}  // namespace
}  // namespace engine
