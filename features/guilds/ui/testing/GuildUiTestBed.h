#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/guilds/model/GameGuildManager.h"
#include "net/connector/records/guild.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingPvp.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

class UIGuildManagementPanel;
namespace engine {
class Button;
}

// Tests of the guild screens: the widgets' test bed with the guild
// templates packed, guild rows (levels, attendance tiers, system values),
// a local player of the sample's dimension with gold, the recorded faces
// the screens call, and the guild manager answered by hand.
class GuildUiTestBed : public widgets_test::WidgetsTestBed {
 protected:
  static constexpr int kDimension = 1;
  // Two icons packed for the screens' sprite loads.
  static constexpr const char* kIconA = "UI/Guild/test_icon_a.png";
  static constexpr const char* kIconB = "UI/Guild/test_icon_b.png";

  void SetUp() override;
  void TearDown() override;

  GameGuildManager& Manager() { return *GameGuildManager::Instance(); }
  // An answer of the action, filled by `fill`, handed to the manager.
  void Answer(GuildActionType action, const std::function<void(KVNF::sc_guild_action_res&)>& fill = {},
              int result = 0);
  // The joined list holding the guild with the player's grade (0: applied).
  void Joined(std::int64_t guildId, const std::string& name, int grade);
  static KVNF::Guild Guild(std::int64_t id, const std::string& name, int cur = 1, int max = 30);
  static KVNF::GuildMember Member(std::int64_t id, const std::string& name, int grade);
  // The guild requests sent so far, and the last of an action.
  std::vector<const KVNF::cs_guild_action_req*> Sent();
  const KVNF::cs_guild_action_req* LastSent(GuildActionType action);
  // The window opened as the top bar would, stepped to its answers: the
  // joined list and the entry.
  UIGuildManagementPanel* OpenWindow();
  void Step(int frames = 1);
  // A click on the button, as a touch raises it.
  static void Click(engine::Button* button);

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  std::unique_ptr<tablebuilder::FixtureTables> tables;
  std::vector<KVNF::JoinedGuildInfo> joined;

 private:
  template <class T>
  void AddPanel(const char* root);
};
