#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The root of every screen, popup and window: the template panels
// (KVUI::UITemplateBehaviour, over UICanvasChecker), the managed views
// (Core::UI::BaseUIView) and the screens that are plain components.
//
// Its hooks are the four moments a window has: it opens, it closes, the back
// key (escape) reaches it and the state it shows changes (refresh). The base
// calls none of them on its own: the manager that opens a window calls
// OnOpen / OnClose, Escape runs OnEscape, and a state the window observes runs
// OnRefresh.
//
// The back key: AnswerBackKey puts the window's back action on the back-key
// stack (one entry per window, replaced when asked again); the entry is taken
// off by StopAnsweringBackKey, and the stack drops it by itself once the
// window is destroyed.
//
// State: ObserveState subscribes OnRefresh to a feature's change event for as
// long as the window lives (the event skips and drops it once the window is
// destroyed, so a window may outlive or predecease the state it observes).
// StopObservingStates leaves the events again; the states must still live.
class UIWindow : public engine::Behaviour {
 public:
  virtual void OnOpen() {}
  virtual void OnClose() {}
  // What the back key does to this window; nothing by default.
  virtual void OnEscape() {}
  // The observed state changed; nothing by default.
  virtual void OnRefresh() {}

  // Runs the escape hook (views run their attached children's first).
  virtual void Escape() { OnEscape(); }

  // Runs OnRefresh whenever `state` fires, while this window lives.
  void ObserveState(engine::Event<>& state);
  // Stops observing every state this window observes (they still live).
  void StopObservingStates();

  // Puts `action` on the back-key stack for this window at `priority`.
  void AnswerBackKey(std::function<void()> action, std::int32_t priority);
  // Takes this window's entry off the back-key stack (when the stack exists).
  void StopAnsweringBackKey();

 private:
  struct Observed {
    engine::Event<>* state = nullptr;
    engine::EventToken token;
  };
  std::vector<Observed> _observed;
};
