/*
 * Turns rewards into display text, one "name x count" line per item in list order; an item without
 * a table row shows its key, and an empty list gives an empty string.
 */
#include "features/pvp/alliance/AllianceRewardText.h"

#include "data/rows/GameItemData.h"
#include "net/connector/records/shared_items.pb.h"
#include "util/CompositeFormat.h"

std::string AllianceRewardText::Lines(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) {
  std::string lines;
  for (const KVNF::InvenItem& reward : items) {
    const auto row = GameItemData::Find(reward.item().key());
    const std::string name = row ? row->GetItemName() : std::to_string(reward.item().key());
    if (!lines.empty()) lines += "\n";
    lines += CompositeFormat::Format("{0} x{1}", {name, reward.item().count()});
  }
  return lines;
}
