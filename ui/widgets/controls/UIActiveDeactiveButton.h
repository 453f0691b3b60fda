#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "util/UISoundType.h"

namespace engine {
class Button;
class Image;
class Sprite;
class TextBase;
}  // namespace engine

// A button pair that shows either its active or its deactive look, each
// with a name, an item icon and an item count.
class UIActiveDeactiveButton : public engine::Behaviour {
 public:
  enum class Type { Active = 0, DeActive = 1 };

  engine::Ref<engine::TextBase> _activeNameText, _deActiveNameText;
  engine::Ref<engine::Image> _activeItemIconImg, _deActiveItemIconImg;
  engine::Ref<engine::TextBase> _activeItemIconCountText, _deActiveItemIconCountText;
  engine::Ref<engine::Button> _activeBtn, _deActiveBtn;

  void Show(Type type);
  void SetNameText(const std::string& name);
  void SetItemCountText(const std::string& countText);
  void SetItemIcon(const std::string& iconName);
  void SetButtonEvent(std::function<void()> btnEvent, Type type, UISoundType buttonSound);
  void SetButtonInteractable(Type type, bool value);
  const std::string& RequestedIcon() const { return _itemName; }

 protected:
  void Awake() override { Show(Type::Active); }
  void OnDestroy() override;

 private:
  std::string _itemName;
  int _iconRequest = 0;
};
