#pragma once

// What one run of the assembled client leaves in the process (the
// session's and the scenes' statics and single instances), put back for
// the next run; a real process runs the client once.
class LocalClientState {
 public:
  static void Reset();
};
