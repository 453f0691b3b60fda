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

engine::SceneObject* SkimletPilot::Bird() const {
  engine::Transform* t = root_->transform()->FindDeep("GameManager");
  auto* gm = t ? t->sceneObject()->GetComponent<GameManager>() : nullptr;
  return gm ? gm->player.Get() : nullptr;
}

float SkimletPilot::BirdY() const { return Bird()->transform()->position().y; }

int SkimletPilot::Blocks() const { return static_cast<int>(root_->GetComponentsInChildren<BlockMove>().size()); }

engine::SceneObject* SkimletPilot::NextBlock() const {
  engine::SceneObject* next = nullptr;
  const float birdX = Bird()->transform()->position().x;
  for (BlockMove* b : root_->GetComponentsInChildren<BlockMove>()) {
    const float x = b->transform()->position().x;
    if (x > birdX - 0.3f && (!next || x < next->transform()->position().x)) next = b->sceneObject();
  }
  return next;
}

void SkimletPilot::FlyFor(int frameCount) {
  for (int i = 0; i < frameCount && DataManager::Instance() && !DataManager::Instance()->isGameOver; ++i) {
    engine::SceneObject* next = NextBlock();
    const float target = next ? next->transform()->position().y - 0.5f : 1.0f;
    auto* body = Bird()->GetComponent<Rigidbody2D>();
    const bool press = body && BirdY() < target && body->velocity.y <= 0.0f;
    if (press) engine::Input::manualSource().PressMouseButton(0);
    frames_.Step();
    if (press) engine::Input::manualSource().ReleaseMouseButton(0);
  }
}
