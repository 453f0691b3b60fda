/*
 * Pairs members with slots by index and stops at the shorter list; a null slot is passed over
 * together with its member.
 */
#include "features/dungeons/boss/UIBossClearMembers.h"

#include "features/dungeons/boss/UIBossClearMemberSlot.h"

void UIBossClearMembers::SetSlot(const std::vector<ClearPartyMemberInfo>& list) {
  for (std::size_t k = 0; k < _memberSlots.size() && k < list.size(); ++k) {
    if (UIBossClearMemberSlot* slot = _memberSlots[k].Get()) {
      slot->SetMemberSlot(list[k], _modelViewCameraPosition, _modelViewCameraRorate);
    }
  }
}
