/*
 * Returns the routine host the test stored, null until then.
 */
#include "core/play/testing/TestPlaySession.h"

engine::Behaviour* TestPlaySession::MainSceneRoutineHost() { return host; }
