/*
 * Finds nation rows by country or continent code and builds strings from a row. Codes are
 * normalised before the store is asked, so a missing code becomes a fallback code instead of an
 * empty one. Both _Single lookups share SingleData, so each may overwrite the other's result.
 */
#include "data/strings/GameNationInfoData.h"

#include <fmt/format.h>

#include "data/store/GameDB.h"
#include "util/MirelUtil.h"

namespace {

// Null or empty becomes "XX". Only ASCII letters are raised, without regard to locale: "kr" gives
// "KR", and other characters stay as they are.
NullableString CountryCode(const NullableString& key) {
  if (key.IsNullOrEmpty()) return std::string("XX");
  std::string code = key.str();
  for (char& ch : code) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return code;
}

// Unlike country codes, a continent code keeps its letter case, so it must be passed as the store
// spells it.
NullableString ContinentCode(const NullableString& continent) {
  if (continent.IsNullOrEmpty()) return std::string("unknown");
  return continent;
}

}  // namespace

std::shared_ptr<GameNationInfoData> GameNationInfoData::SingleData = std::make_shared<GameNationInfoData>();

std::shared_ptr<GameNationInfoData> GameNationInfoData::GetNationInfoData(const NullableString& key) {
  std::shared_ptr<GameNationInfoData> row;
  if (!GameDB::Find(CountryCode(key), row)) return nullptr;
  return row;
}

std::shared_ptr<GameNationInfoData> GameNationInfoData::GetNationInfoData_Single(const NullableString& key) {
  if (!GameDB::Find(CountryCode(key), SingleData)) return nullptr;
  return SingleData;
}

std::shared_ptr<GameNationInfoData> GameNationInfoData::GetNationInfoDataForContinent(
    const NullableString& continent) {
  std::shared_ptr<GameNationInfoData> row;
  if (!GameDB::FindByContinent(ContinentCode(continent), row)) return nullptr;
  return row;
}

std::shared_ptr<GameNationInfoData> GameNationInfoData::GetNationInfoDataForContinent_Single(
    const NullableString& continent) {
  if (!GameDB::FindByContinent(ContinentCode(continent), SingleData)) return nullptr;
  return SingleData;
}

// An icon named "map" gives "UI/map.png"; the result is a copy, independent of the shared buffer.
std::string GameNationInfoData::GetContinentIconIconPath() const {
  std::string& sb = MirelUtil::_SB();
  sb = fmt::format("UI/{0}.png", continentIcon.str());
  return sb;
}

std::string GameNationInfoData::GetContinentNameStringKey() const {
  std::string& sb = MirelUtil::_SB();
  sb += continent.str();
  sb += "_name";
  return sb;
}
