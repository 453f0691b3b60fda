#pragma once

#include <vector>

#include "net/session/MirelPCControlUpdateEvent.h"

class MirelActorEvent;

// The monthly pack's daily reward as the item change push brings it
// (reason "cashshop_reward_monthly_repeat"): the first push of a day only
// tells the player in a top message and the action center; a later one
// shows its items in the common reward panel when the game-entry
// presentations come to it. Either way the day is stamped.
class CashShopMonthlyReward {
 public:
  static constexpr const char* kReason = "cashshop_reward_monthly_repeat";
  static constexpr const char* kAlarmKey = "cash_reward";
  static constexpr float kPresentationSeconds = 300.0f;
  static constexpr float kMessageSeconds = 3.0f;
  static constexpr int kMessageLayer = 100;

  static void SetCashShopItemRewardByActorEvent(const MirelActorEvent& event);

 private:
  static void ShowMessageAndAlarm(int productUid);
  static void ShowRewardPanel(int productUid, int status, const std::vector<ItemChangeStruct>& items);
};
