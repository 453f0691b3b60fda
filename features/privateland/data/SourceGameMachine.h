#pragma once

#include <utility>

#include "features/privateland/data/ActorListSource.h"
#include "features/privateland/data/DataPrivateLandActor.h"
#include "net/connector/records/shared_character.pb.h"

namespace Data::PC {

// One pass's list of game-machine states of those actors.
class SourceGameMachine : public ActorListSource<SourceGameMachine, std::pair<DataPrivateLandActor, KVNF::PCInteractionAction_HousingGame>> {};

}  // namespace Data::PC
