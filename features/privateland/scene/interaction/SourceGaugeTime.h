#pragma once

#include <utility>

#include "features/privateland/data/ActorListSource.h"
#include "features/privateland/data/DataPrivateLandActor.h"
#include "net/connector/records/shared_character.pb.h"

namespace Data::PC {

// One pass's list of growth gauges of those actors.
class SourceGaugeTime : public ActorListSource<SourceGaugeTime, std::pair<DataPrivateLandActor, KVNF::PCGauge>> {};

}  // namespace Data::PC
