#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "services/testing/main/EngineClockClientCore.h"
#include "util/MirelDebug.h"

// Every test program of the client runs on this main: the client core has
// no null answer, so the layers below it meet the engine-clock core in their
// tests; a test that builds the core or a double provides that instead, and
// its ScopedFace puts this one back. It stays provided until the process
// ends, so that objects released at exit still find a core. No root
// component configures a test program's logging: file logging stays off, so
// that no run makes a log folder, unless a test turns it on. The process's
// own temp folder, which test beds make their folders in, goes when the
// tests end, so that no run leaves it behind.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  MirelDebug::SetWriteText(false, MirelDebug::LOG_LEVEL0);
  static auto* core = new EngineClockClientCore();
  FaceSlot<ClientCoreFace>::Provide(core);
  const int result = RUN_ALL_TESTS();
  engine::Paths::RemoveTempDir();
  return result;
}
