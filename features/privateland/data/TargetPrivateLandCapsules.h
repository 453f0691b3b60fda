#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/privateland/data/DataPlacementCost.h"
#include "features/privateland/data/SourceGameMachine.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/SourcePrivateLandCapsule.h"
#include "features/privateland/data/SourcePrivateLandObjectBookmark.h"
#include "features/privateland/data/SourcePrivateLandObjectCreate.h"
#include "features/privateland/data/SourcePrivateLandObjectRemoveAll.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/data/SourcePrivateLandState.h"
#include "features/privateland/data/StructureCapsule.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::PrivateLand {

// The private-land capsules (every capsule record made so far, never
// removed) and the flags and basic values of the land the player is in.
class TargetPrivateLandCapsules
    : public Core::DataObserver::BaseTarget<TargetPrivateLandCapsules>,
      public Core::DataObserver::ITarget<SourcePrivateLandCapsule, PCControl::SourcePrivateLandState,
                                         SourcePrivateLandObjectSelect, SourcePlacementObjecChange,
                                         SourcePrivateLandObjectRemoveAll, SourcePrivateLandObjectCreate,
                                         SourcePrivateLandObjectBookmark, Data::PC::SourceGameMachine> {
 public:
  void OnUpdate(SourcePrivateLandCapsule& source) override;
  void OnUpdate(PCControl::SourcePrivateLandState& source) override;
  void OnUpdate(SourcePrivateLandObjectSelect& source) override;
  void OnUpdate(SourcePlacementObjecChange& source) override { (void)source; }
  void OnUpdate(SourcePrivateLandObjectRemoveAll& source) override;
  void OnUpdate(SourcePrivateLandObjectCreate& source) override;
  void OnUpdate(SourcePrivateLandObjectBookmark& source) override { (void)source; }
  // A game machine's state and chips go onto its placed object's record.
  void OnUpdate(Data::PC::SourceGameMachine& source) override;

  // Null for an empty id or a capsule without record.
  std::shared_ptr<StructureCapsule> GetCapsuleById(const std::string& capsuleId) const;
  // The record of the capsule the player entered last, when a capsule is
  // current; else null.
  std::shared_ptr<StructureCapsule> Current() const;

  bool IsPrivateLand = false;
  bool IsPrivateLandEnter = false;
  bool IsPrivateLandExit = false;
  bool IsMine = false;
  bool IsEditing = false;
  bool IsEditStart = false;
  bool IsEditEnd = false;
  bool IsBookmark = false;
  DataBasic Basic;  // ExperienceMax unused here
  std::int32_t MineLevel = 0;
  std::int64_t MineExperienceValue = 0;
  std::int64_t MineExperienceMax = 0;
  std::vector<DataPlacementCost> PlacementCost;

 private:
  std::map<std::string, std::shared_ptr<StructureCapsule>> capsules_;
};

}  // namespace Data::PrivateLand
