/*
 * Fills and resets the pending item-source action: Set overwrites all fields, so nothing of an
 * earlier row remains, and Clear puts both values back to -1.
 */
#include "features/worldmap/net/ItemDropInfoActionData.h"

void ItemDropInfoActionData::Set(const std::string& linkType, const std::string& linkStr01, int linkValue01,
                                 const std::string& linkStr02, int linkValue02) {
  IsValid = true;
  _linkType = linkType;
  _linkStr01 = linkStr01;
  _linkValue01 = linkValue01;
  _linkStr02 = linkStr02;
  _linkValue02 = linkValue02;
}

void ItemDropInfoActionData::Clear() {
  IsValid = false;
  _linkType.clear();
  _linkStr01.clear();
  _linkStr02.clear();
  _linkValue01 = -1;
  _linkValue02 = -1;
}
