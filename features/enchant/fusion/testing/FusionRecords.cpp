/*
 * Supplies the fusion tests with JSON rows for costumes and their fusions, plus a ready-made
 * fusion answer. The two row sets belong together: a fusion row's stringKey holds a costume's Key
 * as text, an item type or a mileage name, so changing a key in one set means checking the other.
 */
#include "features/enchant/fusion/testing/FusionRecords.h"

const char* const FusionRecords::kCostumeItemRows = R"([
    {"Key": 41, "sort": "costume", "itemtype": "hat", "itemTypeIcon": "icon_hat", "rarity": "magic"},
    {"Key": 42, "sort": "costume", "itemtype": "robe", "itemTypeIcon": "icon_robe", "rarity": "magic"},
    {"Key": 43, "sort": "costume", "itemtype": "hat", "itemTypeIcon": "icon_hat", "rarity": "unique"},
    {"Key": 44, "sort": "costume", "itemtype": "hat", "itemTypeIcon": "icon_hat", "rarity": "unique"},
    {"Key": 45, "sort": "costume", "itemtype": "robe", "itemTypeIcon": "icon_robe", "rarity": "legend"},
    {"Key": 46, "sort": "costume", "itemtype": "cap", "rarity": ""}])";

// Costumes 42 and 45 have no row under their own key and can match only through the item type
// robe. Costume 44 matches neither way, since there is no row for hat.
const char* const FusionRecords::kCostumeFusionRows = R"([
    {"stringKey": "41", "key": 1, "requiredItemkey": 101, "itemCount": 1500, "rarityUpRate": 0.25},
    {"stringKey": "43", "key": 2, "requiredItemkey": 101, "itemCount": 3000, "rarityUpRate": 0.1,
     "baseitemTypeValue01_03": 900, "baseitemTypeValue02_03": 2},
    {"stringKey": "robe", "key": 3, "requiredItemkey": 101, "itemCount": 10,
     "baseitemTypeValue01_02": 901, "baseitemTypeValue02_02": 1},
    {"stringKey": "46", "key": 4, "requiredItemkey": 101, "itemCount": 1},
    {"stringKey": "cosmetic_mileage_1", "key": 11, "baseitemTypeValue02_01": 100},
    {"stringKey": "cosmetic_mileage_2", "key": 12, "baseitemTypeValue02_01": 300}])";

KVNF::sc_fusion_action_res FusionRecords::Made(int makeResult, int key) {
  KVNF::sc_fusion_action_res res;
  res.set_action(3);
  auto* unit = res.add_result_list();
  unit->set_make_result(makeResult);
  // Only the key is set, so the item's other fields read as their protobuf defaults.
  unit->add_result_items()->mutable_item()->set_key(key);
  return res;
}
