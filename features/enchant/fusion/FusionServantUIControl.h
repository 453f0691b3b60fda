#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "features/enchant/fusion/FusionServantControlContext.h"

namespace KVNF {
class InvenItem;
}
namespace engine {
class Transform;
}
class UIFusionPanel;
class UIServantFusionTab;

// The screen logic of the servant fusion tab: the owned servants in a
// list, one servant placed for a normal fusion or a mileage gauge chosen
// instead, the soul stones, the cost and the success chance, and the
// directing and result of an answer the fusion controller hands over.
class FusionServantUIControl {
 public:
  using Servant = FusionServantControlContext::Servant;
  using FusionTryType = FusionServantControlContext::FusionTryType;
  static constexpr int MAX_FUSION_MILEAGE_ITEM_COUNT = 2;

  explicit FusionServantUIControl(FusionServantControlContext& context) : _context(context) {}

  void OnEnable();
  void OnDisable();
  // Places the servant for a normal fusion; false when it is refused.
  bool SetNormalFusionSlotItem(const std::optional<Servant>& servant);
  void SetEmptyServantSlotItem();
  void RefreshServantInventory();
  // The servant tab's place for a servant's stat details; none without the
  // window.
  engine::Transform* StatDetailsParent() const;
  void ShowResult(const std::vector<KVNF::InvenItem>& items, bool success, bool skip, std::function<void()> finish);

  void ShowDetailPopup(const Servant& servant);
  void OnSelectedMileageItem(bool selected, int rarity);
  void OnFusionCountChanged();

 private:
  static UIFusionPanel* Window();
  static UIServantFusionTab* Tab();
  void SetMileageFusionSlotItem();
  void RefreshFusionMileageItem(int rarity, std::int64_t balance);
  void OnFusionEffectComplete(bool success, const std::vector<KVNF::InvenItem>& items, bool skip, std::function<void()> finish);
  void SetRefreshRegistedSlotItem(bool success);

  FusionServantControlContext& _context;
};
