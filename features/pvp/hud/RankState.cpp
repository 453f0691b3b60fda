/*
 * Stores ranked-match values and, after a real change, hands a copy of the whole state to the
 * callback, so repeating a setter with the same value costs no update.
 */
#include "features/pvp/hud/RankState.h"

#include <utility>

namespace UI::HUD::Pvp {

void RankState::Set(bool& field, bool value) {
  if (field == value) return;
  field = value;
  Tell();
}

void RankState::SetMatchableRankRemainTime(std::int64_t value) {
  if (MatchableRankRemainTime == value) return;
  // A positive time is dropped until IsMatchableRankTimeEnd is set, so that flag has to be set
  // first; zero and negative values pass either way.
  if (value >= 1 && !IsMatchableRankTimeEnd) return;
  MatchableRankRemainTime = value;
  Tell();
}

void RankState::SetOnChange(std::function<void(RankState)> callback) {
  _onChange = std::move(callback);
  Tell();
}

// The copy carries the callback too, but changing the copy leaves this state as it was.
void RankState::Tell() const {
  if (_onChange) _onChange(*this);
}

}  // namespace UI::HUD::Pvp
