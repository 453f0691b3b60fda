#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Core {

// Chainable helpers on components (and transforms). A receiver is missing
// when it is null (a Ref to a destroyed object reads as null): guarded
// operations then do nothing and return the receiver (setters) or the value
// named below (getters). Unguarded ones require a live receiver and throw
// std::invalid_argument ("missing object") otherwise.
class ExtensionComponent {
 public:
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;

  static engine::Transform* GetTransform(const engine::Component* self) { return self ? self->transform() : nullptr; }
  // The component itself when it is a rect frame, else its transform when
  // that is one; never adds one.
  static engine::RectTransform* GetRectFrame(engine::Component* self);
  static engine::Transform* Find(const engine::Component* self, std::string_view path) {
    return Require(self)->transform()->Find(path);
  }
  template <class U>
  static U* GetOrAddComponent(const engine::Component* self) {
    if (!self) return nullptr;
    if (U* u = self->sceneObject()->GetComponent<U>()) return u;
    return self->sceneObject()->AddComponent<U>();
  }

  // Sets the object's own active flag when it differs.
  template <class T>
  static T* SetActive(T* self, bool active) {
    if (self && self->sceneObject()->activeSelf() != active) self->sceneObject()->SetActive(active);
    return self;
  }
  template <class T>
  static std::vector<T*>& SetActive(std::vector<T*>& self, bool active) {
    for (T* c : self) SetActive(c, active);
    return self;
  }

  static int GetSiblingIndex(const engine::Component* self) { return self ? self->transform()->GetSiblingIndex() : -1; }
  template <class T>
  static T* SetSiblingIndex(T* self, int index) {
    if (self) self->transform()->SetSiblingIndex(index);
    return self;
  }
  template <class T>
  static T* SetSiblingFirst(T* self) {
    if (self) self->transform()->SetAsFirstSibling();
    return self;
  }
  template <class T>
  static T* SetSiblingLast(T* self) {
    if (self) self->transform()->SetAsLastSibling();
    return self;
  }

  // Under the target (a component or object stands for its transform),
  // keeping the world placement; nothing when the target is missing.
  template <class T>
  static T* SetParent(T* self, const engine::Component* target) {
    if (self && target) self->transform()->SetParent(target->transform(), true);
    return self;
  }
  template <class T>
  static T* SetParent(T* self, const engine::SceneObject* target) {
    if (self && target) self->transform()->SetParent(target->transform(), true);
    return self;
  }

  // ---- world position ----
  static Vector3 GetPosition(const engine::Component* self) { return self ? self->transform()->position() : Vector3(); }
  static float GetPositionX(const engine::Component* self) { return GetPosition(self).x; }
  static float GetPositionY(const engine::Component* self) { return GetPosition(self).y; }
  static float GetPositionZ(const engine::Component* self) { return GetPosition(self).z; }
  template <class T>
  static T* SetPosition(T* self, const Vector3& v) {
    if (self) self->transform()->SetPosition(v);
    return self;
  }
  template <class T>
  static T* SetPositionX(T* self, float value) {
    return SetPosition(self, SetVectorX(GetPosition(self), value));
  }
  template <class T>
  static T* SetPositionY(T* self, float value) {
    return SetPosition(self, SetVectorY(GetPosition(self), value));
  }
  template <class T>
  static T* SetPositionZ(T* self, float value) {
    return SetPosition(self, SetVectorZ(GetPosition(self), value));
  }

  // ---- local position ----
  static Vector3 GetLocalPosition(const engine::Component* self) {
    return self ? self->transform()->localPosition() : Vector3();
  }
  static float GetLocalPositionX(const engine::Component* self) { return Require(self)->transform()->localPosition().x; }
  static float GetLocalPositionY(const engine::Component* self) { return Require(self)->transform()->localPosition().y; }
  static float GetLocalPositionZ(const engine::Component* self) { return Require(self)->transform()->localPosition().z; }
  template <class T>
  static T* SetLocalPosition(T* self, const Vector3& v) {
    if (self) self->transform()->SetLocalPosition(v);
    return self;
  }
  template <class T>
  static T* SetLocalPositionX(T* self, float value) {
    return SetLocalPosition(self, SetVectorX(GetLocalPosition(self), value));
  }
  template <class T>
  static T* SetLocalPositionY(T* self, float value) {
    return SetLocalPosition(self, SetVectorY(GetLocalPosition(self), value));
  }
  template <class T>
  static T* SetLocalPositionZ(T* self, float value) {
    return SetLocalPosition(self, SetVectorZ(GetLocalPosition(self), value));
  }

  // ---- local scale ----
  static Vector3 GetLocalScale(const engine::Component* self) { return self ? self->transform()->localScale() : Vector3(); }
  static float GetLocalScaleX(const engine::Component* self) { return GetLocalScale(self).x; }
  static float GetLocalScaleY(const engine::Component* self) { return GetLocalScale(self).y; }
  static float GetLocalScaleZ(const engine::Component* self) { return GetLocalScale(self).z; }
  template <class T>
  static T* SetLocalScale(T* self, const Vector3& v) {
    if (self) self->transform()->SetLocalScale(v);
    return self;
  }
  template <class T>
  static T* SetLocalScaleX(T* self, float value) {
    return SetLocalScale(self, SetVectorX(GetLocalScale(self), value));
  }
  template <class T>
  static T* SetLocalScaleY(T* self, float value) {
    return SetLocalScale(self, SetVectorY(GetLocalScale(self), value));
  }
  template <class T>
  static T* SetLocalScaleZ(T* self, float value) {
    return SetLocalScale(self, SetVectorZ(GetLocalScale(self), value));
  }

  // ---- world euler angles (unguarded) ----
  static Vector3 GetEulerAngles(const engine::Component* self) { return Require(self)->transform()->eulerAngles(); }
  static float GetEulerAnglesX(const engine::Component* self) { return GetEulerAngles(self).x; }
  static float GetEulerAnglesY(const engine::Component* self) { return GetEulerAngles(self).y; }
  static float GetEulerAnglesZ(const engine::Component* self) { return GetEulerAngles(self).z; }
  template <class T>
  static T* SetEulerAngles(T* self, const Vector3& v) {
    Require(self)->transform()->SetEulerAngles(v);
    return self;
  }
  template <class T>
  static T* SetEulerAnglesX(T* self, float value) {
    return SetEulerAngles(self, SetVectorX(GetEulerAngles(self), value));
  }
  template <class T>
  static T* SetEulerAnglesY(T* self, float value) {
    return SetEulerAngles(self, SetVectorY(GetEulerAngles(self), value));
  }
  template <class T>
  static T* SetEulerAnglesZ(T* self, float value) {
    return SetEulerAngles(self, SetVectorZ(GetEulerAngles(self), value));
  }

  // ---- local euler angles ----
  static Vector3 GetLocalEulerAngles(const engine::Component* self) {
    return self ? self->transform()->localEulerAngles() : Vector3();
  }
  static float GetLocalEulerAnglesX(const engine::Component* self) { return GetLocalEulerAngles(self).x; }
  static float GetLocalEulerAnglesY(const engine::Component* self) { return GetLocalEulerAngles(self).y; }
  static float GetLocalEulerAnglesZ(const engine::Component* self) { return GetLocalEulerAngles(self).z; }
  template <class T>
  static T* SetLocalEulerAngles(T* self, const Vector3& v) {
    if (self) self->transform()->SetLocalEulerAngles(v);
    return self;
  }
  template <class T>
  static T* SetLocalEulerAnglesX(T* self, float value) {
    return SetLocalEulerAngles(self, SetVectorX(GetLocalEulerAngles(self), value));
  }
  template <class T>
  static T* SetLocalEulerAnglesY(T* self, float value) {
    return SetLocalEulerAngles(self, SetVectorY(GetLocalEulerAngles(self), value));
  }
  template <class T>
  static T* SetLocalEulerAnglesZ(T* self, float value) {
    return SetLocalEulerAngles(self, SetVectorZ(GetLocalEulerAngles(self), value));
  }

  // Local position zero, local euler angles zero, local scale one (unguarded).
  template <class T>
  static T* SetLocalTransformDefault(T* self) {
    engine::Transform* t = Require(self)->transform();
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalEulerAngles(Vector3::Zero());
    t->SetLocalScale(Vector3::One());
    return self;
  }
  // Adds a rect frame when the object has none, then stretches it over its
  // parent (unguarded). The component is returned; a transform receiver is
  // replaced by the rect frame.
  template <class T>
  static T* SetLocalRectFrameStretchDefault(T* self) {
    engine::RectTransform* frame = RequireRectFrame(Require(self)->sceneObject());
    StretchRectFrame(frame);
    if constexpr (std::is_base_of_v<engine::Transform, T>) {
      return dynamic_cast<T*>(static_cast<engine::Transform*>(frame));
    } else {
      return self;
    }
  }

  // ---- rect frame values (unguarded; the transform must be a rect frame) ----
  static Vector2 GetAnchoredPosition(engine::Component* self) { return Frame(self)->anchoredPosition(); }
  static float GetAnchoredPositionX(engine::Component* self) { return GetAnchoredPosition(self).x; }
  static float GetAnchoredPositionY(engine::Component* self) { return GetAnchoredPosition(self).y; }
  template <class T>
  static T* SetAnchoredPosition(T* self, Vector2 v) {
    Frame(self)->SetAnchoredPosition(v);
    return self;
  }
  template <class T>
  static T* SetAnchoredPositionX(T* self, float value) {
    return SetAnchoredPosition(self, Vector2(value, GetAnchoredPosition(self).y));
  }
  template <class T>
  static T* SetAnchoredPositionY(T* self, float value) {
    return SetAnchoredPosition(self, Vector2(GetAnchoredPosition(self).x, value));
  }
  static Vector2 GetSizeDelta(engine::Component* self) { return Frame(self)->sizeDelta(); }
  static float GetSizeDeltaX(engine::Component* self) { return GetSizeDelta(self).x; }
  static float GetSizeDeltaY(engine::Component* self) { return GetSizeDelta(self).y; }
  template <class T>
  static T* SetSizeDelta(T* self, Vector2 v) {
    Frame(self)->SetSizeDelta(v);
    return self;
  }
  template <class T>
  static T* SetSizeDeltaX(T* self, float value) {
    return SetSizeDelta(self, Vector2(value, GetSizeDelta(self).y));
  }
  template <class T>
  static T* SetSizeDeltaY(T* self, float value) {
    return SetSizeDelta(self, Vector2(GetSizeDelta(self).x, value));
  }
  static Vector2 GetRectSize(engine::Component* self) {
    auto r = Frame(self)->rect();
    return {r.width, r.height};
  }
  static float GetRectSizeX(engine::Component* self) { return GetRectSize(self).x; }
  static float GetRectSizeY(engine::Component* self) { return GetRectSize(self).y; }
  static float GetRectWidth(engine::Component* self) { return GetRectSize(self).x; }
  static float GetRectHeight(engine::Component* self) { return GetRectSize(self).y; }

  // Sets the layer named layer_name on the object, and with include_chid on
  // its subtree; an object whose current layer is in except_change_layre
  // keeps its layer and shields its subtree. Null for a missing receiver.
  template <class T>
  static T* SetLayer(T* self, std::string_view layer_name, bool include_chid,
                     const std::vector<std::string>& except_change_layre = {}) {
    if (!self) return nullptr;
    SetLayerOn(self->sceneObject(), layer_name, include_chid, except_change_layre);
    return self;
  }

  static bool IsTagedOnParents(const engine::Component* self, std::string_view tag);
  // The U components of the direct children, in sibling order; children
  // whose own active flag is off are skipped unless include_inactive.
  template <class U>
  static std::vector<U*> GetOneDepthChilds(const engine::Component* self, bool include_inactive) {
    engine::Transform* t = Require(self)->transform();
    std::vector<U*> out;
    const int n = t->childCount();
    for (int i = 0; i < n; ++i) {
      engine::SceneObject* child = t->GetChild(i)->sceneObject();
      U* u = child->GetComponent<U>();
      if (!u || (!include_inactive && !child->activeSelf())) continue;
      out.push_back(u);
    }
    return out;
  }
  // Parent steps from current up to target; 2147483647 when target is not
  // above current.
  static int GetDepth(const engine::Transform* target, const engine::Transform* current);
  // The tagged active descendant nearest in depth (the first in hierarchy
  // order among equals); never self.
  static engine::Transform* FindClosestDepthTransformByTag(const engine::Transform* self, std::string_view tag);

  static Vector3 SetVectorX(Vector3 origin, float value) { return {value, origin.y, origin.z}; }
  static Vector3 SetVectorY(Vector3 origin, float value) { return {origin.x, value, origin.z}; }
  static Vector3 SetVectorZ(Vector3 origin, float value) { return {origin.x, origin.y, value}; }

  // Shared with ExtensionSceneObject.
  static void SetLayerOn(engine::SceneObject* obj, std::string_view layer_name, bool include_chid,
                         const std::vector<std::string>& except_change_layre);
  static engine::RectTransform* RequireRectFrame(engine::SceneObject* obj);
  static void StretchRectFrame(engine::RectTransform* frame);

 private:
  template <class T>
  static T* Require(T* self) {
    if (!self) throw std::invalid_argument("missing object");
    return self;
  }
  static engine::RectTransform* Frame(engine::Component* self) {
    auto* f = GetRectFrame(Require(self));
    if (!f) throw std::invalid_argument("not a rect frame");
    return f;
  }
};

}  // namespace Core
