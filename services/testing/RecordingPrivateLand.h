#pragma once

#include <string>
#include <vector>

#include "services/PrivateLandFace.h"
#include "services/testing/RecordingDouble.h"

// Records the private-land calls (provide it with ScopedFace).
class RecordingPrivateLand : public PrivateLandFace, public RecordingDouble {
 public:
  void RefreshAutoButton() override { Note("RefreshAutoButton"); }
  void UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& /*res*/) override {
    Note("UpdatePrivateLandBookmarks");
  }

  // The answers of the queries.
};
