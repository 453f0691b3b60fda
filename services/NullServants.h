/*
 * Declares the servants object that ServantsFace::Null() returns; it keeps no list and no window
 * state.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/ServantsFace.h"

// A client without servants: no servant list source.
class NullServants final : public ServantsFace {
 public:
  Core::DataObserver::ISource* SetServantList(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) override;
  void SendSummonUnequip(int slotIndex) override;
  void OpenServantManagement() override;

  // Still false after OpenServantManagement(), so do not wait for it to turn true.
  bool IsServantManagementOpen() override;
  void CloseServantManagement() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
