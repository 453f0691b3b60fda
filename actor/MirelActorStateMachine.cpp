#include "actor/MirelActorStateMachine.h"

#include <algorithm>

void MirelActorStateMachine::Install(std::vector<std::unique_ptr<MirelActorState>> states) {
  for (auto& state : states) {
    if (!state) continue;
    const int key = state->Key();
    auto it = std::find_if(states_.begin(), states_.end(), [key](const auto& s) { return s->Key() == key; });
    if (it != states_.end()) {
      if (current_ == it->get()) current_ = nullptr;
      *it = std::move(state);
    } else {
      states_.push_back(std::move(state));
    }
  }
}

MirelActorState* MirelActorStateMachine::GetState(int key) const {
  for (const auto& s : states_) {
    if (s->Key() == key) return s.get();
  }
  return nullptr;
}

bool MirelActorStateMachine::ChangeState(int key, MirelActorState::Params params) {
  MirelActorState* next = GetState(key);
  if (!next) return false;
  if (current_ && current_ != next) current_->Leave();
  current_ = next;
  next->Enter(params);
  return true;
}

void MirelActorStateMachine::Update(float deltaTime) {
  if (current_) current_->Update(deltaTime);
}

void MirelActorStateMachine::Stop() {
  MirelActorState* leaving = current_;
  current_ = nullptr;
  if (leaving) leaving->Leave();
}

void MirelActorStateMachine::Reserve(int key, MirelActorState::Params params) {
  reserved_.push_back({key, std::move(params)});
}
