#pragma once

// What a launcher's scene load answered: shared between the load's callback
// and the routine waiting on it, so a late answer writes into live memory.
struct SceneLoadState {
  bool loaded = false;
  bool found = false;
};
