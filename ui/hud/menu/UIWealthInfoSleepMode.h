#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/hud/menu/UIWealthInfoItemList.h"

namespace engine {
class SceneObject;
}

namespace UI::HUD::WealthInfo {

class UIWealthInfoItem;
class UIWealthInfoSleepModeItem;

// The resource list of the sleep screen: one item per row of the sleep
// table each time the screen shows, each counting its gains from then.
class UIWealthInfoSleepMode final : public engine::Behaviour {
 public:
  // Builds the list (with its item template) under `parent`.
  static UIWealthInfoSleepMode* Build(engine::Transform* parent);

  const std::vector<engine::Ref<UIWealthInfoItem>>& Items() const { return _items.Shown(); }

  engine::Ref<engine::SceneObject> _itemRoot;
  engine::Ref<UIWealthInfoSleepModeItem> _itemTemplate;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitControl();

  UIWealthInfoItemList _items;
};

}  // namespace UI::HUD::WealthInfo
