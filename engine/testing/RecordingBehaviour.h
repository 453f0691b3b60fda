#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::testing {

// Ordered record of lifecycle calls, e.g. "a.Awake", "b.Update".
class Journal {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines so far, and a fresh start.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
  }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// A behaviour that writes every lifecycle call to a Journal as
// "<label>.<Call>" and runs an optional action after writing it.
// Header-only so that the engine's own tests can use it too.
class RecordingBehaviour : public Behaviour {
 public:
  using Action = std::function<void(RecordingBehaviour&)>;

  RecordingBehaviour(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

  const std::string& label() const { return label_; }

  Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;
  int updates = 0;
  int lateUpdates = 0;
  int fixedUpdates = 0;

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override {
    ++updates;
    Note("Update", onUpdate);
  }
  void LateUpdate() override {
    ++lateUpdates;
    Note("LateUpdate", onLateUpdate);
  }
  void FixedUpdate() override {
    ++fixedUpdates;
    Note("FixedUpdate", onFixedUpdate);
  }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }
  void OnApplicationPause(bool paused) override { journal_->Add(label_ + ".Pause(" + (paused ? "1" : "0") + ")"); }
  void OnApplicationFocus(bool focused) override {
    journal_->Add(label_ + ".Focus(" + (focused ? "1" : "0") + ")");
  }
  void OnApplicationQuit() override { journal_->Add(label_ + ".Quit"); }

 private:
  void Note(const char* call, const Action& action) {
    journal_->Add(label_ + "." + call);
    if (action) action(*this);
  }

  Journal* journal_;
  std::string label_;
};

}  // namespace engine::testing
