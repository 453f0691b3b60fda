#pragma once

#include "features/privateland/data/ActorListSource.h"
#include "features/privateland/data/DataPrivateLandActor.h"

namespace Data::PC {

// One pass's list of working-object actors the records named.
class SourcePrivateLandActor : public ActorListSource<SourcePrivateLandActor, DataPrivateLandActor> {};

}  // namespace Data::PC
