/*
 * Ties a view's two callbacks to the matching control and takes both back together; following
 * again first drops the earlier pair.
 */
#include "features/pvp/alliance/AllianceMatchingFollower.h"

#include <memory>
#include <utility>

using Matching = MirelAllianceBattleMatchingControl;

void AllianceMatchingFollower::Follow(std::function<void(int)> onStatus, std::function<void(int)> onSeconds) {
  Stop();
  Matching* matching = Matching::getDefault();
  entering_ = matching->OnEnteringRemainTimeEvent().Add(std::move(onSeconds));
  refresh_ = std::make_shared<const std::function<void(int)>>(std::move(onStatus));
  following_ = true;
  // The status callback runs inside this call, so it comes last.
  matching->AddRefreshMatchEvent(refresh_);
}

void AllianceMatchingFollower::Stop() {
  // getDefault would create a new control just to unregister from it.
  if (following_ && Matching::IsDefault()) {
    Matching* matching = Matching::getDefault();
    matching->OnEnteringRemainTimeEvent().Remove(entering_);
    matching->RemoveRefreshMatchEvent(refresh_);
  }
  following_ = false;
  refresh_.reset();
}
