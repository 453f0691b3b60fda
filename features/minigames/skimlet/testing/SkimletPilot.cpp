/*
 * Drives the game frame by frame for tests. Start goes through the start button and a first tap;
 * FlyFor then asks WantsPress before each frame, which compares the bird with the obstacle
 * NextBlock picks. Input goes through the manual input source, except that Click invokes the
 * button's event directly.
 */
#include "features/minigames/skimlet/testing/SkimletPilot.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/Button.h"
#include "features/minigames/skimlet/BlockMove.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/GameManager.h"
#include "features/minigames/skimlet/Rigidbody2D.h"

void SkimletPilot::Click(const char* button) {
  if (engine::Transform* t = root_->transform()->FindDeep(button))
    if (auto* b = t->sceneObject()->GetComponent<engine::Button>()) b->onClick.Invoke();
  // A frame passes even when no such button was found.
  frames_.Step();
}

void SkimletPilot::Tap() {
  engine::Input::manualSource().PressMouseButton(0);
  frames_.Step();
  engine::Input::manualSource().ReleaseMouseButton(0);
  frames_.Step();
}

void SkimletPilot::Start() {
  Click("StartButton");
  Tap();
}

GameManager* SkimletPilot::Manager() const {
  // Searches again whenever the reference is empty, so a failed search is not remembered.
  if (!manager_) {
    engine::Transform* t = root_->transform()->FindDeep("GameManager");
    manager_ = t ? t->sceneObject()->GetComponent<GameManager>() : nullptr;
  }
  return manager_.Get();
}

engine::SceneObject* SkimletPilot::Bird() const {
  GameManager* gm = Manager();
  return gm ? gm->player.Get() : nullptr;
}

float SkimletPilot::BirdY() const { return Bird()->transform()->position().y; }

int SkimletPilot::Blocks() const { return static_cast<int>(root_->GetComponentsInChildren<BlockMove>().size()); }

// The obstacles are made as children of the game object, each named
// "Block".
engine::SceneObject* SkimletPilot::NextBlock() const {
  GameManager* gm = Manager();
  engine::SceneObject* game = gm ? gm->gameMainObject.Get() : nullptr;
  if (!game) return nullptr;
  engine::SceneObject* next = nullptr;
  float nextX = 0.0f;
  const float birdX = Bird()->transform()->position().x;
  engine::Transform* t = game->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::SceneObject* block = t->GetChild(i)->sceneObject();
    // The game object's children also include the managers, the canvas and the bird, hence the
    // checks on name and component.
    if (block->name() != "Block" || !block->activeInHierarchy() || !block->GetComponent<BlockMove>()) continue;
    const float x = block->transform()->position().x;
    // An obstacle counts until its centre is 0.3 behind the bird: with the bird at -0.46, one at
    // -0.7 still counts and one at -0.8 does not. Among those left, the smallest x wins.
    if (x > birdX - 0.3f && (!next || x < nextX)) {
      next = block;
      nextX = x;
    }
  }
  return next;
}

bool SkimletPilot::WantsPress() const {
  engine::SceneObject* next = NextBlock();
  // Aims half a unit under the gap's middle, so a gap at 1.2 gives 0.7; with no obstacle it holds
  // 1.0. The velocity test below keeps a rising bird from being pressed again.
  const float target = next ? next->transform()->position().y - 0.5f : 1.0f;
  engine::SceneObject* bird = Bird();
  auto* body = bird->GetComponent<Rigidbody2D>();
  return body && bird->transform()->position().y < target && body->velocity.y <= 0.0f;
}

void SkimletPilot::FlyFor(int frameCount) {
  for (int i = 0; i < frameCount && DataManager::Instance() && !DataManager::Instance()->isGameOver; ++i) {
    const bool press = WantsPress();
    if (press) engine::Input::manualSource().PressMouseButton(0);
    frames_.Step();
    if (press) engine::Input::manualSource().ReleaseMouseButton(0);
  }
}
