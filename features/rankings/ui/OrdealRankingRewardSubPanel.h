#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UIWindow.h"

class UIOrdealRankingRewardPanel;

// What the pages of the ordeal reward window share: the window that hosts
// them, their showing and hiding, their two bottom messages and the
// tooltips their reward icons open.
class OrdealRankingRewardSubPanel : public UIWindow {
 public:
  void SetActive(bool isActive);
  bool IsShow() const;
  // Once: the page starts hidden.
  void InitControl();
  void OnClickItem(int itemKey);
  void OnClickBuff(int buffKey);

 protected:
  void SetHost(UIOrdealRankingRewardPanel* host);
  // The host's bottom messages cleared, then these two in order.
  void ShowBottomMessages(const std::array<const char*, 2>& keys);
  // Where the item tooltip opens, from the page's position.
  virtual engine::Vector2 ItemTooltipOffset() const { return {580, 2}; }

 private:
  engine::Ref<UIOrdealRankingRewardPanel> _host;
  bool _isInit = false;
};
