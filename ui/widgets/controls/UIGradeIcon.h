#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The grade badge of the ranking and PvP rows: the icon of a PvP grade
// (1 to 15; 0 is the no-grade icon) from the client's rank sprites, hidden
// for any other grade.
class UIGradeIcon : public engine::Behaviour {
 public:
  static constexpr int kNoGrade = 0;

  engine::Ref<engine::Image> _iconImage;

  // The badge on `object` (an image there), built when it has none yet.
  static UIGradeIcon* On(engine::SceneObject& object);

  void SetGrade(int grade);
  int Grade() const { return _grade; }

 private:
  int _grade = kNoGrade;
};
