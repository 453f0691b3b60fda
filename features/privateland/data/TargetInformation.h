#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/privateland/data/DataBasic.h"
#include "features/privateland/data/DataHelpable.h"
#include "features/privateland/data/DataPlacementCost.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/SourcePrivateLandObjectBookmark.h"
#include "features/privateland/data/SourcePrivateLandObjectRemoveAll.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::PrivateLand {

// The player's private-land information: whether and whose land the player
// is in, the edit mode with its temporary-save count, the basic values,
// costs and help counts, the owned housing items (rebuilt at each edit
// start) and the bookmarked structure keys. The one-shot flags (enter,
// exit, edit start, edit end) hold until the next update of this target.
class TargetInformation
    : public Core::DataObserver::BaseTarget<TargetInformation>,
      public Core::DataObserver::ITarget<SourcePrivateLandInformation, SourcePrivateLandObjectSelect,
                                         SourcePrivateLandObjectRemoveAll, SourcePrivateLandObjectBookmark> {
 public:
  using OwnedItem = std::shared_ptr<DataPrivateLandOwnedObjectItem>;

  void OnUpdate(SourcePrivateLandInformation& source) override;
  void OnUpdate(SourcePrivateLandObjectSelect& source) override;
  void OnUpdate(SourcePrivateLandObjectRemoveAll& source) override;
  void OnUpdate(SourcePrivateLandObjectBookmark& source) override;

  OwnedItem GetByItemId(std::int64_t itemId) const;
  const DataHelpable* GetHelpable(const std::string& pointType) const;
  const DataPlacementCost* GetCost(const std::string& costType) const;
  void SetState(const std::string& ownerGuid, bool isPrivateLand, bool isEditing);
  // Recomputes the mine flags and clears the one-shot flags.
  void RefreshState() { SetState(Basic.OwnerGuid, IsPrivateLand, IsEditing); }

  const std::vector<OwnedItem>& OwnedPrivateLandObjectItems() const { return owned_; }
  const std::vector<std::int32_t>& BookmarkKeys() const { return bookmarkKeys_; }

  bool IsPrivateLand = false;
  bool IsPrivateLandEnter = false;
  bool IsPrivateLandExit = false;
  bool IsMine = false;
  bool IsMinePrivateLand = false;
  bool IsEditing = false;
  bool IsEditStart = false;
  bool IsEditEnd = false;
  bool IsBookmark = false;
  std::int32_t TempEditObjectCount = 0;
  std::int32_t MyLevel = 0;
  DataBasic Basic;
  std::vector<DataPlacementCost> PlacementCost;
  std::vector<DataHelpable> Helpable;

 private:
  void RebuildOwnedItems(const SourcePrivateLandInformation& source);
  void FollowObjectStates(const SourcePrivateLandInformation& source);

  std::vector<OwnedItem> owned_;
  std::vector<std::int32_t> bookmarkKeys_;
};

}  // namespace Data::PrivateLand
