#pragma once

#include "net/connector/records/items.pb.h"

// Tests: the rows and answers the fusion tests share.
class FusionRecords {
 public:
  // Magic hats and a magic robe, unique hats, a legend robe and a cap
  // whose row names no rarity.
  static const char* const kCostumeItemRows;
  // Their fusion rows by key or by item type, and the costume mileage rows.
  static const char* const kCostumeFusionRows;
  // A costume fusion's answer with one unit making the item of `key`.
  static KVNF::sc_fusion_action_res Made(int makeResult, int key);
};
