/*
 * Copies the server's default info into the plain values that the own-state sources publish, and
 * clears what belongs to a single publication.
 */
#include "features/privateland/data/PrivateLandStateValues.h"

#include "net/session/model/DEZExtensions.h"

namespace Data::PrivateLand {

void PrivateLandStateValues::FillDefaultInfo(const KVNF::PrivateStage_Default_Info* info, std::int32_t state,
                                             bool favorite) {
  // Written on both paths, so a record without info also lowers the mark of an earlier one.
  IsBasicUpdate = info != nullptr;
  if (info) {
    Basic.StageIndex = info->stage_index();
    Basic.OwnerGuid = info->friend_guid();
    // An empty name means the owner is not a user; the nickname is then built from the composite
    // display name.
    Basic.IsUserOwner = !info->name().empty();
    if (Basic.IsUserOwner) {
      Basic.OwnerNickname = info->name();
    } else {
      KVNF::CompositeString display = info->display_name();
      Basic.OwnerNickname = DEZExtensions::toString(display);
    }
    Basic.Level = info->level();
    Basic.ExperienceValue = info->exp();
    // Just 1 means closed; 0 and other values read as open.
    Basic.IsHousingOpen = info->housing_open() != 1;
    Basic.High = info->land_high();
    PlacementCost.assign(info->cost_infos().begin(), info->cost_infos().end());
    Helpable.assign(info->help_infos().begin(), info->help_infos().end());
  }
  IsEditing = state != 0;
  Bookmark = favorite;
}

void PrivateLandStateValues::ResetPublication() {
  IsBasicUpdate = false;
  PlacementCost.clear();
  Basic.OwnerNickname.clear();
}

}  // namespace Data::PrivateLand
