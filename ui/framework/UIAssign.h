#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/framework/UIAssignAttribute.h"

// Binds a component's marked fields to child objects by name, so that a
// panel's fields find their buttons, labels and sub-objects without manual
// wiring. A class lists its marked fields, in declaration order, in a
// static table:
//
//   static const UIAssign::Table<UIMyPanel>& AssignTable() {
//     static const UIAssign::Table<UIMyPanel> table{
//         UIAssign::Field("_buttonClose", &UIMyPanel::_buttonClose),
//         UIAssign::Array("_item", &UIMyPanel::_item)};
//     return table;
//   }
//   UIAssign::Assign(this);
//
// Fields are engine::Ref<SceneObject>, engine::Ref<M> of a component type
// M, or std::vector of either. Only the listed fields are ever touched.
class UIAssign {
 public:
  // One marked field of T, type-erased.
  template <class T>
  struct Binding {
    UIAssignAttribute attribute;
    bool isArray = false;
    // The field holds a live object (single) or a non-empty array.
    std::function<bool(const T&)> isBound;
    // Sets the field from the matching children (none or empty: cleared).
    std::function<void(T&, const std::vector<engine::Transform*>&)> bind;
    std::function<void(T&)> clear;
  };
  template <class T>
  using Table = std::vector<Binding<T>>;

  template <class T, class M>
  static Binding<T> Field(std::string name, engine::Ref<M> T::*member, std::string childName = {}) {
    Binding<T> b;
    b.attribute = UIAssignAttribute(std::move(childName));
    b.attribute.field = std::move(name);
    b.isBound = [member](const T& t) { return static_cast<bool>(t.*member); };
    b.bind = [member](T& t, const std::vector<engine::Transform*>& children) {
      t.*member = children.empty() ? nullptr : ValueOf<M>(children.front());
    };
    b.clear = [member](T& t) { t.*member = nullptr; };
    return b;
  }

  template <class T, class M>
  static Binding<T> Array(std::string name, std::vector<engine::Ref<M>> T::*member, std::string childName = {}) {
    Binding<T> b;
    b.attribute = UIAssignAttribute(std::move(childName));
    b.attribute.field = std::move(name);
    b.isArray = true;
    b.isBound = [member](const T& t) { return !(t.*member).empty(); };
    b.bind = [member](T& t, const std::vector<engine::Transform*>& children) {
      std::vector<engine::Ref<M>> values;
      values.reserve(children.size());
      for (engine::Transform* child : children) values.emplace_back(ValueOf<M>(child));
      t.*member = std::move(values);
    };
    b.clear = [member](T& t) { (t.*member).clear(); };
    return b;
  }

  // Binds against the target's own object.
  template <class T>
  static void Assign(T* target) {
    if (target) Assign(target, target->sceneObject());
  }
  // Binds against the descendant at a relative path; nothing when none.
  template <class T>
  static void Assign(T* target, std::string_view path) {
    if (!target) return;
    engine::Transform* at = target->transform()->Find(path);
    if (at) Assign(target, at->sceneObject());
  }
  template <class T>
  static void Assign(T* target, engine::SceneObject* context) {
    if (!target || !context) return;
    const std::vector<engine::Transform*> children = SortedChildren(context);
    for (const Binding<T>& b : T::AssignTable()) {
      if (b.isBound(*target)) continue;
      b.bind(*target, Matching(children, FieldName(b.attribute), b.isArray));
    }
  }
  template <class T>
  static void UnAssign(T* target) {
    if (!target) return;
    for (const Binding<T>& b : T::AssignTable()) b.clear(*target);
  }

  // The marks of T's fields in declaration order; an empty name is the
  // field's own.
  template <class T>
  static std::vector<UIAssignAttribute> GetAssignComponentAttributes() {
    std::vector<UIAssignAttribute> out;
    for (const Binding<T>& b : T::AssignTable()) {
      UIAssignAttribute a = b.attribute;
      if (a.name.empty()) a.name = a.field;
      out.push_back(std::move(a));
    }
    return out;
  }

  // Digits gather in a pending run; a letter first flushes the run and then
  // joins, any other character flushes the run and becomes a space. A run
  // still pending at the end is kept only for single fields. Trimmed.
  static std::string NormalizedName(std::string_view name, bool array);

  // The child's scene object, or its component of type M (none without).
  template <class M>
  static M* GetAssigningObject(engine::Transform* child) {
    return child ? ValueOf<M>(child) : nullptr;
  }

  // The direct children of `context`, sorted by name (letters compared
  // without regard to case first, as the culture-aware order does).
  static std::vector<engine::Transform*> SortedChildren(engine::SceneObject* context);

 private:
  template <class M>
  static M* ValueOf(engine::Transform* child) {
    if constexpr (std::is_same_v<M, engine::SceneObject>) {
      return child->sceneObject();
    } else {
      return child->sceneObject()->GetComponent<M>();
    }
  }
  static const std::string& FieldName(const UIAssignAttribute& a) { return a.name.empty() ? a.field : a.name; }
  static std::vector<engine::Transform*> Matching(const std::vector<engine::Transform*>& children,
                                                  const std::string& fieldName, bool array);
};
