#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/MirelImage.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// One talent slot of the constellation window: the thumbnail of the talent
// in it (with its frame and remove button, shown only while it holds one),
// the lock, and the ready and equip effects. Touches go back to the window.
class UIConstellationTalentSlot : public engine::Behaviour {
 public:
  static constexpr const char* kEquipSound = "event:/se2d/ui/ui_star_sign_register";
  static UIConstellationTalentSlot* Build(engine::Transform* parent, engine::Vector2 position);

  engine::Ref<engine::SceneObject> ThumbMaskImage, LockIconImage, SlotEquiptableObj;
  MirelImage ThumbnailImage;
  engine::Ref<engine::Button> acSelectBtn, acRemoveBtn;
  engine::Ref<engine::SceneObject> effTalentSlotReady, effTalentSlotEquip;
  std::function<void()> _onClickListener, _onClickRemoveListener;

  void SetThumbnail(const std::string& path);
  const std::string& ThumbPath() const { return _thumbPath; }
  void SetActiveLockIcon(bool on);
  bool IsActiveLockIcon() const;
  void SetActiveRemoveBtn(bool on);
  bool IsShowRemoveButton() const;
  void SetReadyEffect(bool ready);
  void ShowSlotReadyEffect(bool open, bool talentPicked);
  bool IsReadyEffectShown() const;
  void SetEquipEffect();
  bool IsEquipEffectShown() const;

 protected:
  // Gives the pictures it shows back.
  void OnDestroy() override;
  // Each showing puts the thumbnail's frame back at its own size.
  void OnEnable() override;

 private:
  std::string _thumbPath;
};
