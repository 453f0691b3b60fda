#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/testing/main/EngineClockClientCore.h"
#include "util/MirelDebug.h"

// Every test program of the client runs on this main: the client core has
// no null answer, so the layers below it meet the engine-clock core in their
// tests; a test that builds the core or a double provides that instead, and
// its ScopedFace puts this one back. It stays provided until the process
// ends, so that objects released at exit still find a core. No root
// component configures a test program's logging: file logging stays off, so
// that no run makes a log folder, unless a test turns it on.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  MirelDebug::SetWriteText(false, MirelDebug::LOG_LEVEL0);
  static auto* core = new EngineClockClientCore();
  FaceSlot<ClientCoreFace>::Provide(core);
  return RUN_ALL_TESTS();
}
