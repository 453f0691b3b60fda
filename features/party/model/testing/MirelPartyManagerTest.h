#pragma once

// The base of the party manager's tests: the manager started with the
// player (id 1001) in the field, the doubles of the faces it calls and
// helpers that make the party records. Its set-up and helpers are built in
// MirelPartyManagerTest.cpp, once for every test file.

#include <cstdint>
#include <string>
#include <vector>

#include "features/party/model/MirelPartyManager.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/party.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorldMap.h"

class MirelPartyManagerTest : public engine::testing::EngineTest {
 protected:
  using Type = MirelPartyManager::PartyCommandType;
  static constexpr std::int64_t kMe = 1001, kPeer = 5000, kThird = 5001;

  MirelPartyManagerTest();
  ~MirelPartyManagerTest() override;
  void SetUp() override;
  void TearDown() override;

  static KVNF::PartyMember Member(std::int64_t id, const std::string& name);
  static KVNF::PartyInvited Invited(std::int64_t id, int timeoutMs = 10000);
  static KVNF::Party Party(std::int64_t id, std::int64_t leader, std::vector<KVNF::PartyMember> members);
  static KVNF::PartyCommand Command(Type type, std::int64_t value = 0, std::int64_t owner = 0);
  void Push(const KVNF::PartyUpdate& update, std::vector<KVNF::PartyCommand> commands = {});
  std::vector<KVNF::PartyCommand> SentCommands() const;
  // The party of the player (leading) and the peer.
  void InParty();

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  MirelPartyManager manager;
};
