#pragma once

#include <cstdint>
#include <string>

namespace Data::PrivateLand {

// The basic values of a private land as the own private-land state carries
// them. ExperienceMax is never filled by an update and stays 0.
struct DataBasic {
  std::int32_t StageIndex = 0;
  std::string OwnerGuid;
  std::string OwnerNickname;
  std::int32_t Level = 0;
  std::int64_t ExperienceValue = 0;
  std::int64_t ExperienceMax = 0;
  bool IsHousingOpen = false;  // open to visitors
  bool IsUserOwner = false;    // the owner has a plain name, not a composite display name
  std::int32_t High = 0;       // the land's height setting

  // Copies all nine values; returns the record.
  DataBasic& Set(const DataBasic& other) {
    *this = other;
    return *this;
  }
};

}  // namespace Data::PrivateLand
