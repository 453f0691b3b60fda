#pragma once

#include <utility>

#include "features/privateland/data/ActorListSource.h"
#include "features/privateland/data/DataPrivateLandActor.h"
#include "net/connector/records/shared_character.pb.h"

namespace Data::PC {

// One pass's list of helps of those actors.
using RemainTimes = google::protobuf::RepeatedPtrField<KVNF::PCInteraction_Action_RemainTime_Info>;
class SourceRemainTime : public ActorListSource<SourceRemainTime, std::pair<DataPrivateLandActor, RemainTimes>> {};

}  // namespace Data::PC
