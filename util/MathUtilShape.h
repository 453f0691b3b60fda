#pragma once

namespace MathUtil {

// Base of the shapes that Intersects dispatches over by the pair of runtime
// types. DrawGizmos is an editor-view drawing; the headless build draws
// nothing.
class Shape {
 public:
  enum class Type { AABB, Ray, Plane, Triangle };

  virtual ~Shape() = default;
  Type type() const { return type_; }

  // The Intersection test for (this type, the other's type), false when
  // there is none for that pair.
  bool Intersects(const Shape& shape) const;
  virtual void DrawGizmos(bool intersected) const = 0;

 protected:
  explicit Shape(Type type) : type_(type) {}

 private:
  Type type_;
};

}  // namespace MathUtil
