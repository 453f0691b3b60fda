/*
 * Keeps a list of live requests, oldest first, and writes the last one's scale to Time after each
 * change. The scale found when the list was empty is kept as the base and written back once the
 * list is empty again.
 */
#include "engine/core/TimeScaleRequests.h"

#include <algorithm>
#include <vector>

#include "engine/core/ResettingState.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Request {
  int id = 0;
  float scale = 1.0f;
};

struct TimeScaleRequestsRequestState {
  std::vector<Request> live;  // oldest first
  // Meaningful only while requests are live, or when the last one has just been released.
  float base = 1.0f;
  int nextId = 1;
};

TimeScaleRequestsRequestState& TimeScaleRequestsS() { return ResettingState<TimeScaleRequestsRequestState>(); }

void Apply(const TimeScaleRequestsRequestState& s) { Time::SetTimeScale(s.live.empty() ? s.base : s.live.back().scale); }

std::vector<Request>::iterator Find(TimeScaleRequestsRequestState& s, int id) {
  return std::find_if(s.live.begin(), s.live.end(), [id](const Request& r) { return r.id == id; });
}

}  // namespace

int TimeScaleRequests::Push(float scale) {
  TimeScaleRequestsRequestState& s = TimeScaleRequestsS();
  // Taken for the first request only. With 0.1 already live, a second Push would otherwise record
  // 0.1 as the base.
  if (s.live.empty()) s.base = Time::timeScale();
  const int id = s.nextId++;
  s.live.push_back(Request{id, std::max(0.0f, scale)});
  Apply(s);
  return id;
}

void TimeScaleRequests::Set(int id, float scale) {
  TimeScaleRequestsRequestState& s = TimeScaleRequestsS();
  auto it = Find(s, id);
  if (it == s.live.end()) return;
  it->scale = std::max(0.0f, scale);
  Apply(s);
}

void TimeScaleRequests::Release(int id) {
  TimeScaleRequestsRequestState& s = TimeScaleRequestsS();
  auto it = Find(s, id);
  if (it == s.live.end()) return;
  s.live.erase(it);
  // Runs even if a lower request went: the top scale is then simply written again.
  Apply(s);
}

bool TimeScaleRequests::IsLive(int id) {
  TimeScaleRequestsRequestState& s = TimeScaleRequestsS();
  return Find(s, id) != s.live.end();
}

int TimeScaleRequests::count() { return static_cast<int>(TimeScaleRequestsS().live.size()); }

}  // namespace engine
