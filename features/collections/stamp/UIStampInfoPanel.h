#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/framework/MirelImage.h"
#include "ui/framework/UIWindow.h"

class UIStampLevelUpPopup;
namespace engine {
class Button;
class RichTextLabel;
class Transform;
}  // namespace engine

// The develop tab's panel for the selected stamp as a whole: its name and
// level, the button back to the carve tab, the reset of all its special
// skills with the count of reset items it needs, and the button that opens
// the level-up popup.
class UIStampInfoPanel : public UIWindow {
 public:
  static constexpr int kResetItemId = 170;
  static constexpr int kResetItemCountId = 171;

  static UIStampInfoPanel* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> TextStampName, acPrevBtnText, acResetButtonText, StampResetItemCount, LevelupBtnText;
  engine::Ref<engine::Button> ButtonChange, ButtonReset, StampLevelUpButton;
  MirelImage StampResetIcon;
  engine::Ref<UIStampLevelUpPopup> _uiStampLevelUpPopup;

  void Set();
  void UpdateResetItemCount();
  bool CanReset() const { return _isCanRestBtn; }
  void OnClickChange();
  void OnClickReset();
  void OnClickLevelUp();
  // The reset items the character holds in its bag.
  static std::int64_t OwnedResetItems();

 protected:
  // Gives the pictures it shows back.
  void OnDestroy() override;
  void Awake() override;

 private:
  bool _isCanRestBtn = false;
};
