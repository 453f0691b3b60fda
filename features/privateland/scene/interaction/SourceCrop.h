#pragma once

#include <utility>

#include "features/privateland/data/ActorListSource.h"
#include "features/privateland/data/DataPrivateLandActor.h"
#include "net/connector/records/shared_character.pb.h"

namespace Data::PC {

// One pass's list of crop states of those actors.
class SourceCrop : public ActorListSource<SourceCrop, std::pair<DataPrivateLandActor, KVNF::PCInteractionAction_HousingCrops>> {};

}  // namespace Data::PC
