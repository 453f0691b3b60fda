/*
 * Moves the bird from hovering, through flapping flight, to its end on an obstacle or the floor.
 * Update hovers it until the first press calls StartFlight; after that, presses set the body's
 * velocity. A collision sets the shared DataManager's isGameOver, which ends Update's work, and
 * routines finish the delayed effects and the end panel.
 */
#include "features/minigames/skimlet/PlayerMove.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "features/minigames/skimlet/BoxCollider2D.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/GameManager.h"
#include "features/minigames/skimlet/Rigidbody2D.h"
#include "features/minigames/skimlet/SoundManager.h"

namespace {

void Sound(const char* name) {
  if (auto* s = SoundManager::Instance()) s->PlaySound(name);
}

engine::Quaternion AboutViewAxis(float degrees) { return engine::Quaternion::Euler(0.0f, 0.0f, degrees); }

// The bird's two set turns, made once: the flight turns it every frame.
const engine::Quaternion& Climbing() {
  static const engine::Quaternion turn = AboutViewAxis(60.0f);
  return turn;
}

const engine::Quaternion& Diving() {
  static const engine::Quaternion turn = AboutViewAxis(-90.0f);
  return turn;
}

}  // namespace

void PlayerMove::Start() {
  transform()->SetLocalPosition(startPlayerPosition);
  // An effect set beforehand is kept; otherwise one is made under the main object and stays hidden
  // until HitBlock shows it.
  if (!hurtEffect && gameManager && gameManager->hurtTemplate && gameManager->gameMainObject) {
    hurtEffect = gameManager->hurtTemplate(gameManager->gameMainObject->transform());
    if (hurtEffect) {
      GameManager::ChangeLayerRecursively(hurtEffect.Get(), gameManager->_targetLayer);
      hurtEffect->SetActive(false);
    }
  }
}

void PlayerMove::Update() {
  DataManager* data = DataManager::Instance();
  if (!data) return;
  if (!isClickMouseLeft) {
    // The press that starts the flight gives no push: this frame still ends with Hover, and only a
    // later press reaches the flap below.
    if (!data->isGameOver && engine::Input::GetMouseButton(0)) StartFlight();
    Hover();
    return;
  }
  if (data->isGameOver) return;
  engine::Transform* t = transform();
  if (engine::Input::GetMouseButtonDown(0)) {
    Sound("Flap");
    if (auto* body = sceneObject()->GetComponent<Rigidbody2D>()) body->velocity = {0.0f, jumpPower};
    t->SetRotation(Climbing());
  }
  // Turns by a share of what is left: at 0.02 s a frame and smooth 2, 4% of the way to the dive.
  t->SetRotation(engine::Quaternion::Slerp(t->rotation(), Diving(), engine::Time::deltaTime() * smooth));
}

void PlayerMove::StartFlight() {
  isClickMouseLeft = true;
  auto* animator = sceneObject()->AddComponent<engine::Animator>();
  if (animController) animator->SetController(animController.Get());
  if (auto* body = sceneObject()->GetComponent<Rigidbody2D>()) body->gravityScale = 1.0f;
  if (gameManager) gameManager->StartGame();
}

void PlayerMove::Hover() {
  engine::Transform* t = transform();
  const float height = t->position().y;
  // Between 1.7 and 2.0 the direction is kept, so the bird swings between the two heights. They
  // are world heights, while the move itself is local.
  if (height > 2.0f) flag = -1;
  else if (height <= 1.7f) flag = 1;
  const engine::Vector3 p = t->localPosition();
  t->SetLocalPosition({p.x, p.y + speed * static_cast<float>(flag) * engine::Time::deltaTime(), p.z});
}

void PlayerMove::OnCollisionEnter2D(const Collision2D& collision) {
  // Music and flash answer the first contact only; the rest runs again when a bird that hit an
  // obstacle then meets the floor.
  if (!collided_) {
    collided_ = true;
    if (auto* s = SoundManager::Instance()) s->StopSound("ShortBGM");
    Flash();
  }
  if (DataManager* data = DataManager::Instance()) data->isGameOver = true;
  if (auto* animator = sceneObject()->GetComponent<engine::Animator>()) engine::Object::Destroy(animator);
  if (!collision.collider) return;
  const std::string& tag = collision.collider->sceneObject()->tag();
  if (tag == "Block") HitBlock(collision);
  else if (tag == "Floor") HitFloor();
}

void PlayerMove::Flash() {
  if (!gameManager || !gameManager->flashPanel) return;
  gameManager->flashPanel->SetActive(true);
  StartRoutine(HideLater(gameManager->flashPanel, 0.1));
}

void PlayerMove::HitBlock(const Collision2D& collision) {
  if (!isUsedHurtEffect) {
    isUsedHurtEffect = true;
    Sound("Hurt");
    if (hurtEffect) {
      hurtEffect->transform()->SetPosition({collision.contactPoint.x, collision.contactPoint.y, 0.0f});
      hurtEffect->SetActive(true);
      StartRoutine(HideLater(hurtEffect, 0.2));
    }
  }
  // With every obstacle's box gone, the hurt bird can drop to the floor without being stopped by
  // another.
  engine::SceneObject* root = gameManager && gameManager->gameMainObject ? gameManager->gameMainObject.Get() : nullptr;
  if (root) {
    for (BoxCollider2D* box : root->GetComponentsInChildren<BoxCollider2D>(true))
      if (box->sceneObject()->tag() == "Block") engine::Object::Destroy(box);
  }
  ShowSprite(spriteHurt.Get());
  const engine::Vector3 p = transform()->position();
  // At 0.02 s and smooth 2 the lift is 8 * 0.04 = 0.32; a long frame lifts it by 8 at most.
  const float lift = 8.0f * std::min(1.0f, engine::Time::deltaTime() * smooth);
  transform()->SetPosition({p.x + 0.1f, p.y + lift, 0.0f});
  StartRoutine(FallAfterHurt());
}

engine::Routine PlayerMove::FallAfterHurt() {
  co_await engine::Seconds(0.2);
  Sound("Fall");
  co_await engine::Seconds(0.4);
  ShowSprite(spriteDie.Get());
  transform()->SetRotation(Diving());
  const engine::Vector3 p = transform()->position();
  // A single step towards -2, not a glide: from height 1 with a share of 0.04 it lands on 0.88.
  const float y = engine::Mathf::Lerp(p.y, -2.0f, std::min(1.0f, engine::Time::deltaTime() * smooth));
  transform()->SetPosition({p.x, y, p.z});
}

void PlayerMove::HitFloor() {
  Sound("Hurt");
  // Without its body the bird is no longer moved by the physics scene, so it rests where it
  // landed.
  if (auto* body = sceneObject()->GetComponent<Rigidbody2D>()) engine::Object::Destroy(body);
  ShowSprite(spriteDie.Get());
  transform()->SetRotation(Diving());
  StartRoutine(ShowEndPanelLater());
}

engine::Routine PlayerMove::ShowEndPanelLater() {
  co_await engine::Seconds(0.25);
  Sound("GameOver");
  isShowEndPanel = true;
  if (gameManager && gameManager->endPanel) gameManager->endPanel->SetActive(true);
}

// The Ref is taken by value so the routine holds its own through the wait, and is tested
// afterwards because the object may be destroyed meanwhile.
engine::Routine PlayerMove::HideLater(engine::Ref<engine::SceneObject> object, double seconds) {
  co_await engine::Seconds(seconds);
  if (object) object->SetActive(false);
}

void PlayerMove::ShowSprite(engine::Sprite* sprite) {
  // A missing picture leaves the present one showing.
  if (!sprite) return;
  if (auto* r = sceneObject()->GetComponent<engine::SpriteRenderer>()) r->SetSprite(sprite);
}
