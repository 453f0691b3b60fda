#include "services/NullPrivateLand.h"

PrivateLandFace& PrivateLandFace::Null() {
  static NullPrivateLand instance;
  return instance;
}

void NullPrivateLand::RefreshAutoButton() { absent_.Note(); }

void NullPrivateLand::UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& /*res*/) { absent_.Note(); }
