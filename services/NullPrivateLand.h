#pragma once

#include "services/AbsentSubsystem.h"
#include "services/PrivateLandFace.h"

// No private land: no view is open.
class NullPrivateLand final : public PrivateLandFace {
 public:
  void RefreshAutoButton() override;
  void UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& res) override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
