#pragma once

#include <cstdint>
#include <vector>

#include "features/privateland/scene/interaction/DataRemainTime.h"

namespace KVNF {
class PCGauge;
class PCInteractionAction_HousingCrops;
class PCInteraction_Action_RemainTime_Info;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace Data::PC {

// A crop of a land as its actor's records tell it: the harvest's drop,
// how long it grew and needs to ripen (milliseconds), when on the client's
// realtime clock that gauge arrived, and the helps it had.
class DataCrop {
 public:
  explicit DataCrop(std::int32_t objectId) : ObjectId(objectId) {}

  DataCrop& SetActor(std::int64_t actorId);
  DataCrop& Set(const KVNF::PCInteractionAction_HousingCrops& crop);
  DataCrop& Set(const KVNF::PCGauge& gauge);
  DataCrop& Set(const google::protobuf::RepeatedPtrField<KVNF::PCInteraction_Action_RemainTime_Info>& helps);
  // A copy of another's values; its gauge counts from now.
  DataCrop& Set(const DataCrop* other);
  // Same values (the gauge's arrival time aside); every help of the other
  // is among these.
  bool IsEquals(const DataCrop* other) const;

  // Milliseconds left to ripen on the client's clock, never below 0.
  std::int64_t RemainGatherDuration() const;
  bool IsRipe() const { return RemainGatherDuration() < 1; }
  const std::vector<DataRemainTime>& CropHelpRemainTime() const { return _dataRemainTime; }
  // The actor is among the helps (never for no actor, -1).
  bool HasHelped(std::int64_t actorId) const;
  // A visitor may still help: not upgraded, below the help limit, and not
  // helped by the actor yet.
  bool IsOpenToHelp(std::int32_t helpLimit, std::int64_t actorId) const {
    return !UpgradeComplete && HelpCount < helpLimit && !HasHelped(actorId);
  }

  const std::int32_t ObjectId;
  std::int64_t ActorId = -1;
  std::int32_t DropId = 0;
  std::int64_t CurrentGatherDuration = 0;
  std::int64_t MaxGatherDuration = 0;
  float StartupGatherDuration = 0.0f;
  bool UpgradeComplete = false;
  std::int32_t HelpCount = 0;
  std::int32_t BonusRewardRate = 0;

 private:
  std::vector<DataRemainTime> _dataRemainTime;
};

}  // namespace Data::PC
