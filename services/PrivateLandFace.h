#pragma once

#include <string_view>

#include "services/FaceSlot.h"

namespace KVNF {
class sc_pc_option_change_res;
}

// Private land: its views and the object-bookmark data source (its
// data-observer sources are in ObserverSourceServices).
class PrivateLandFace {
 public:
  static constexpr std::string_view kFaceName = "private land";
  static constexpr int kSubsystem = 28;

  virtual ~PrivateLandFace() = default;

  static PrivateLandFace& Get() { return FaceSlot<PrivateLandFace>::Get(); }
  static PrivateLandFace& Null();

  // UI.PrivateLand.UIPrivateLandDefault.RefreshAutoButton, when the view is open.
  virtual void RefreshAutoButton() = 0;
  // The object-bookmark data source takes an option answer.
  virtual void UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& res) = 0;
};
