#pragma once

#include <memory>
#include <string>

#include "data/store/NullableString.h"
#include "data/tables/GameNationInfoDataFields.h"

// A country, by its upper-case two-letter code, with its continent.
class GameNationInfoData : public GameNationInfoDataFields {
 public:
  static std::shared_ptr<GameNationInfoData> SingleData;

  // By country code: `key` upper-cased, or "XX" when it is none or empty.
  static std::shared_ptr<GameNationInfoData> GetNationInfoData(const NullableString& key);
  static std::shared_ptr<GameNationInfoData> GetNationInfoData_Single(const NullableString& key);
  // By continent code, unchanged, or "unknown" when it is none or empty.
  static std::shared_ptr<GameNationInfoData> GetNationInfoDataForContinent(const NullableString& continent);
  static std::shared_ptr<GameNationInfoData> GetNationInfoDataForContinent_Single(const NullableString& continent);

  // "UI/<continentIcon>.png".
  std::string GetContinentIconIconPath() const;
  // The string key of the continent's name: the code followed by "_name".
  std::string GetContinentNameStringKey() const;
};
