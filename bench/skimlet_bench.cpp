// The skimlet pack's frame on its sample stage:
//   BM_SkimletFrame/engine: one engine frame of the built pack in flight
//     (the 2D physics' fixed steps, the bird, obstacles, floor and score
//     display), the presses those of the tests' scripted player, recorded
//     before the timing (its looking is not the game's work).
//   BM_SkimletFrame/bare: the same engine frame over the same built pack,
//     its own behaviours (physics, the bird, obstacles, floor and game)
//     switched off, with their moves and box tests done by a plain loop at
//     the same fixed steps: the bird falls and flaps, the obstacle pairs
//     and floor tiles scroll, and the bird's box is tested against every
//     other box.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/math/Random.h"
#include "engine/testing/FrameDriver.h"
#include "features/minigames/skimlet/BlockMove.h"
#include "features/minigames/skimlet/BlockScore.h"
#include "features/minigames/skimlet/BoxCollider2D.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/FloorMove.h"
#include "features/minigames/skimlet/GameManager.h"
#include "features/minigames/skimlet/Physics2DScene.h"
#include "features/minigames/skimlet/PlayerMove.h"
#include "features/minigames/skimlet/SkimletTemplate.h"
#include "features/minigames/skimlet/testing/SkimletPilot.h"
#include "tools/gamepack/SkimletStageSource.h"

namespace {

SkimletStage SampleStage() {
  std::ifstream in(std::string(MIREL_GAMEPACK_SAMPLE_DIR) + "/skimlet/stage.json");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return gamepack::SkimletStageSource::Parse(text, nullptr).value_or(SkimletStage{});
}

// A built pack in flight: the start button clicked and the first tap made.
engine::SceneObject* StartFlight(const SkimletStage& stage, engine::testing::FrameDriver& frames) {
  engine::Engine::Reset();
  engine::Random::InitState(11);
  engine::SceneObject* root = SkimletTemplate::Build(stage, nullptr);
  frames.Step();
  SkimletPilot(root, frames).Start();
  return root;
}

// The frames of a timed flight: each repetition flies this many.
constexpr int kFlightFrames = 60000;

// The pilot's presses over a flight, frame by frame, flown once before any
// timing: the pilot looks for the next obstacle among the scene's objects
// every frame, work of the test player and not of the game, so the timed
// flight replays them (the same stage, seed and steps make the same flight).
const std::vector<bool>& PilotPresses(const SkimletStage& stage) {
  static const std::vector<bool> presses = [&stage] {
    std::vector<bool> out;
    out.reserve(kFlightFrames);
    engine::testing::FrameDriver frames;
    SkimletPilot pilot(StartFlight(stage, frames), frames);
    for (int i = 0; i < kFlightFrames && !DataManager::Instance()->isGameOver; ++i) {
      out.push_back(pilot.WantsPress());
      if (out.back()) engine::Input::manualSource().PressMouseButton(0);
      frames.Step();
      if (out.back()) engine::Input::manualSource().ReleaseMouseButton(0);
    }
    engine::Engine::Reset();
    return out;
  }();
  return presses;
}

void BM_SkimletFrameEngine(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  const SkimletStage stage = SampleStage();
  const std::vector<bool>& presses = PilotPresses(stage);
  if (presses.size() != static_cast<std::size_t>(kFlightFrames)) return state.SkipWithError("the pilot's bird fell");
  engine::testing::FrameDriver frames;
  engine::SceneObject* root = StartFlight(stage, frames);
  engine::ManualInputSource& input = engine::Input::manualSource();
  std::size_t frame = 0;
  for (auto _ : state) {
    const bool press = presses[frame++];
    if (press) input.PressMouseButton(0);
    frames.Step();
    if (press) input.ReleaseMouseButton(0);
  }
  if (DataManager::Instance()->isGameOver) state.SkipWithError("the bird fell");
  state.counters["boxes"] = static_cast<double>(root->GetComponentsInChildren<BoxCollider2D>().size());
  engine::Engine::Reset();
}

struct Box {
  float x, y, w, h;
};

bool Overlap(const Box& a, const Box& b) {
  return std::fabs(a.x - b.x) * 2.0f < a.w + b.w && std::fabs(a.y - b.y) * 2.0f < a.h + b.h;
}

// Switches off every behaviour of type T under the root.
template <class T>
void SwitchOff(engine::SceneObject* root) {
  for (T* b : root->GetComponentsInChildren<T>(true)) b->SetEnabled(false);
}

void BM_SkimletFrameBare(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::Engine::Reset();
  engine::testing::FrameDriver frames;
  engine::Random::InitState(11);
  const SkimletStage s = SampleStage();
  engine::SceneObject* root = SkimletTemplate::Build(s, nullptr);
  frames.Step();
  SwitchOff<Physics2DScene>(root);
  SwitchOff<PlayerMove>(root);
  SwitchOff<BlockMove>(root);
  SwitchOff<BlockScore>(root);
  SwitchOff<FloorMove>(root);
  SwitchOff<GameManager>(root);
  // The frame's time in fixed steps, as the pack's physics moves.
  const float frame = 1.0f / 30.0f;
  const float dt = engine::Time::fixedDeltaTime();
  float due = 0.0f;
  Box bird{-0.46f, 1.0f, s.birdWidth, s.birdHeight};
  float vy = 0.0f;
  std::vector<Box> boxes;
  for (int i = 0; i < 3; ++i) {
    const float x = s.blockCreateX - 2.0f * s.moveSpeed * static_cast<float>(i);
    const float half = s.gapHeight * 0.5f + s.columnHeight * 0.5f;
    boxes.push_back({x, -half, s.blockWidth, s.columnHeight});
    boxes.push_back({x, half, s.blockWidth, s.columnHeight});
    boxes.push_back({x + s.blockWidth * 0.5f, 0.0f, 0.1f, s.gapHeight});
  }
  boxes.push_back({0.0f, s.floorY, 12.0f, s.floorHeight});
  boxes.push_back({12.0f, s.floorY, 12.0f, s.floorHeight});
  int touching = 0;
  for (auto _ : state) {
    for (due += frame; due >= dt; due -= dt) {
      vy -= s.gravity * dt;
      if (bird.y < 0.5f && vy <= 0.0f) vy = s.jumpPower;
      bird.y += vy * dt;
      for (Box& b : boxes) {
        b.x -= s.moveSpeed * dt;
        if (b.x <= -4.0f) b.x += 6.0f * s.moveSpeed;
      }
      for (const Box& b : boxes) touching += Overlap(bird, b) ? 1 : 0;
    }
    benchmark::DoNotOptimize(touching);
    frames.Step();
  }
  engine::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_SkimletFrameEngine)->Name("BM_SkimletFrame/engine")->Iterations(kFlightFrames);
BENCHMARK(BM_SkimletFrameBare)->Name("BM_SkimletFrame/bare")->Iterations(kFlightFrames);
