#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/minigames/skimlet/Physics2DBehaviour.h"

class GameManager;

// The bird: hovers until the first press of the primary pointer button,
// then falls under gravity and rises with each new press; an obstacle or
// the floor ends the game. Whoever makes the bird sets its `gameManager`:
// the manager of its own pack, never another pack's.
class PlayerMove : public Physics2DBehaviour {
 public:
  engine::Vector3 startPlayerPosition{-0.46f, 1.8f, 10.0f};
  float speed = 0.4f;
  int flag = 1;
  float jumpPower = 5.0f;
  float smooth = 2.0f;
  engine::Ref<engine::Sprite> spriteHurt;
  engine::Ref<engine::Sprite> spriteDie;
  engine::Ref<engine::Sprite> spriteIdle;
  engine::Ref<engine::Object> animController;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::SceneObject> hurtEffect;
  bool isClickMouseLeft = false;
  bool isUsedHurtEffect = false;
  bool isShowEndPanel = false;

  void OnCollisionEnter2D(const Collision2D& collision) override;

 private:
  void Start() override;
  void Update() override;
  void StartFlight();
  void Hover();
  void HitBlock(const Collision2D& collision);
  void HitFloor();
  void ShowSprite(engine::Sprite* sprite);
  void Flash();
  engine::Routine HideLater(engine::Ref<engine::SceneObject> object, double seconds);
  engine::Routine FallAfterHurt();
  engine::Routine ShowEndPanelLater();

  bool collided_ = false;
};
