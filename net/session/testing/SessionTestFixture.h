#pragma once

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingConnector.h"
#include "net/session/testing/RecordingServices.h"

// The behaviour that hosts the entry road's routines in tests, in place of
// the persistent main scene.
class SessionRoutineHost : public engine::Behaviour {};

// A clean session layer for each test: an engine on a manual clock, the
// recording services and the fake connector installed, every static of the
// session back to its start, and a routine host (core.routineHost).
class SessionTestFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps frames; each refreshes the shared realtime clock and ticks the
  // timers first, as the main scene does.
  void Frame(int count = 1) { frames.Step(count); }

  // Resets every static and single instance of the session layer.
  static void ResetSessionState();

  RecordingServices services;
  RecordingConnector port;
  SessionRoutineHost* host = nullptr;
};
