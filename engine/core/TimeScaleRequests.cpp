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

struct RequestState {
  std::vector<Request> live;  // oldest first
  float base = 1.0f;
  int nextId = 1;
};

RequestState& S() { return ResettingState<RequestState>(); }

void Apply(const RequestState& s) { Time::SetTimeScale(s.live.empty() ? s.base : s.live.back().scale); }

std::vector<Request>::iterator Find(RequestState& s, int id) {
  return std::find_if(s.live.begin(), s.live.end(), [id](const Request& r) { return r.id == id; });
}

}  // namespace

int TimeScaleRequests::Push(float scale) {
  RequestState& s = S();
  if (s.live.empty()) s.base = Time::timeScale();
  const int id = s.nextId++;
  s.live.push_back(Request{id, std::max(0.0f, scale)});
  Apply(s);
  return id;
}

void TimeScaleRequests::Set(int id, float scale) {
  RequestState& s = S();
  auto it = Find(s, id);
  if (it == s.live.end()) return;
  it->scale = std::max(0.0f, scale);
  Apply(s);
}

void TimeScaleRequests::Release(int id) {
  RequestState& s = S();
  auto it = Find(s, id);
  if (it == s.live.end()) return;
  s.live.erase(it);
  Apply(s);
}

bool TimeScaleRequests::IsLive(int id) {
  RequestState& s = S();
  return Find(s, id) != s.live.end();
}

int TimeScaleRequests::count() { return static_cast<int>(S().live.size()); }

}  // namespace engine
