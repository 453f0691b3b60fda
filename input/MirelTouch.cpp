/*
 * Keeps spare touch records in one program-wide queue: Pop takes the front record and adds 15 when
 * none is left, while Push returns one to the back with its other fields unchanged.
 */
#include "input/MirelTouch.h"

std::deque<MirelTouch>& MirelTouch::GameTouches() {
  static std::deque<MirelTouch> pool;
  return pool;
}

void MirelTouch::Alloc() { GameTouches().insert(GameTouches().end(), kAllocCount, MirelTouch{}); }

MirelTouch MirelTouch::Pop() {
  if (GameTouches().empty()) Alloc();
  MirelTouch record = GameTouches().front();
  GameTouches().pop_front();
  return record;
}

void MirelTouch::Push(const MirelTouch& gameTouch) {
  MirelTouch record = gameTouch;
  record.isUITouched = false;
  GameTouches().push_back(record);
}

void MirelTouch::Cleanup() { GameTouches().clear(); }

void MirelTouch::ClearVariables() { GameTouches().clear(); }
