#pragma once

struct ModelLoadInfo;
struct PartsModelLoadInfo;

// The load order of the asset loaders' queues: requests without a model
// first, then nearest to the local player's actor (no order without one).
class ModelLoadOrder {
 public:
  // -1 when x goes first, 1 when y does, 0 when equal.
  static int Compare(const ModelLoadInfo& x, const ModelLoadInfo& y);
  static int Compare(const PartsModelLoadInfo& x, const PartsModelLoadInfo& y);
};
