#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/privateland/data/DataPrivateLandActor.h"
#include "features/privateland/scene/interaction/SourcePrivateLandActor.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::PC {

// Which actor serves which placed object, per capsule: a newer actor of an
// object, or a newer object of an actor, replaces the older entry. Kept
// for the whole run; the current capsule is the one entered last.
class TargetPrivateLandActor : public Core::DataObserver::BaseTarget<TargetPrivateLandActor>,
                               public Core::DataObserver::ITarget<SourcePrivateLandActor> {
 public:
  void OnUpdate(SourcePrivateLandActor& source) override;

  const DataPrivateLandActor* GetByObjectId(std::int32_t objectId) const;
  const std::vector<DataPrivateLandActor>& GetPrivateLandActor() const;

 private:
  std::map<std::string, std::vector<DataPrivateLandActor>> actors_;
  std::uint64_t serial_ = 0;
};

}  // namespace Data::PC
