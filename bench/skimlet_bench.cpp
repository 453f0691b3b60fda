// The skimlet pack's frame on its sample stage:
//   BM_SkimletFrame/engine: one engine frame of the built pack in flight
//     (the 2D physics' fixed steps, the bird, obstacles, floor and score
//     display), the presses those of the tests' scripted player, recorded
//     before the timing (its looking is not the game's work).
//   BM_SkimletFrame/bare: the same engine frame over the same pack brought
//     into flight the same way, its own behaviours (physics, the bird,
//     obstacles, floor and game) switched off and their rules written out
//     as a hand-written game keeps them, on the same presses: at the same
//     fixed steps the bird falls and is tested against the floor and each
//     obstacle's columns and gap (a gap entered scores); each frame a press
//     lifts and turns it, it turns towards the dive (the same slerp), the
//     obstacles and floor tiles scroll, an obstacle gone by is dropped, the
//     score's digits are set when it changes, and every two seconds an
//     obstacle is made at the same place and random height as the game's.
//     What the game shows it places in the scene as the game does: each
//     frame the bird's position and turn, each obstacle's and each floor
//     tile's place go into their objects; an obstacle is made as an object
//     with its two drawn columns on the game's layer and destroyed once
//     gone by.
// Each repetition checks that its flight ended where the scripted player's
// did: the bird's height and turn, the score, the obstacles standing and
// the first one's place.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "features/minigames/skimlet/BlockMove.h"
#include "features/minigames/skimlet/BlockScore.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/FloorMove.h"
#include "features/minigames/skimlet/GameManager.h"
#include "features/minigames/skimlet/Physics2DScene.h"
#include "features/minigames/skimlet/PlayerMove.h"
#include "features/minigames/skimlet/Rigidbody2D.h"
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

// Where a flight ends: both sides of the pair must end there, so that they
// did the same work.
struct FlightEnd {
  float birdY = 0.0f;
  float birdTiltZ = 0.0f;
  float birdTiltW = 0.0f;
  int score = 0;
  int obstacles = 0;  // made and not yet dropped
  float firstObstacleX = 0.0f;
  float firstObstacleY = 0.0f;
};

// The pilot's flight, flown once before any timing: its presses frame by
// frame and where it ended. The pilot looks for the next obstacle among the
// scene's objects every frame, work of the test player and not of the game,
// so the timed flights replay its presses (the same stage, seed and steps
// make the same flight).
struct PilotFlight {
  std::vector<bool> presses;
  FlightEnd end;
};

FlightEnd EngineFlightEnd(engine::SceneObject* root, GameManager* gm) {
  FlightEnd end;
  const engine::Transform* bird = gm->player->transform();
  end.birdY = bird->position().y;
  end.birdTiltZ = bird->rotation().z;
  end.birdTiltW = bird->rotation().w;
  end.score = DataManager::Instance()->score;
  const std::vector<BlockMove*> blocks = root->GetComponentsInChildren<BlockMove>();
  end.obstacles = static_cast<int>(blocks.size());
  if (!blocks.empty()) {
    end.firstObstacleX = blocks.front()->transform()->localPosition().x;
    end.firstObstacleY = blocks.front()->transform()->localPosition().y;
  }
  return end;
}

GameManager* Manager(engine::SceneObject* root) {
  return root->transform()->FindDeep("GameManager")->sceneObject()->GetComponent<GameManager>();
}

const PilotFlight& Pilot(const SkimletStage& stage) {
  static const PilotFlight flight = [&stage] {
    PilotFlight out;
    out.presses.reserve(kFlightFrames);
    engine::testing::FrameDriver frames;
    engine::SceneObject* root = StartFlight(stage, frames);
    SkimletPilot pilot(root, frames);
    for (int i = 0; i < kFlightFrames && !DataManager::Instance()->isGameOver; ++i) {
      out.presses.push_back(pilot.WantsPress());
      if (out.presses.back()) engine::Input::manualSource().PressMouseButton(0);
      frames.Step();
      if (out.presses.back()) engine::Input::manualSource().ReleaseMouseButton(0);
    }
    out.end = EngineFlightEnd(root, Manager(root));
    engine::Engine::Reset();
    return out;
  }();
  return flight;
}

// Whether a side's flight ended where the pilot's did (the bird's height and
// tilt to a rounding, the rest exactly).
bool SameEnd(const FlightEnd& a, const FlightEnd& b) {
  const auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-4f; };
  return near(a.birdY, b.birdY) && near(a.birdTiltZ, b.birdTiltZ) && near(a.birdTiltW, b.birdTiltW) &&
         a.score == b.score && a.obstacles == b.obstacles && near(a.firstObstacleX, b.firstObstacleX) &&
         near(a.firstObstacleY, b.firstObstacleY);
}

void BM_SkimletFrameEngine(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  const SkimletStage stage = SampleStage();
  const PilotFlight& pilot = Pilot(stage);
  if (pilot.presses.size() != static_cast<std::size_t>(kFlightFrames)) return state.SkipWithError("the pilot's bird fell");
  engine::testing::FrameDriver frames;
  engine::SceneObject* root = StartFlight(stage, frames);
  engine::ManualInputSource& input = engine::Input::manualSource();
  std::size_t frame = 0;
  for (auto _ : state) {
    const bool press = pilot.presses[frame++];
    if (press) input.PressMouseButton(0);
    frames.Step();
    if (press) input.ReleaseMouseButton(0);
  }
  if (DataManager::Instance()->isGameOver) state.SkipWithError("the bird fell");
  else if (!SameEnd(EngineFlightEnd(root, Manager(root)), pilot.end)) state.SkipWithError("the flight went elsewhere");
  state.counters["score"] = static_cast<double>(DataManager::Instance()->score);
  engine::Engine::Reset();
}

// Switches off every behaviour of type T under the root.
template <class T>
void SwitchOff(engine::SceneObject* root) {
  for (T* b : root->GetComponentsInChildren<T>(true)) b->SetEnabled(false);
}

// The plain game: the pack's rules written out directly, as a hand-written
// game keeps them.
struct Box {
  float x, y, w, h;
};

// How far two boxes overlap on each axis (both positive: they touch).
bool Touches(const Box& a, const Box& b) {
  const float overlapX = (a.w + b.w) * 0.5f - std::fabs(a.x - b.x);
  const float overlapY = (a.h + b.h) * 0.5f - std::fabs(a.y - b.y);
  return overlapX > 0.0f && overlapY > 0.0f;
}

struct Obstacle {
  float x, y;
  bool inGap;  // the bird was in the gap at the last step
  engine::Transform* shown;  // the object that shows it
};

struct PlainSkimlet {
  explicit PlainSkimlet(const SkimletStage& s)
      : s(s), half(s.gapHeight * 0.5f + s.columnHeight * 0.5f), diving(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f)),
        climbing(engine::Quaternion::Euler(0.0f, 0.0f, 60.0f)) {}

  const SkimletStage& s;
  const float half;
  const engine::Quaternion diving;
  const engine::Quaternion climbing;
  const float step = engine::Time::fixedDeltaTime();  // the physics' fixed step
  float birdX = 0.0f, birdY = 0.0f, vy = 0.0f;
  engine::Quaternion tilt;
  float floorX[2] = {0.0f, 12.0f};
  std::vector<Obstacle> obstacles;
  double now = 0.0, nextObstacle = 0.0, stepsDue = 0.0;
  int score = 0, shownScore = -1;
  bool over = false;
  engine::Image* digitImage[2] = {};
  engine::Sprite* digitSprite[10] = {};
  // Where the game is shown: the bird's and the floor tiles' objects, the
  // obstacles' parent, their columns' picture and the game's layer.
  engine::Transform* bird = nullptr;
  float birdZ = 0.0f;
  engine::Transform* floor[2] = {};
  engine::Transform* stage = nullptr;
  engine::Object* columnSprite = nullptr;
  int layer = 0;

  // One fixed step: the bird falls, then meets the floor and each obstacle's
  // columns and gap.
  void Step(float dt) {
    vy -= s.gravity * dt;
    birdY += vy * dt;
    const Box bird{birdX, birdY, s.birdWidth, s.birdHeight};
    for (Obstacle& o : obstacles) {
      const bool hit = Touches(bird, {o.x, o.y - half, s.blockWidth, s.columnHeight}) ||
                       Touches(bird, {o.x, o.y + half, s.blockWidth, s.columnHeight});
      const bool inGap = Touches(bird, {o.x + s.blockWidth * 0.5f, o.y, 0.1f, s.gapHeight});
      if (inGap && !o.inGap) ++score;
      o.inGap = inGap;
      over = over || hit;
    }
    for (float x : floorX) over = over || Touches(bird, {x, s.floorY, 12.0f, s.floorHeight});
  }

  void Frame(bool press, double frame, float delta) {
    now += frame;
    for (stepsDue += frame; stepsDue + 1e-7 >= step;) {
      stepsDue = std::max(0.0, stepsDue - static_cast<double>(step));
      Step(step);
    }
    if (press) {
      vy = s.jumpPower;
      tilt = climbing;
    }
    tilt = engine::Quaternion::Slerp(tilt, diving, delta * s.smooth);
    bird->SetPosition({birdX, birdY, birdZ});
    bird->SetRotation(tilt);
    for (Obstacle& o : obstacles) {
      o.x -= s.moveSpeed * delta;
      if (o.x <= -4.0f) engine::Object::Destroy(o.shown->sceneObject());
      else o.shown->SetLocalPosition({o.x, o.y, s.blockCreateZ});
    }
    std::erase_if(obstacles, [](const Obstacle& o) { return o.x <= -4.0f; });
    for (int i = 0; i < 2; ++i) {
      if (floorX[i] <= -15.0f) floorX[i] = floorX[1 - i] + 12.0f;
      floorX[i] -= s.moveSpeed * delta;
      floor[i]->SetLocalPosition({floorX[i], s.floorY, 10.0f});
    }
    if (score != shownScore) ShowScore();
    if (now + 1e-6 >= nextObstacle) Make();
  }

  void Make() {
    const float y = engine::Random::Range(s.blockMin, s.blockMax);
    obstacles.push_back({s.blockCreateX, y, false, Show(s.blockCreateX, y)});
    nextObstacle = now + s.blockMakeTime;
  }

  // An obstacle's object: its two columns drawn above and below the gap.
  engine::Transform* Show(float x, float y) {
    engine::SceneObject* pair = engine::SceneObject::Create("Block", stage);
    pair->SetLayer(layer);
    for (float side : {-1.0f, 1.0f}) {
      engine::SceneObject* column = engine::SceneObject::Create(side < 0 ? "Down" : "Up", pair->transform());
      column->transform()->SetLocalPosition({0.0f, side * half, 0.0f});
      column->SetLayer(layer);
      auto* r = column->AddComponent<engine::SpriteRenderer>();
      r->SetSprite(columnSprite);
      r->size = {s.blockWidth, s.columnHeight};
    }
    pair->transform()->SetLocalPosition({x, y, s.blockCreateZ});
    return pair->transform();
  }

  void ShowScore() {
    shownScore = score;
    const int digits[2] = {(score % 100) / 10, score % 10};
    for (int i = 0; i < 2; ++i) digitImage[i]->SetSprite(digitSprite[digits[i]]);
  }

  FlightEnd End() const {
    FlightEnd end{birdY, tilt.z, tilt.w, score, static_cast<int>(obstacles.size())};
    if (!obstacles.empty()) {
      end.firstObstacleX = obstacles.front().x;
      end.firstObstacleY = obstacles.front().y;
    }
    return end;
  }
};

void BM_SkimletFrameBare(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  const SkimletStage stage = SampleStage();
  const PilotFlight& pilot = Pilot(stage);
  if (pilot.presses.size() != static_cast<std::size_t>(kFlightFrames)) return state.SkipWithError("the pilot's bird fell");
  // The same pack brought into flight the same way; then its own game is
  // switched off and the plain game takes over where it stands.
  engine::testing::FrameDriver frames;
  engine::SceneObject* root = StartFlight(stage, frames);
  GameManager* gm = Manager(root);
  PlainSkimlet game(stage);
  engine::Transform* bird = gm->player->transform();
  game.bird = bird;
  game.birdX = bird->position().x;
  game.birdY = bird->position().y;
  game.birdZ = bird->position().z;
  game.vy = gm->player->GetComponent<Rigidbody2D>()->velocity.y;
  game.tilt = bird->rotation();
  for (FloorMove* f : root->GetComponentsInChildren<FloorMove>()) {
    const int i = f->sceneObject()->name() == "Floor0" ? 0 : 1;
    game.floor[i] = f->transform();
    game.floorX[i] = f->transform()->localPosition().x;
  }
  game.stage = root->transform();
  game.layer = gm->_targetLayer;
  // The first obstacle came with the first tap, a frame before now.
  game.now = engine::Time::time();
  game.stepsDue = engine::Time::time() - engine::Time::fixedTime();
  game.nextObstacle = game.now - frames.frameDelta() + static_cast<double>(stage.blockMakeTime);
  // The pack's obstacles give way to plain ones at the same places.
  for (BlockMove* b : root->GetComponentsInChildren<BlockMove>()) {
    const engine::Vector3 at = b->transform()->localPosition();
    game.columnSprite = b->transform()->Find("Down")->sceneObject()->GetComponent<engine::SpriteRenderer>()->sprite();
    game.obstacles.push_back({at.x, at.y, false, game.Show(at.x, at.y)});
    engine::Object::Destroy(b->sceneObject());
  }
  game.score = game.shownScore = DataManager::Instance()->score;
  for (int i = 0; i < 2; ++i) game.digitImage[i] = gm->numberImg[i].Get();
  for (int d = 0; d < 10; ++d) game.digitSprite[d] = gm->number[d].Get();
  DataManager::Instance()->isGameOver = true;  // the pack's obstacle routine stops
  SwitchOff<Physics2DScene>(root);
  SwitchOff<PlayerMove>(root);
  SwitchOff<BlockMove>(root);
  SwitchOff<BlockScore>(root);
  SwitchOff<FloorMove>(root);
  SwitchOff<GameManager>(root);
  const double frame = frames.frameDelta();
  const float delta = static_cast<float>(frame);
  std::size_t at = 0;
  for (auto _ : state) {
    game.Frame(pilot.presses[at++], frame, delta);
    frames.Step();
  }
  if (game.over) state.SkipWithError("the bird fell");
  else if (!SameEnd(game.End(), pilot.end)) state.SkipWithError("the flight went elsewhere");
  state.counters["score"] = static_cast<double>(game.score);
  engine::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_SkimletFrameEngine)->Name("BM_SkimletFrame/engine")->Iterations(kFlightFrames);
BENCHMARK(BM_SkimletFrameBare)->Name("BM_SkimletFrame/bare")->Iterations(kFlightFrames);
