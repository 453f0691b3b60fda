#pragma once

#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkTarget.h"

// The base of a feature's one manager: its state for the session and its reply handlers.
//
//   class RankingManager : public SessionManager<RankingManager> { ... };
//
// Get() hands out the manager from its construction until its destruction; when a second one is constructed while
// the first lives, the newest is handed out, and none once that one is gone. Init registers the manager's reply
// handlers (its NetworkMethods table) once, Shutdown removes them, and Init after a Shutdown registers them again.
// OnInit and OnShutdown add a manager's own steps. The destructor removes whatever is still registered; a manager
// with shutdown steps of its own calls Shutdown from its destructor. Main thread only.
template <typename T>
class SessionManager : public MirelNetworkLifetime {
 public:
  static T* Get() { return current_ ? static_cast<T*>(current_) : nullptr; }

  void Init() {
    if (init_) return;
    Assign();
    OnInit();
  }
  void Shutdown() {
    if (!init_) return;
    init_ = false;
    MirelNetwork::RemoveMethodOf(identity_);
    OnShutdown();
  }
  bool IsInit() const { return init_; }

  SessionManager(const SessionManager&) = delete;
  SessionManager& operator=(const SessionManager&) = delete;

 protected:
  SessionManager() { current_ = this; }
  virtual ~SessionManager() {
    if (init_) MirelNetwork::RemoveMethodOf(identity_);
    if (current_ == this) current_ = nullptr;
  }

  virtual void OnInit() {}
  virtual void OnShutdown() {}

  // Registers the handlers anew, whether or not Init ran: those of a reconnect take their place at the end of each
  // message's receivers.
  void Reassign() {
    if (init_) MirelNetwork::RemoveMethodOf(identity_);
    Assign();
  }

 private:
  void Assign() {
    T* self = static_cast<T*>(this);
    identity_ = MirelNetworkTarget::Identity(self);
    init_ = true;
    MirelNetwork::AssignMethod(self);
  }

  static inline SessionManager* current_ = nullptr;
  const void* identity_ = nullptr;
  bool init_ = false;
};
