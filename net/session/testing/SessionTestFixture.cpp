/*
 * Builds and takes down the session layer around each test. Setup starts the engine, clears the
 * session's statics, installs the doubles and then hooks the clock and timers into the frame;
 * teardown ends the engine before it clears the statics and withdraws the doubles.
 */
#include "net/session/testing/SessionTestFixture.h"

#include "engine/core/Time.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelPacketChannelEnter.h"
#include "net/session/MirelPacketPCControl.h"
#include "net/session/MirelPacketRelayStart.h"
#include "net/session/MirelSessionSettings.h"
#include "net/session/NetworkMain.h"
#include "services/testing/RecordingClientCore.h"
#include "util/MirelTimerEvent.h"

void SessionTestFixture::ResetSessionState() {
  MirelNetwork::ClearVariables();
  MirelNetowrkEventReceiver::ClearVariables();
  Network::Main::ClearVariables();
  MirelNetworkFieldServer::ResetDisconnectTimer();
  MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.Clear();
  MirelSessionSettings::Reset();
  MirelPacketChannelEnter::ReleaseDefault();
  MirelPacketRelayStart::ReleaseDefault();
  MirelPacketPCControl::ReleaseDefault();
  MirelEnterPacketContext::ReleaseDefault();
  MirelCommunityServerConnectControl::ReleaseDefault();
  MirelTimerEvent::ClearVariables();
}

void SessionTestFixture::SetUp() {
  EngineTest::SetUp();
  // Also cleared here, so that state left by a test outside this fixture cannot leak in.
  ResetSessionState();
  services.Install();
  FaceSlot<ConnectorFace>::Provide(&port);
  engine::SceneObject* object = engine::SceneObject::Create("main scene");
  host = object->AddComponent<SessionRoutineHost>();
  services.core.routineHost = host;
  // The hook captures this, so it must not run once the fixture is gone. The clock is written
  // before the timers tick, so a timer callback reading it sees the current frame's time.
  engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate, [this] {
    services.core.realtime = static_cast<float>(engine::Time::realtimeSinceStartup());
    MirelTimerEvent::Update();
  });
}

void SessionTestFixture::TearDown() {
  // The engine goes first: it ends the routines that still refer to the
  // session's single instances.
  EngineTest::TearDown();
  // Runs while the connector and the services are still installed.
  ResetSessionState();
  FaceSlot<ConnectorFace>::Provide(nullptr);
  RecordingServices::Uninstall();
}

