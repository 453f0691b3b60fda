#pragma once

// The base of the party invitation window's tests: the actor bed with the
// player spawned in dimension 1, the party manager, the doubles of the faces
// the window calls and the window itself, built from its template and shown.
// Its set-up and helpers are built in PartyInvitationPanelTest.cpp, once for
// every test file.

#include <cstdint>
#include <memory>
#include <string>

#include "actor/testing/ActorTestFixture.h"
#include "engine/core/Ref.h"
#include "features/party/ui/UIPartyInvitationPanel.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"

class MirelActor;
class MirelControlActor;
class MirelPartyManager;

class PartyInvitationPanelTest : public actortest::ActorTest {
 protected:
  PartyInvitationPanelTest();
  ~PartyInvitationPanelTest() override;
  void AddTables(tablebuilder::FixtureTables& t) override;
  void SetUp() override;
  void TearDown() override;
  // A player actor of that guid with a sword, unless told otherwise.
  MirelActor* Player(std::int64_t id, const std::string& guid, const std::string& name, int level, int dimension,
                     bool armed = true);
  static void AddSlot(KVNF::sc_friend_list_res& reply, const std::string& guid, const std::string& name,
                      int online = 1, int partyCount = 0);
  void Answer(const KVNF::sc_friend_list_res& reply);
  std::string NameOf(int index);

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};

 private:
  std::unique_ptr<MirelPartyManager> party_;

 protected:
  // The party manager the window reads (made with the fixture).
  MirelPartyManager& party;
  MirelControlActor* self = nullptr;
  engine::Ref<UIPartyInvitationPanel> panel;
};
