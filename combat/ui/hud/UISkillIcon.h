#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

class GameSkillSlot;
class UISkillSlotEffect;

// The base of every skill button: the thumbnail, the button, the notice
// mark and the cool time drawn by its slot effect.
class UISkillIcon : public engine::Behaviour {
 public:
  // Thumbnail alpha while the slot cools down.
  static constexpr float kCoolingAlpha = 0.3f;

  engine::Ref<engine::Image> noticeImage;
  engine::Ref<engine::Image> skilThumnailImg;
  engine::Ref<engine::Button> skillButton;
  engine::Ref<UISkillSlotEffect> _uiSlotEffect;

  virtual void OnEnableSlot();
  virtual void OnDisableSlot();
  virtual void Reset();
  virtual void SetData(int key) { (void)key; }
  virtual void OnClickEvent() {}
  virtual void OnValueChanged(int value) { (void)value; }

  // Loads the sprite at `path` onto the thumbnail (the same path only shows
  // the image again).
  void SetThumbnailSprite(const std::string& path);
  // Shows the slot's state: ready, or cooling with the remaining time.
  void SetSkillState(const GameSkillSlot& skillSlot);

  const std::string& ThumbnailPath() const { return _thumbnailPath; }
  UISkillSlotEffect* SlotEffect() const { return _uiSlotEffect.Get(); }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SetThumbnailAlpha(float alpha);
  void ReleaseThumbnail();

 private:
  std::string _thumbnailPath;
  engine::Ref<engine::Sprite> _thumbnailSprite;
};
