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

namespace {

// A member's place in the tree below `root`: the sibling index of each
// object on the way down (compared as words, that is the tree's pre-order).
std::vector<int> PathBelow(const engine::Transform& root, engine::Transform* t) {
  std::vector<int> path;
  for (; t && t != &root; t = t->parent()) path.push_back(t->GetSiblingIndex());
  return {path.rbegin(), path.rend()};
}

// Members in tree order; those of one object keep their order.
template <class T>
void SortByTree(const engine::Transform& root, std::vector<engine::Ref<T>>& members) {
  std::erase_if(members, [](const engine::Ref<T>& m) { return !m; });
  std::vector<std::pair<std::vector<int>, engine::Ref<T>>> placed;
  placed.reserve(members.size());
  for (const auto& m : members) placed.emplace_back(PathBelow(root, m->transform()), m);
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < placed.size(); ++i) members[i] = placed[i].second;
}

// A member that joins once (one found by the first search and waking
// later is there already).
template <class T>
void Add(std::vector<engine::Ref<T>>& members, T& member, bool& unordered) {
  for (const auto& m : members) {
    if (m.Get() == &member) return;
  }
  members.emplace_back(&member);
  unordered = true;
}

}  // namespace

void Physics2DScene::Join(Rigidbody2D& body) {
  Physics2DScene* scene = body.GetComponentInParent<Physics2DScene>(true);
  if (scene && scene->searched_) Add(scene->bodies_, body, scene->unordered_);
}

void Physics2DScene::Join(BoxCollider2D& box) {
  Physics2DScene* scene = box.GetComponentInParent<Physics2DScene>(true);
  if (scene && scene->searched_) Add(scene->boxes_, box, scene->unordered_);
}

// Inactive ones too: an object switched on later takes part at once.
void Physics2DScene::FindMembers() {
  searched_ = true;
  bodies_.clear();
  boxes_.clear();
  for (Rigidbody2D* body : sceneObject()->GetComponentsInChildren<Rigidbody2D>(true)) bodies_.emplace_back(body);
  for (BoxCollider2D* box : sceneObject()->GetComponentsInChildren<BoxCollider2D>(true)) boxes_.emplace_back(box);
}

void Physics2DScene::Order() {
  unordered_ = false;
  SortByTree(*transform(), bodies_);
  SortByTree(*transform(), boxes_);
}

// Active under the root (a member moved elsewhere is not the scene's).
bool Physics2DScene::Holds(const engine::Component& member, const engine::Transform* root) {
  return member.sceneObject()->activeInHierarchy() && member.transform()->IsChildOf(root);
}

void Physics2DScene::Step(float dt) {
  if (!searched_) FindMembers();
  if (unordered_) Order();
  std::erase_if(boxes_, [](const engine::Ref<BoxCollider2D>& b) { return !b; });
  std::erase_if(bodies_, [](const engine::Ref<Rigidbody2D>& b) { return !b; });
  const engine::Transform* root = transform();
  std::vector<BoxCollider2D*>& all = stepBoxes_;
  all.clear();
  for (BoxCollider2D* box : boxes_) {
    if (Holds(*box, root)) all.push_back(box);
  }
  std::vector<Pair>& touching = stepTouching_;
  touching.clear();
  // The bodies as the step began: a body that joins meanwhile moves next step.
  std::vector<Rigidbody2D*>& bodies = stepBodies_;
  bodies.assign(bodies_.begin(), bodies_.end());
  for (Rigidbody2D* body : bodies) {
    if (!Holds(*body, root) || body->IsDestroying() || body->sceneObject()->IsDestroying()) continue;
    body->velocity.y -= gravity * body->gravityScale * dt;
    engine::Transform* t = body->transform();
    const engine::Vector3 p = t->position();
    t->SetPosition({p.x + body->velocity.x * dt, p.y + body->velocity.y * dt, p.z});
    const engine::SceneObject* own = body->sceneObject();
    for (BoxCollider2D* m : all) {
      if (m->sceneObject() != own) continue;  // the body's own boxes
      // The box's centre and whether it takes part, found again once a
      // touch moved things or told behaviours (nothing else changes them).
      engine::Vector2 centre = m->Centre();
      bool usable = Usable(m);
      for (BoxCollider2D* o : all) {
        if (!usable) break;
        if (o->sceneObject() == own || !Usable(o)) continue;
        if (!Touch(*body, *m, centre, *o, touching)) continue;
        if (body->IsDestroying()) break;
        centre = m->Centre();
        usable = Usable(m);
      }
    }
  }
  touching_.swap(touching);
}

bool Physics2DScene::Touch(Rigidbody2D& body, BoxCollider2D& mine, engine::Vector2 a, BoxCollider2D& other,
                           std::vector<Pair>& touching) {
  const engine::Vector2 b = other.Centre();
  const float overlapX = (mine.size.x + other.size.x) * 0.5f - std::fabs(a.x - b.x);
  const float overlapY = (mine.size.y + other.size.y) * 0.5f - std::fabs(a.y - b.y);
  if (overlapX <= 0.0f || overlapY <= 0.0f) return false;
  const Pair pair{mine.GetInstanceID(), other.GetInstanceID()};
  if (std::find(touching.begin(), touching.end(), pair) == touching.end()) touching.push_back(pair);
  const bool began = std::find(touching_.begin(), touching_.end(), pair) == touching_.end();
  if (mine.isTrigger || other.isTrigger) {
    if (!began) return false;
    TellTrigger(mine, other);
    TellTrigger(other, mine);
    return true;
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
  if (!began) return true;
  TellCollision(mine, other, point);
  TellCollision(other, mine, point);
  return true;
}
