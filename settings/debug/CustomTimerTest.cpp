/*
 * Runs an empty function kTests times on the frame Space goes down, within a local timer's
 * lifetime.
 */
#include "settings/debug/CustomTimerTest.h"

#include "engine/input/Input.h"
#include "util/CustomTimer.h"

void CustomTimerTest::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
  CustomTimer timer(kTimerName, kTests);
  for (int i = 0; i < kTests; ++i) TestFunction();
}
