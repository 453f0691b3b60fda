#include "util/ExtensionSceneObject.h"

#include <stdexcept>

#include "util/ExtensionComponent.h"

namespace Core {

engine::RectTransform* ExtensionSceneObject::GetRectFrame(engine::SceneObject* self) {
  if (!self) return nullptr;
  return ExtensionComponent::RequireRectFrame(self);
}

engine::SceneObject* ExtensionSceneObject::GetRoot(engine::SceneObject* self) {
  engine::SceneObject* current = self;
  while (current) {
    engine::Transform* parent = GetParent(current);
    if (!parent || !parent->sceneObject()) break;
    current = parent->sceneObject();
  }
  return current;
}

std::vector<engine::SceneObject*>& ExtensionSceneObject::SetActive(std::vector<engine::SceneObject*>& self, bool active) {
  for (engine::SceneObject* o : self)
    if (o) o->SetActive(active);
  return self;
}

void ExtensionSceneObject::SetShown(engine::SceneObject* self, bool shown) {
  if (self && self->activeSelf() != shown) self->SetActive(shown);
}

engine::SceneObject* ExtensionSceneObject::SetParent(engine::SceneObject* self, const engine::Transform* target) {
  if (self) self->transform()->SetParent(const_cast<engine::Transform*>(target), true);
  return self;
}
engine::SceneObject* ExtensionSceneObject::SetParent(engine::SceneObject* self, const engine::SceneObject* target) {
  return SetParent(self, target ? target->transform() : nullptr);
}
engine::SceneObject* ExtensionSceneObject::SetParent(engine::SceneObject* self, const engine::Component* target) {
  return SetParent(self, target ? target->transform() : nullptr);
}

engine::SceneObject* ExtensionSceneObject::SetLocalTransformDefault(engine::SceneObject* self) {
  if (self) ExtensionComponent::SetLocalTransformDefault(self->transform());
  return self;
}

engine::SceneObject* ExtensionSceneObject::SetLocalRectFrameStretchDefault(engine::SceneObject* self) {
  if (auto* frame = GetRectFrame(self)) ExtensionComponent::StretchRectFrame(frame);
  return self;
}

engine::SceneObject* ExtensionSceneObject::SetStretch(engine::SceneObject* self, int left, int top, int right,
                                                      int bottom) {
  if (auto* frame = GetRectFrame(self)) {
    frame->SetOffsetMin({static_cast<float>(left), static_cast<float>(bottom)});
    frame->SetOffsetMax({static_cast<float>(-right), static_cast<float>(-top)});
  }
  return self;
}

engine::SceneObject* ExtensionSceneObject::SetPosition(engine::SceneObject* self, const Vector3& v) {
  if (self) self->transform()->SetPosition(v);
  return self;
}
engine::SceneObject* ExtensionSceneObject::SetLocalPosition(engine::SceneObject* self, const Vector3& v) {
  if (self) self->transform()->SetLocalPosition(v);
  return self;
}
engine::SceneObject* ExtensionSceneObject::SetLocalScale(engine::SceneObject* self, const Vector3& v) {
  if (self) self->transform()->SetLocalScale(v);
  return self;
}
engine::SceneObject* ExtensionSceneObject::SetLocalEulerAngles(engine::SceneObject* self, const Vector3& v) {
  if (self) self->transform()->SetLocalEulerAngles(v);
  return self;
}
engine::SceneObject* ExtensionSceneObject::SetSiblingIndex(engine::SceneObject* self, int index) {
  if (self) self->transform()->SetSiblingIndex(index);
  return self;
}
engine::SceneObject* ExtensionSceneObject::SetSiblingFirst(engine::SceneObject* self) {
  if (self) self->transform()->SetAsFirstSibling();
  return self;
}
engine::SceneObject* ExtensionSceneObject::SetSiblingLast(engine::SceneObject* self) {
  if (self) self->transform()->SetAsLastSibling();
  return self;
}

namespace {

bool ActiveSubtreeHolds(const engine::Transform* t, const engine::Transform* wanted) {
  if (!t->sceneObject()->activeInHierarchy()) return false;
  if (t == wanted) return true;
  for (int i = 0; i < t->childCount(); ++i)
    if (ActiveSubtreeHolds(t->GetChild(i), wanted)) return true;
  return false;
}

}  // namespace

std::string ExtensionSceneObject::GetHierarchyPath(const engine::SceneObject* self, const engine::SceneObject* root) {
  if (!self) throw std::invalid_argument("missing object");
  const engine::Transform* rootT = root ? root->transform() : nullptr;
  if (rootT && ActiveSubtreeHolds(self->transform(), rootT)) return {};
  std::string path = self->name();
  const engine::Transform* t = self->transform();
  while (t->parent() && t->parent() != rootT) {
    t = t->parent();
    path = t->sceneObject()->name() + "/" + path;
  }
  return path;
}

void ExtensionSceneObject::ChildCirculateCallback(engine::SceneObject* self,
                                                  const std::function<bool(engine::SceneObject*)>& on_callback) {
  if (!on_callback || !on_callback(self)) return;
  engine::Transform* t = self->transform();
  const int n = t->childCount();
  for (int i = 0; i < n; ++i) ChildCirculateCallback(t->GetChild(i)->sceneObject(), on_callback);
}

}  // namespace Core
