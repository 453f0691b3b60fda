#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Core {

// Chainable helpers on scene objects, with the guarding rules of
// ExtensionComponent (a null receiver is missing).
class ExtensionSceneObject {
 public:
  using Vector3 = engine::Vector3;

  template <class U>
  static U* GetOrAddComponent(engine::SceneObject* self) {
    if (!self) return nullptr;
    if (U* u = self->GetComponent<U>()) return u;
    return self->AddComponent<U>();
  }
  // The transform when it is a rect frame, else a rect frame put in its
  // place.
  static engine::RectTransform* GetRectFrame(engine::SceneObject* self);
  static engine::Transform* GetParent(const engine::SceneObject* self) {
    return self ? self->transform()->parent() : nullptr;
  }
  // The top-most ancestor's object; the receiver itself at the top (or
  // when missing).
  static engine::SceneObject* GetRoot(engine::SceneObject* self);

  // Sets the flag of every element that is not missing, without comparing.
  static std::vector<engine::SceneObject*>& SetActive(std::vector<engine::SceneObject*>& self, bool active);
  // Sets the flag only where it differs from the object's own; a missing
  // object is left alone.
  static void SetShown(engine::SceneObject* self, bool shown);

  // Under the target, keeping the world placement; a missing target moves
  // the object to the top of the hierarchy.
  static engine::SceneObject* SetParent(engine::SceneObject* self, const engine::Transform* target);
  static engine::SceneObject* SetParent(engine::SceneObject* self, const engine::SceneObject* target);
  static engine::SceneObject* SetParent(engine::SceneObject* self, const engine::Component* target);

  static engine::SceneObject* SetLocalTransformDefault(engine::SceneObject* self);
  static engine::SceneObject* SetLocalRectFrameStretchDefault(engine::SceneObject* self);
  // Margins from the parent's edges: offset minimum (left, bottom), offset
  // maximum (-right, -top).
  static engine::SceneObject* SetStretch(engine::SceneObject* self, int left, int top, int right, int bottom);

  static Vector3 GetPosition(const engine::SceneObject* self) { return self ? self->transform()->position() : Vector3(); }
  static float GetPositionX(const engine::SceneObject* self) { return GetPosition(self).x; }
  static float GetPositionY(const engine::SceneObject* self) { return GetPosition(self).y; }
  static float GetPositionZ(const engine::SceneObject* self) { return GetPosition(self).z; }
  static engine::SceneObject* SetPosition(engine::SceneObject* self, const Vector3& v);
  static engine::SceneObject* SetPositionX(engine::SceneObject* self, float v) { return SetPosition(self, SetVector3X(GetPosition(self), v)); }
  static engine::SceneObject* SetPositionY(engine::SceneObject* self, float v) { return SetPosition(self, SetVector3Y(GetPosition(self), v)); }
  static engine::SceneObject* SetPositionZ(engine::SceneObject* self, float v) { return SetPosition(self, SetVector3Z(GetPosition(self), v)); }

  static Vector3 GetLocalPosition(const engine::SceneObject* self) {
    return self ? self->transform()->localPosition() : Vector3();
  }
  static float GetLocalPositionX(const engine::SceneObject* self) { return GetLocalPosition(self).x; }
  static float GetLocalPositionY(const engine::SceneObject* self) { return GetLocalPosition(self).y; }
  static float GetLocalPositionZ(const engine::SceneObject* self) { return GetLocalPosition(self).z; }
  static engine::SceneObject* SetLocalPosition(engine::SceneObject* self, const Vector3& v);
  static engine::SceneObject* SetLocalPositionX(engine::SceneObject* self, float v) { return SetLocalPosition(self, SetVector3X(GetLocalPosition(self), v)); }
  static engine::SceneObject* SetLocalPositionY(engine::SceneObject* self, float v) { return SetLocalPosition(self, SetVector3Y(GetLocalPosition(self), v)); }
  static engine::SceneObject* SetLocalPositionZ(engine::SceneObject* self, float v) { return SetLocalPosition(self, SetVector3Z(GetLocalPosition(self), v)); }

  static Vector3 GetLocalScale(const engine::SceneObject* self) { return self ? self->transform()->localScale() : Vector3(); }
  static float GetLocalScaleX(const engine::SceneObject* self) { return GetLocalScale(self).x; }
  static float GetLocalScaleY(const engine::SceneObject* self) { return GetLocalScale(self).y; }
  static float GetLocalScaleZ(const engine::SceneObject* self) { return GetLocalScale(self).z; }
  static engine::SceneObject* SetLocalScale(engine::SceneObject* self, const Vector3& v);
  static engine::SceneObject* SetLocalScaleX(engine::SceneObject* self, float v) { return SetLocalScale(self, SetVector3X(GetLocalScale(self), v)); }
  static engine::SceneObject* SetLocalScaleY(engine::SceneObject* self, float v) { return SetLocalScale(self, SetVector3Y(GetLocalScale(self), v)); }
  static engine::SceneObject* SetLocalScaleZ(engine::SceneObject* self, float v) { return SetLocalScale(self, SetVector3Z(GetLocalScale(self), v)); }

  static Vector3 GetLocalEulerAngles(const engine::SceneObject* self) {
    return self ? self->transform()->localEulerAngles() : Vector3();
  }
  static float GetLocalEulerAngleX(const engine::SceneObject* self) { return GetLocalEulerAngles(self).x; }
  static float GetLocalEulerAngleY(const engine::SceneObject* self) { return GetLocalEulerAngles(self).y; }
  static float GetLocalEulerAngleZ(const engine::SceneObject* self) { return GetLocalEulerAngles(self).z; }
  static engine::SceneObject* SetLocalEulerAngles(engine::SceneObject* self, const Vector3& v);
  static engine::SceneObject* SetLocalEulerAngleX(engine::SceneObject* self, float v) { return SetLocalEulerAngles(self, SetVector3X(GetLocalEulerAngles(self), v)); }
  static engine::SceneObject* SetLocalEulerAngleY(engine::SceneObject* self, float v) { return SetLocalEulerAngles(self, SetVector3Y(GetLocalEulerAngles(self), v)); }
  static engine::SceneObject* SetLocalEulerAngleZ(engine::SceneObject* self, float v) { return SetLocalEulerAngles(self, SetVector3Z(GetLocalEulerAngles(self), v)); }

  static int GetSiblingIndex(const engine::SceneObject* self) { return self ? self->transform()->GetSiblingIndex() : -1; }
  static engine::SceneObject* SetSiblingIndex(engine::SceneObject* self, int index);
  static engine::SceneObject* SetSiblingFirst(engine::SceneObject* self);
  static engine::SceneObject* SetSiblingLast(engine::SceneObject* self);

  static Vector3 SetVector3X(Vector3 v, float value) { return {value, v.y, v.z}; }
  static Vector3 SetVector3Y(Vector3 v, float value) { return {v.x, value, v.z}; }
  static Vector3 SetVector3Z(Vector3 v, float value) { return {v.x, v.y, value}; }

  // "a/b/self" up to (not including) root; the whole path with no root; ""
  // when root is self or an active object below it.
  static std::string GetHierarchyPath(const engine::SceneObject* self, const engine::SceneObject* root);
  // Calls on_callback on self, and when it returns true on each child's
  // subtree in sibling order.
  static void ChildCirculateCallback(engine::SceneObject* self,
                                     const std::function<bool(engine::SceneObject*)>& on_callback);
};

}  // namespace Core
