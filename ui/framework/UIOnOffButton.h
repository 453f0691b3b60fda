#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/UISoundType.h"

// A two-state button: an "on" and an "off" button with their own labels,
// icons and counts, one shown at a time.
class UIOnOffButton : public engine::Behaviour {
 public:
  enum class Type : std::int32_t { On = 0, Off = 1 };

  engine::Ref<engine::Text> _onNameText;
  engine::Ref<engine::Text> _offNameText;
  engine::Ref<engine::Image> _onItemIconImg;
  engine::Ref<engine::Image> _offItemIconImg;
  engine::Ref<engine::Text> _onItemIconCountText;
  engine::Ref<engine::Text> _offItemIconCountText;
  engine::Ref<engine::Button> _onBtn;
  engine::Ref<engine::Button> _offBtn;
  Type _startType = Type::Off;

  Type ButtonType() const { return _startType; }
  void SetBtnStatus(Type type);
  void SetNameText(const std::string& name);
  // Loads once per address; both images show the sprite at native size.
  void SetItemIcon(const std::string& iconName);
  void SetItemCountText(const std::string& countText);
  // Adds (does not replace) a handler to the button of `type`; with
  // isAutoChange the press then switches to the other state.
  void SetButtonEvent(std::function<void()> btnEvent, Type type, UISoundType buttonSound = UISoundType::ButtonClick,
                      bool isAutoChange = true);
  void SetButtonInteractable(Type type, bool value);

 protected:
  void Awake() override { SetBtnStatus(_startType); }
  void OnDestroy() override;

 private:
  std::string _itemName;
};
