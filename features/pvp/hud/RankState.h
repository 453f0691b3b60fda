#pragma once

#include <cstdint>
#include <functional>

namespace UI::HUD::Pvp {

// The ranked-match button's state: a ticket owned, the matching under
// way, a season running, ranked matching over for the season or for the
// current period and the seconds until the next period opens. Each setter
// stores a changed value and tells the change callback a copy; an
// unchanged value tells nothing. Copied on assignment.
struct RankState {
  std::function<void(RankState)> _onChange;
  bool IsOwnedTicket = false;
  bool IsMatchingFriendly = false;
  bool IsMatchingRank = false;
  bool IsProgressSeason = false;
  bool IsMatchableRankEnd = false;
  bool IsMatchableRankTimeEnd = false;
  std::int64_t MatchableRankRemainTime = 0;

  void SetOwnedTicket(bool value) { Set(IsOwnedTicket, value); }
  void SetMatchIngFriendly(bool value) { Set(IsMatchingFriendly, value); }
  void SetMatchIngRank(bool value) { Set(IsMatchingRank, value); }
  void SetProgressSeason(bool value) { Set(IsProgressSeason, value); }
  void SetMatchableRankEnd(bool value) { Set(IsMatchableRankEnd, value); }
  void SetMatchableRankTimeEnd(bool value) { Set(IsMatchableRankTimeEnd, value); }
  // Only while the current period is over, or down to 0.
  void SetMatchableRankRemainTime(std::int64_t value);
  // Stores the callback and tells it a copy at once.
  void SetOnChange(std::function<void(RankState)> callback);

 private:
  void Set(bool& field, bool value);
  void Tell() const;
};

}  // namespace UI::HUD::Pvp
