#pragma once

#include "features/privateland/scene/interaction/SourceCrop.h"
#include "features/privateland/data/SourceGameMachine.h"
#include "features/privateland/scene/interaction/SourceGaugeTime.h"
#include "features/privateland/scene/interaction/SourcePrivateLandActor.h"
#include "features/privateland/scene/interaction/SourceRemainTime.h"
#include "net/session/model/BaseSource.h"

namespace KVNF {
class PC;
class PCUpdate;
}  // namespace KVNF

namespace Data::PC {

// The actor records of a pass as far as a land's working objects go: for
// each actor whose guid names a placed object ("ho@" and its id), its
// actor data, and its gauge, crop, helps and game machine when the record
// carries them. The five lists are its sub-sources, in that order.
class SourcePC : public Core::DataObserver::BaseSource<SourcePC> {
 public:
  template <class T>
  using List = google::protobuf::RepeatedPtrField<T>;

  SourcePC& Set(const List<KVNF::PC>& pcs);
  SourcePC& Set(const KVNF::PC& pc);
  SourcePC& Set(const List<KVNF::PCUpdate>& updates);

  SourcePrivateLandActor& Actors() { return actors_; }
  SourceCrop& Crops() { return crops_; }
  SourceGaugeTime& Gauges() { return gauges_; }
  SourceRemainTime& RemainTimes() { return remainTimes_; }
  SourceGameMachine& GameMachines() { return gameMachines_; }

 protected:
  int OnGetSubSourceCount() const override { return 5; }
  Core::DataObserver::ISource* OnGetSubSource(int index) override;

 private:
  SourcePrivateLandActor actors_;
  SourceCrop crops_;
  SourceGaugeTime gauges_;
  SourceRemainTime remainTimes_;
  SourceGameMachine gameMachines_;
};

}  // namespace Data::PC
