#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
struct Vector2;
}  // namespace engine

// One level cell of the multi-level run: the level's number, a fill that
// rises as the level is done, the mark of the target level and a particle
// group.
class UIMultipleEnchantLevelItem : public engine::Behaviour {
 public:
  // The cell under `parent`, `size` wide and high, at `place`.
  static UIMultipleEnchantLevelItem* Build(engine::Transform* parent, const char* name, const engine::Vector2& size,
                                           const engine::Vector2& place);

  engine::Ref<engine::Image> _completeImg;
  engine::Ref<engine::SceneObject> _effectObject;
  engine::Ref<engine::RichTextLabel> _numberText;
  engine::Ref<engine::SceneObject> _selectImg;
  int Level = 0;

  void SetNumber(int number);
  // Sets the fill; a fill still rising stops.
  void SetCompleteRatio(float ratio);
  float CompleteRatio() const;
  void SetSelectImg(bool shown);
  // Plays the particle group (no hide time), or hides it.
  void SetEffectActive(bool active);
  // A running fill stops; while the cell is in the scene a new one raises
  // the fill from 0 to 1 over the seconds and ends at exactly 1. Nothing
  // without a fill image or for no time.
  void PlayCompleteRatio(float seconds);

 private:
  engine::Routine RaiseFill(float seconds);
  void SetFill(float ratio);

  engine::RoutineHandle fill_;
};
