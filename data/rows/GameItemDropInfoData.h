#pragma once

#include <cstdint>

#include "data/store/NullableString.h"

// A copy of a drop source row of any kind (tower, monster, instant
// dungeon, making, gathering, shop, cash store), made at once from the
// kind's shared row so that later lookups leave it alone. Not a table row:
// it is never stored.
class GameItemDropInfoData {
 public:
  NullableString primaryKey;
  std::int32_t key = 0;
  NullableString titleString;
  NullableString rarity;
  NullableString dropContentType;
  std::int32_t dropContentValue01 = 0;
  std::int32_t dropContentValue02 = 0;
  std::int32_t dropContentValue03 = 0;
  std::int32_t dropContentValue04 = 0;
  NullableString dropContentStr01;
  NullableString dropText;
  bool link_On = false;
  NullableString link_Type;
  std::int32_t linkValue01 = 0;
  std::int32_t linkValue02 = 0;
  NullableString linkStr01;
  NullableString linkStr02;
  // The floor of a tower entry; 0 for the other kinds.
  std::int32_t currentFloor = 0;
  // True in every copy.
  bool copiedData = false;

  // A copy of the 17 members of a drop source row.
  template <class Source>
  static GameItemDropInfoData CopyOf(const Source& src, std::int32_t floor) {
    GameItemDropInfoData d;
    d.primaryKey = src.primaryKey;
    d.key = src.key;
    d.titleString = src.titleString;
    d.rarity = src.rarity;
    d.dropContentType = src.dropContentType;
    d.dropContentValue01 = src.dropContentValue01;
    d.dropContentValue02 = src.dropContentValue02;
    d.dropContentValue03 = src.dropContentValue03;
    d.dropContentValue04 = src.dropContentValue04;
    d.dropContentStr01 = src.dropContentStr01;
    d.dropText = src.dropText;
    d.link_On = src.link_On;
    d.link_Type = src.link_Type;
    d.linkValue01 = src.linkValue01;
    d.linkValue02 = src.linkValue02;
    d.linkStr01 = src.linkStr01;
    d.linkStr02 = src.linkStr02;
    d.currentFloor = floor;
    d.copiedData = true;
    return d;
  }
};
