/*
 * Returns a slot's worker state to closed and uncreated; _layer and _dispatcher keep their values.
 */
#include "net/connector/Tunnel.h"

#include "net/connector/Dispatcher.h"

void Tunnel::InternalThreadData::Clear() {
  _status = AGENTSTATUS::NONE;
  _created = false;
  _sid = 0;
  _default_sid = 0;
  _bAdmin = false;
  _bMaintenance = false;
  _lastopentunnel_time = Clock::time_point{};
  ClearTimers();
}
