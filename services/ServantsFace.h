#pragma once

#include <string_view>

#include "services/FaceSlot.h"

namespace Core::DataObserver {
class ISource;
}

namespace KVNF {
class ThumbnailMonster;
}

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// Servants: the data-observer source of the servant list, which the
// player-control update of extra summons fills and publishes.
class ServantsFace {
 public:
  static constexpr std::string_view kFaceName = "servants";
  static constexpr int kSubsystem = 27;

  virtual ~ServantsFace() = default;

  static ServantsFace& Get() { return FaceSlot<ServantsFace>::Get(); }
  static ServantsFace& Null();

  // Data.Servant.SourceServantList.Set: the source, filled and ready for
  // the update pass; none without the servants.
  virtual Core::DataObserver::ISource* SetServantList(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) = 0;
  // Data.Servant.Main.SendSummon(Unequipment, 0, slot): the servant of the
  // summon slot leaves.
  virtual void SendSummonUnequip(int slotIndex) = 0;
  // Shortcut.Servant.UIServantManagementOpen, run.
  virtual void OpenServantManagement() = 0;
  // The servant management view (UIServantManagementPanel) is open, and
  // its CloseAll(false).
  virtual bool IsServantManagementOpen() = 0;
  virtual void CloseServantManagement() = 0;
};
