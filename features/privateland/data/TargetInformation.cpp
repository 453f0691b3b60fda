/*
 * Keeps the player's view of the current private land up to date from four sources. Each update
 * runs SetState first, directly or through RefreshState, because the flags it works out decide
 * what the rest of the update does. The owned items are built from the inventory at edit start and
 * then follow object states while editing lasts.
 */
#include "features/privateland/data/TargetInformation.h"

#include <algorithm>

#include "features/privateland/data/PrivateLandPlayer.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"

namespace Data::PrivateLand {

namespace {

using Define::Inventory::kHousingInven;

}  // namespace

void TargetInformation::SetState(const std::string& ownerGuid, bool isPrivateLand, bool isEditing) {
  const bool oldPrivateLand = IsPrivateLand;
  const bool oldEditing = IsEditing;
  // Compares with the stored owner, so this must run before Basic takes the new values. Going
  // straight from one owner's land to another's sets the enter flag but not the exit flag.
  const bool otherOwner = Basic.OwnerGuid != ownerGuid;
  IsPrivateLand = isPrivateLand;
  IsPrivateLandEnter = isPrivateLand && (!oldPrivateLand || otherOwner);
  IsPrivateLandExit = oldPrivateLand && !isPrivateLand;
  // Ownership is judged against the controlled actor; without one the mine and edit flags keep
  // their values.
  if (!PrivateLandPlayer::HasControlActor()) return;
  IsMine = PrivateLandPlayer::IsOwner(ownerGuid);
  IsMinePrivateLand = IsPrivateLand && IsMine;
  // Edit mode counts only in the player's own land, so this needs the two mine flags above it.
  IsEditing = isEditing && IsMinePrivateLand;
  IsEditStart = oldEditing != isEditing && IsEditing;
  IsEditEnd = oldEditing != isEditing && !IsEditing;
}

void TargetInformation::OnUpdate(SourcePrivateLandInformation& source) {
  const PrivateLandStateValues& s = source.Values;
  SetState(s.Basic.OwnerGuid, s.IsPrivateLand, s.IsEditing);
  if (s.IsBasicUpdate) {
    Basic.Set(s.Basic);
    PlacementCost = DataPlacementCost::ListFrom(s.PlacementCost);
    Helpable.clear();
    for (const auto& help : s.Helpable) Helpable.push_back(DataHelpable::From(help));
  }
  if (IsMine) MyLevel = s.Basic.Level;
  if (IsPrivateLand) IsBookmark = s.Bookmark;
  if (IsEditStart) RebuildOwnedItems(source);
  // Also runs on the update that starts editing; ids the rebuild has just added are found and not
  // added again.
  if (IsEditing) FollowObjectStates(source);
  if (s.TempEditObjectCount) TempEditObjectCount = *s.TempEditObjectCount;
  // Comes after the copy above, so the end of editing gives 0 even if the same update carries a
  // count.
  if (IsEditEnd) TempEditObjectCount = 0;
}

void TargetInformation::RebuildOwnedItems(const SourcePrivateLandInformation& source) {
  owned_.clear();
  if (const auto* items = ItemsFace::Get().GetInvenItemList(kHousingInven)) {
    for (const auto& item : *items) {
      if (item) owned_.push_back(std::make_shared<DataPrivateLandOwnedObjectItem>(item));
    }
  }
  auto addPlacement = [this](const KVNF::PCControlPrivateStage_State_Items& state) {
    // States whose item is not in the housing inventory are skipped.
    if (OwnedItem owned = GetByItemId(state.item_id())) owned->AddPlacementObjectId(state.data_id());
  };
  for (const auto& state : source.SetObjects) addPlacement(state);
  for (const auto& state : source.UpdateObjects) addPlacement(state);
}

void TargetInformation::FollowObjectStates(const SourcePrivateLandInformation& source) {
  if (!source.RetrieveObjectsId.empty()) {
    for (const OwnedItem& owned : owned_) owned->RemoveAllPlacementObjectId(source.RetrieveObjectsId);
  }
  // An object can change items. If item 10 holds object 5 and a state names item 20 for it, 5 is
  // removed from item 10 and added to item 20.
  for (const auto& state : source.UpdateObjects) {
    for (const OwnedItem& owned : owned_) {
      const bool holds = owned->ExistsPlacementObjectId(state.data_id());
      if (owned->ItemId() == state.item_id()) {
        if (!holds) owned->AddPlacementObjectId(state.data_id());
      } else if (holds) {
        owned->RemovePlacementObjectId(state.data_id());
      }
    }
  }
}

void TargetInformation::OnUpdate(SourcePrivateLandObjectSelect& /*source*/) { RefreshState(); }
void TargetInformation::OnUpdate(SourcePrivateLandObjectRemoveAll& /*source*/) { RefreshState(); }

void TargetInformation::OnUpdate(SourcePrivateLandObjectBookmark& source) {
  RefreshState();
  bookmarkKeys_.clear();
  for (const auto& param : source.Params) bookmarkKeys_.push_back(param.id());
  // The keys are stored in any case, but the items are flagged only while editing.
  if (!IsEditing) return;
  for (const OwnedItem& owned : owned_) {
    const std::int32_t key = owned->ObjectTableKey();
    owned->SetBookmark(std::find(bookmarkKeys_.begin(), bookmarkKeys_.end(), key) != bookmarkKeys_.end());
  }
}

TargetInformation::OwnedItem TargetInformation::GetByItemId(std::int64_t itemId) const {
  for (const OwnedItem& owned : owned_) {
    if (owned->ItemId() == itemId) return owned;
  }
  return nullptr;
}

const DataHelpable* TargetInformation::GetHelpable(const std::string& pointType) const {
  for (const DataHelpable& help : Helpable) {
    // The pointer leads into Helpable, so it is valid only until the next basic update rebuilds
    // that list.
    if (help.Type == pointType) return &help;
  }
  return nullptr;
}

const DataPlacementCost* TargetInformation::GetCost(const std::string& costType) const {
  for (const DataPlacementCost& cost : PlacementCost) {
    // Points into PlacementCost, with the same limit on its lifetime.
    if (cost.Type == costType) return &cost;
  }
  return nullptr;
}

}  // namespace Data::PrivateLand
