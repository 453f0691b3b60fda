/*
 * Writes a stat's gained and greatest values into one shared format text, so SetFormat has to come
 * before either getter.
 */
#include "features/collections/model/CollectionStatInfo.h"

#include "data/strings/GameStringData.h"

std::string CollectionStatInfo::GetValueWithSymbol() const {
  return GameStringData::InsertValueAtPatternString(format_, StatValue, true);
}

std::string CollectionStatInfo::GetMaxValueWithSymbol() const {
  return GameStringData::InsertValueAtPatternString(format_, MaxStatvalue, true);
}
