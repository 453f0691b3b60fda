#include "features/minigames/skimlet/Physics2DScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "features/minigames/skimlet/BoxCollider2D.h"
#include "features/minigames/skimlet/Physics2DBehaviour.h"
#include "features/minigames/skimlet/Rigidbody2D.h"

namespace {

void TellCollision(BoxCollider2D& to, BoxCollider2D& other, engine::Vector2 point) {
  for (auto* b : to.sceneObject()->GetComponents<Physics2DBehaviour>())
    if (b->isActiveAndEnabled()) b->OnCollisionEnter2D({&other, point});
}

void TellTrigger(BoxCollider2D& to, BoxCollider2D& other) {
  for (auto* b : to.sceneObject()->GetComponents<Physics2DBehaviour>())
    if (b->isActiveAndEnabled()) b->OnTriggerEnter2D(&other);
}

bool Usable(const BoxCollider2D* c) {
  return c && !c->IsDestroying() && c->isActiveAndEnabled() && !c->sceneObject()->IsDestroying();
}

}  // namespace

void Physics2DScene::FixedUpdate() { Step(engine::Time::deltaTime()); }

void Physics2DScene::Step(float dt) {
  std::set<Pair> touching;
  for (Rigidbody2D* body : sceneObject()->GetComponentsInChildren<Rigidbody2D>(false)) {
    if (body->IsDestroying() || body->sceneObject()->IsDestroying()) continue;
    body->velocity.y -= gravity * body->gravityScale * dt;
    engine::Transform* t = body->transform();
    const engine::Vector3 p = t->position();
    t->SetPosition({p.x + body->velocity.x * dt, p.y + body->velocity.y * dt, p.z});
    const auto mine = body->sceneObject()->GetComponents<BoxCollider2D>();
    const auto all = sceneObject()->GetComponentsInChildren<BoxCollider2D>(false);
    for (BoxCollider2D* m : mine) {
      for (BoxCollider2D* o : all) {
        if (!Usable(m) || !Usable(o) || o->sceneObject() == body->sceneObject()) continue;
        Touch(*body, *m, *o, touching);
        if (body->IsDestroying()) break;
      }
    }
  }
  touching_ = std::move(touching);
}

void Physics2DScene::Touch(Rigidbody2D& body, BoxCollider2D& mine, BoxCollider2D& other, std::set<Pair>& touching) {
  const engine::Vector2 a = mine.Centre();
  const engine::Vector2 b = other.Centre();
  const float overlapX = (mine.size.x + other.size.x) * 0.5f - std::fabs(a.x - b.x);
  const float overlapY = (mine.size.y + other.size.y) * 0.5f - std::fabs(a.y - b.y);
  if (overlapX <= 0.0f || overlapY <= 0.0f) return;
  const Pair pair{mine.GetInstanceID(), other.GetInstanceID()};
  touching.insert(pair);
  const bool began = !touching_.contains(pair);
  if (mine.isTrigger || other.isTrigger) {
    if (!began) return;
    TellTrigger(mine, other);
    TellTrigger(other, mine);
    return;
  }
  const engine::Vector2 point{(std::max(a.x - mine.size.x * 0.5f, b.x - other.size.x * 0.5f) +
                               std::min(a.x + mine.size.x * 0.5f, b.x + other.size.x * 0.5f)) * 0.5f,
                              (std::max(a.y - mine.size.y * 0.5f, b.y - other.size.y * 0.5f) +
                               std::min(a.y + mine.size.y * 0.5f, b.y + other.size.y * 0.5f)) * 0.5f};
  engine::Transform* t = body.transform();
  const engine::Vector3 p = t->position();
  if (overlapY <= overlapX) {
    t->SetPosition({p.x, p.y + (a.y >= b.y ? overlapY : -overlapY), p.z});
    body.velocity.y = 0.0f;
  } else {
    t->SetPosition({p.x + (a.x >= b.x ? overlapX : -overlapX), p.y, p.z});
    body.velocity.x = 0.0f;
  }
  if (!began) return;
  TellCollision(mine, other, point);
  TellCollision(other, mine, point);
}
