#pragma once

// The arena's phases and codes, as the server numbers them.
namespace UI::PVP {

// The client's phase in the arena.
enum class PvpState : int {
  None = 0,
  MatchingFriendly = 1,
  MatchingRank = 2,
  MatchedCancel = 3,
  MatchedSuccess = 4,
  PvpEnterWait = 5,
  PvpStartWait = 6,
  PvpStart = 7,
  PvpFinish = 8,
};

// The action of a stage-control request.
enum class ControlType : int {
  None = 0,
  GoToWaitRoom = 1,
  Quit = 2,
  MatchSearch = 3,
  MatchSearchCancle = 4,
  RetryRequestOrAccept = 5,
  RetryRequestCancle = 6,
  InitialRewardCheckCompleted = 7,
};

// The kind of match queued for.
enum class MatchType : int { None = 0, Rank = 1, Friendly = 2 };

// The match progress, numbered as the pushed control record's status.
enum class PVPProgressState : int { None = 0, Wait = 1, Start = 2, Finish = 3, Null = 4 };

// The result codes of a stage-control reply.
enum class PVPResponseResult : int {
  SUCCESS = 0,
  ERROR = 1,
  INVALID_CONTROLTYPE = 2,
  NOT_EXIST_STADIUM = 3,
  INVALID_STATE = 4,
  INVALID_POSITION = 5,
  INVALID_PARAM = 6,
  NOT_ENOUGH_ITEM = 7,
  CONTENTS_CLOSED = 8,
  USER_STATUS_NOT_ALLOW = 9,
  NOT_OPEN_TIME = 10,
};

}  // namespace UI::PVP
