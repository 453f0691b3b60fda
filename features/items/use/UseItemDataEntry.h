#pragma once

#include <memory>

#include "data/rows/GameItemData.h"
#include "services/ItemsFace.h"

class MirelItemQueryManager;

// One occupied use-item slot as the use-item manager keeps it: the
// server's figures (UseItemData) with the clock reading of its remaining
// cool time, which is computed when read and never ticked. Main thread only.
class UseItemDataEntry {
 public:
  UseItemData data;

  // The remaining seconds, never below 0.
  float RemainTime() const;
  // Stamps the shared realtime clock; raises the start-effect flag when the
  // value equals the total cool time the entry holds at that moment. Only
  // the HUD slot that plays the start effect lowers it again.
  void SetRemainTime(float value);
  // The seconds of the cool time already run.
  float CurTime() const { return data.totalTime - RemainTime(); }
  // The entry as the skill HUD reads it, its run time as of now.
  UseItemData View() const;

  // The character inventory's item of the entry's instance, if there.
  std::shared_ptr<KVNFCopyClass::InvenItem> InvenItem(const MirelItemQueryManager& items) const;
  // The inventory item's row, else the key's row (kept after the first
  // lookup).
  std::shared_ptr<const GameItemData> ItemData(const MirelItemQueryManager& items) const;
  // 1 the character's HP potion, 2 the servant's, else 0; taken once.
  int PotionType(const MirelItemQueryManager& items) const;

 private:
  float durationSetTime_ = 0.0f;
  float remainTime_ = 0.0f;
  mutable int potionType_ = -1;
  mutable std::shared_ptr<const GameItemData> itemData_;
};
