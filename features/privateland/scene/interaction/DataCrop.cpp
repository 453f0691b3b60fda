/*
 * Gathers one crop's state from separate protobuf records, each Set overload filling its own
 * fields and returning the object for chaining. The gauge is stored together with the client clock
 * at its arrival, so RemainGatherDuration can count down between records.
 */
#include "features/privateland/scene/interaction/DataCrop.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "net/connector/records/shared_character.pb.h"

namespace Data::PC {

namespace {

// In seconds, while the gauge fields are in milliseconds, hence the factor 1000 in
// RemainGatherDuration.
float ClockNow() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

}  // namespace

DataCrop& DataCrop::SetActor(std::int64_t actorId) {
  ActorId = actorId;
  return *this;
}

DataCrop& DataCrop::Set(const KVNF::PCInteractionAction_HousingCrops& crop) {
  DropId = crop.drop_id();
  UpgradeComplete = crop.upgrade_complete();
  HelpCount = crop.help_count();
  BonusRewardRate = crop.bonus_reward_rate();
  return *this;
}

DataCrop& DataCrop::Set(const KVNF::PCGauge& gauge) {
  CurrentGatherDuration = gauge.duration();
  MaxGatherDuration = gauge.total_duration();
  StartupGatherDuration = ClockNow();
  return *this;
}

DataCrop& DataCrop::Set(const google::protobuf::RepeatedPtrField<KVNF::PCInteraction_Action_RemainTime_Info>& helps) {
  // The incoming list replaces the held one, so an empty list clears the helps.
  _dataRemainTime.clear();
  for (const auto& help : helps) {
    _dataRemainTime.push_back({help.target_aid(), help.target_char_id(), help.duration(), help.target_duration()});
  }
  return *this;
}

// ObjectId is const and keeps its own value, so a copy can carry another object's data. A null
// source changes nothing.
DataCrop& DataCrop::Set(const DataCrop* other) {
  if (other == nullptr) return *this;
  ActorId = other->ActorId;
  DropId = other->DropId;
  UpgradeComplete = other->UpgradeComplete;
  HelpCount = other->HelpCount;
  BonusRewardRate = other->BonusRewardRate;
  CurrentGatherDuration = other->CurrentGatherDuration;
  MaxGatherDuration = other->MaxGatherDuration;
  StartupGatherDuration = ClockNow();
  _dataRemainTime = other->_dataRemainTime;
  return *this;
}

bool DataCrop::IsEquals(const DataCrop* other) const {
  if (other == nullptr) return false;
  // The helps are compared one way only: with helps A and B here and only A in the other, this
  // check passes, but with the roles swapped it fails on B. The order of the helps does not
  // matter.
  for (const DataRemainTime& help : other->_dataRemainTime) {
    if (std::find(_dataRemainTime.begin(), _dataRemainTime.end(), help) == _dataRemainTime.end()) return false;
  }
  return ActorId == other->ActorId && DropId == other->DropId && UpgradeComplete == other->UpgradeComplete &&
         HelpCount == other->HelpCount && BonusRewardRate == other->BonusRewardRate &&
         CurrentGatherDuration == other->CurrentGatherDuration && MaxGatherDuration == other->MaxGatherDuration;
}

std::int64_t DataCrop::RemainGatherDuration() const {
  const auto elapsed = static_cast<std::int64_t>((ClockNow() - StartupGatherDuration) * 1000.0f);
  // With a total of 60000, 15000 already grown and 10 seconds since arrival, 60000 - 15000 - 10000
  // leaves 35000. From 45 seconds on the result stays 0, which IsRipe reads as ripe.
  return std::max<std::int64_t>(0, MaxGatherDuration - CurrentGatherDuration - elapsed);
}

bool DataCrop::HasHelped(std::int64_t actorId) const {
  if (actorId == -1) return false;
  return std::any_of(_dataRemainTime.begin(), _dataRemainTime.end(),
                     [actorId](const DataRemainTime& help) { return help.TargetAid == actorId; });
}

}  // namespace Data::PC
