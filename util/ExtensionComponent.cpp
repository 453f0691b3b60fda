/*
 * Implements the hierarchy work behind the component helpers: climbing parents to test tags or
 * count depth, walking down active children to find the nearest tagged one, and applying layers or
 * a stretched rect frame. The tag searches throw on a null receiver, while the rect lookup and
 * layer change quietly do nothing.
 */
#include "util/ExtensionComponent.h"

#include <algorithm>
#include <climits>

#include "engine/core/Layers.h"

namespace Core {

engine::RectTransform* ExtensionComponent::GetRectFrame(engine::Component* self) {
  if (!self) return nullptr;
  if (auto* f = dynamic_cast<engine::RectTransform*>(self)) return f;
  return dynamic_cast<engine::RectTransform*>(self->transform());
}

// The climb starts at the object itself, so its own tag counts too.
bool ExtensionComponent::IsTagedOnParents(const engine::Component* self, std::string_view tag) {
  for (const engine::Transform* t = Require(self)->transform(); t; t = t->parent())
    if (t->sceneObject()->CompareTag(tag)) return true;
  return false;
}

int ExtensionComponent::GetDepth(const engine::Transform* target, const engine::Transform* current) {
  int count = 0;
  while (current && current != target) {
    current = current->parent();
    ++count;
  }
  // Equal arguments give 0 and a grandchild gives 2. The extra test on current covers a null
  // target, where running off the root would otherwise look like a match.
  return current == target && current ? count : INT_MAX;
}

namespace {

void ActiveTransforms(engine::Transform* t, std::vector<engine::Transform*>& out) {
  // An inactive object hides its whole subtree, so an inactive starting object yields an empty
  // list.
  if (!t->sceneObject()->activeInHierarchy()) return;
  out.push_back(t);
  for (int i = 0; i < t->childCount(); ++i) ActiveTransforms(t->GetChild(i), out);
}

}  // namespace

engine::Transform* ExtensionComponent::FindClosestDepthTransformByTag(const engine::Transform* self,
                                                                     std::string_view tag) {
  std::vector<engine::Transform*> all;
  ActiveTransforms(const_cast<engine::Transform*>(Require(self)), all);
  int best = INT_MAX;
  engine::Transform* result = nullptr;
  for (engine::Transform* t : all) {
    if (t == self || !t->sceneObject()->CompareTag(tag)) continue;
    int d = GetDepth(self, t);
    // Strictly less keeps the earliest of equals: with matches at depths 2, 1 and 1 in walk order,
    // the second one wins.
    if (d < best) {
      best = d;
      result = t;
    }
  }
  return result;
}

void ExtensionComponent::SetLayerOn(engine::SceneObject* obj, std::string_view layer_name, bool include_chid,
                                    const std::vector<std::string>& excepts) {
  if (!obj) return;
  const std::string& current = engine::Layers::LayerToName(obj->layer());
  // Returning before the recursion is what shields the children of an excepted object.
  if (std::find(excepts.begin(), excepts.end(), current) != excepts.end()) return;
  obj->SetLayer(engine::Layers::NameToLayer(layer_name));
  if (!include_chid) return;
  engine::Transform* t = obj->transform();
  const int n = t->childCount();
  for (int i = 0; i < n; ++i) SetLayerOn(t->GetChild(i)->sceneObject(), layer_name, true, excepts);
}

engine::RectTransform* ExtensionComponent::RequireRectFrame(engine::SceneObject* obj) {
  if (auto* f = dynamic_cast<engine::RectTransform*>(obj->transform())) return f;
  // Pointers to the former transform should not be used after this; continue with the returned
  // frame.
  return obj->ReplaceTransform<engine::RectTransform>();
}

void ExtensionComponent::StretchRectFrame(engine::RectTransform* frame) {
  if (!frame) return;
  frame->SetLocalPosition(Vector3::Zero());
  frame->SetLocalEulerAngles(Vector3::Zero());
  frame->SetLocalScale(Vector3::One());
  // Anchors go to the parent's corners first, because the zero offsets below are measured from
  // them.
  frame->SetAnchorMin({0, 0});
  frame->SetAnchorMax({1, 1});
  frame->SetSizeDelta({0, 0});
  frame->SetOffsetMin({0, 0});
  frame->SetOffsetMax({0, 0});
}

}  // namespace Core
