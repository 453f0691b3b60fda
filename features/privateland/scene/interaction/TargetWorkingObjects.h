#pragma once

#include "features/privateland/scene/interaction/SourcePrivateLandActor.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::PC {

// The placed objects learn their working-object actors: each actor's
// instance id and guid go onto the placed object it stands for in its
// capsule's record (a game machine's state and chips come to the capsules'
// target with its own source).
class TargetWorkingObjects : public Core::DataObserver::BaseTarget<TargetWorkingObjects>,
                             public Core::DataObserver::ITarget<SourcePrivateLandActor> {
 public:
  void OnUpdate(SourcePrivateLandActor& source) override;
};

}  // namespace Data::PC
