#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/privateland/scene/interaction/DataCrop.h"
#include "features/privateland/scene/interaction/SourceCrop.h"
#include "features/privateland/scene/interaction/SourceGaugeTime.h"
#include "features/privateland/scene/interaction/SourceRemainTime.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::PC {

// Every crop of every land seen so far, per capsule, from its actor's crop
// state, growth gauge and helps. Kept for the whole run; the current
// capsule is the one entered last.
class TargetCrop : public Core::DataObserver::BaseTarget<TargetCrop>,
                   public Core::DataObserver::ITarget<SourceCrop, SourceGaugeTime, SourceRemainTime> {
 public:
  using Crop = std::shared_ptr<DataCrop>;

  void OnUpdate(SourceCrop& source) override;
  void OnUpdate(SourceGaugeTime& source) override;
  void OnUpdate(SourceRemainTime& source) override;

  Crop GetByObjectId(std::int32_t objectId) const;
  Crop GetByActorId(std::int64_t actorId) const;
  // A capsule's crops; none for an empty id.
  const std::vector<Crop>* GetCrops(const std::string& capsuleId);
  Crop CreateOrGetByObjectId(const std::string& capsuleId, std::int32_t objectId);

 private:
  template <class Source>
  void Apply(Source& source);
  const std::vector<Crop>* Current() const;

  std::map<std::string, std::vector<Crop>> crops_;
};

}  // namespace Data::PC
