#include "features/minigames/skimlet/Physics2DScene.h"

#include <algorithm>
#include <cmath>
#include <span>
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

}  // namespace

// A member that joins once (one found by the first search and waking later
// is there already). One that comes after the last in tree order, as a new
// object's do, leaves the members in order while no object changed parent
// or place among its siblings since they were put in order.
template <class T>
void Physics2DScene::Add(std::vector<engine::Ref<T>>& members, T& member) {
  for (const auto& m : members) {
    if (m.Get() == &member) return;
  }
  const engine::Transform& root = *transform();
  const bool last = !unordered_ && orderedAt_ == engine::Transform::hierarchyChanges() &&
                    (members.empty() || (members.back() && !(PathBelow(root, member.transform()) <
                                                             PathBelow(root, members.back()->transform()))));
  members.emplace_back(&member);
  placed_ = false;
  if (!last) unordered_ = true;
}

void Physics2DScene::Join(Rigidbody2D& body) {
  Physics2DScene* scene = body.GetComponentInParent<Physics2DScene>(true);
  if (scene && scene->searched_) scene->Add(scene->bodies_, body);
}

void Physics2DScene::Join(BoxCollider2D& box) {
  Physics2DScene* scene = box.GetComponentInParent<Physics2DScene>(true);
  if (scene && scene->searched_) scene->Add(scene->boxes_, box);
}

// Inactive ones too: an object switched on later takes part at once. The
// search goes in tree order.
void Physics2DScene::FindMembers() {
  searched_ = true;
  placed_ = false;
  orderedAt_ = engine::Transform::hierarchyChanges();
  bodies_.clear();
  boxes_.clear();
  for (Rigidbody2D* body : sceneObject()->GetComponentsInChildren<Rigidbody2D>(true)) bodies_.emplace_back(body);
  for (BoxCollider2D* box : sceneObject()->GetComponentsInChildren<BoxCollider2D>(true)) boxes_.emplace_back(box);
}

void Physics2DScene::Order() {
  unordered_ = false;
  placed_ = false;
  orderedAt_ = engine::Transform::hierarchyChanges();
  SortByTree(*transform(), bodies_);
  SortByTree(*transform(), boxes_);
}

namespace {

// Whether each member lies under the root (same order as the members); a
// destroyed one does not (it drops out as the step gathers its members).
template <class T>
void FindUnder(const std::vector<engine::Ref<T>>& members, const engine::Transform* root, std::vector<char>& under) {
  under.resize(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    const T* member = members[i].Get();
    under[i] = member && member->transform()->IsChildOf(root);
  }
}

// Drops destroyed members.
template <class T>
void DropDead(std::vector<engine::Ref<T>>& members) {
  std::erase_if(members, [](const engine::Ref<T>& m) { return !m; });
}

// Whether two boxes centred at `a` and `b` overlap on both axes.
bool Overlap(const BoxCollider2D& x, engine::Vector2 a, const BoxCollider2D& y, engine::Vector2 b) {
  return (x.size.x + y.size.x) * 0.5f - std::fabs(a.x - b.x) > 0.0f &&
         (x.size.y + y.size.y) * 0.5f - std::fabs(a.y - b.y) > 0.0f;
}

}  // namespace

bool Physics2DScene::Placed(const engine::Transform* root) const {
  return placed_ && placedAt_ == engine::Transform::hierarchyChanges() && placedRoot_ == root &&
         boxesUnder_.size() == boxes_.size() && bodiesUnder_.size() == bodies_.size();
}

void Physics2DScene::Refresh(const engine::Transform* root) {
  const std::uint64_t count = engine::Transform::hierarchyChanges();
  // Which objects lie under which changes only as an object changes parent:
  // the parent walks run again only then, not at every step.
  FindUnder(boxes_, root, boxesUnder_);
  FindUnder(bodies_, root, bodiesUnder_);
  placedAt_ = count;
  placedRoot_ = root;
  placed_ = true;
}

// Destroyed members are found on the way (the members are read once a step
// in any case); they drop out and the gathering starts again. The lists are
// written through plain pointers, sized once for all members: this runs at
// every step over every box.
bool Physics2DScene::Gather(const engine::Transform* root) {
  if (!Placed(root)) Refresh(root);
  const std::size_t boxCount = boxes_.size();
  const std::size_t bodyCount = bodies_.size();
  if (stepBoxes_.size() < boxCount) stepBoxes_.resize(boxCount);
  if (stepBodies_.size() < bodyCount) stepBodies_.resize(bodyCount);
  const engine::Ref<BoxCollider2D>* boxes = boxes_.data();
  const char* under = boxesUnder_.data();
  BoxCollider2D** boxesOut = stepBoxes_.data();
  std::size_t taken = 0;
  bool dead = false;
  for (std::size_t i = 0; i < boxCount; ++i) {
    BoxCollider2D* box = boxes[i].Get();
    if (!box) {
      dead = true;
      break;
    }
    boxesOut[taken] = box;
    taken += under[i] && box->sceneObject()->activeInHierarchy() ? 1 : 0;
  }
  const engine::Ref<Rigidbody2D>* bodies = bodies_.data();
  Rigidbody2D** bodiesOut = stepBodies_.data();
  for (std::size_t i = 0; i < bodyCount && !dead; ++i) {
    bodiesOut[i] = bodies[i].Get();
    dead = !bodiesOut[i];
  }
  stepBoxCount_ = taken;
  stepBodyCount_ = bodyCount;
  if (!dead) return true;
  DropDead(boxes_);
  DropDead(bodies_);
  placed_ = false;
  return false;
}

bool Physics2DScene::Holds(const Rigidbody2D& body, std::size_t index, const engine::Transform* root) const {
  if (!body.sceneObject()->activeInHierarchy()) return false;
  // A contact's report may have moved things since the step began.
  if (placedAt_ != engine::Transform::hierarchyChanges()) return body.transform()->IsChildOf(root);
  return bodiesUnder_[index] != 0;
}

void Physics2DScene::Step(float dt) {
  if (!searched_) FindMembers();
  if (unordered_) Order();
  const engine::Transform* root = sceneObject()->transform();
  while (!Gather(root)) {
  }
  // The boxes active under the root as the step begins.
  const std::span<BoxCollider2D* const> all(stepBoxes_.data(), stepBoxCount_);
  std::vector<Pair>& touching = stepTouching_;
  touching.clear();
  // The bodies as the step began: a body that joins meanwhile moves next
  // step (joining appends, so each keeps its index among the members).
  const std::span<Rigidbody2D* const> bodies(stepBodies_.data(), stepBodyCount_);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    Rigidbody2D* body = bodies[i];
    if (!Holds(*body, i, root) || body->IsDestroying() || body->sceneObject()->IsDestroying()) continue;
    body->velocity.y -= gravity * body->gravityScale * dt;
    engine::Transform* t = body->sceneObject()->transform();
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
        const engine::Vector2 at = o->Centre();
        if (!Overlap(*m, centre, *o, at) || !Touch(*body, *m, centre, *o, at, touching)) continue;
        if (body->IsDestroying()) break;
        centre = m->Centre();
        usable = Usable(m);
      }
    }
  }
  touching_.swap(touching);
}

bool Physics2DScene::Touch(Rigidbody2D& body, BoxCollider2D& mine, engine::Vector2 a, BoxCollider2D& other,
                           engine::Vector2 b, std::vector<Pair>& touching) {
  const float overlapX = (mine.size.x + other.size.x) * 0.5f - std::fabs(a.x - b.x);
  const float overlapY = (mine.size.y + other.size.y) * 0.5f - std::fabs(a.y - b.y);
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
