#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/hud/menu/UIWealthInfoItem.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace UI::HUD::WealthInfo {

// A resource of the sleep screen: the amount and, beside it, what was
// gained since the screen showed the item.
class UIWealthInfoSleepModeItem final : public UIWealthInfoItem {
 public:
  static UIWealthInfoSleepModeItem* Build(engine::Transform* parent, bool active);

  void SetData(int itemKey) override;
  void Clear() override;
  void OnChangeItemCount(std::int64_t count) override;

  std::int64_t StartingMoney() const { return _startingMoney; }

  engine::Ref<engine::Text> _earnText;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int64_t _startingMoney = -1;
};

}  // namespace UI::HUD::WealthInfo
