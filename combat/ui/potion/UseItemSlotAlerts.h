#pragma once

#include <string>
#include <vector>

// The potion bar's warnings: a potion running low (after a use-item
// update) and automatic potions missing while HP is low (a self-repeating
// check with a lock and an interval). Each goes to the chat as a local
// system line and to the top message bar. Warnings wait while a tutorial
// or a cut scene plays and in PvP and the instant maze.
class UseItemSlotAlerts {
 public:
  static constexpr int kChatSystem = 8;  // ChatCategoryType.SYSTEM
  static constexpr float kMessageSeconds = 3.0f;
  static constexpr int kLayerOwnPotion = 4001;
  static constexpr int kLayerServantPotion = 4002;
  static constexpr int kLayerPotionLack = 4003;
  static constexpr int kAlertIntervalId = 292;  // system value, milliseconds

  // A potion slot: its item type ("char", "summon") and automatic use.
  struct PotionSlot {
    std::string itemType;
    bool autoUseOn = false;
  };

  static bool CanShowNow();
  // "sysmsg_potion_lack_alert" (name, total), or "comn_FailMsg_qslotItemEnd"
  // (name) at 0, when the count is at or below the setting (not 0).
  void ShowAlertPotionLack(const std::string& name, long long total);
  // Shows the automatic-potion warnings that apply; true when the check
  // must wait the interval and run again (the lock is then set).
  bool CheckAutoPotionEmpty(const std::vector<PotionSlot>& potionSlots);

  bool IsLocked() const { return _locked; }
  void Unlock() { _locked = false; }
  // System value 292 in milliseconds, read on first need.
  float AlertInterval();

 private:
  static bool IsOff(const std::vector<PotionSlot>& slots, const std::string& itemType);
  bool ShowOwnAlert(float rate);
  bool ShowServantAlert(float rate);
  static void Tell(const std::string& text, int layer);
  const std::string& Text(std::string& cache, const char* key);

  bool _locked = false;
  float _interval = 0.0f;
  std::string _pcEmpty, _servantEmpty, _lack, _end;
};
