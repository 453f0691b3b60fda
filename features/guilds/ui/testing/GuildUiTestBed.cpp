/*
 * Sets up a test world for the guild screens and plays the server's part by hand. SetUp packs the
 * templates and icons, opens the fixture tables, reads the rows and places a local player;
 * TearDown undoes the static state. Tests queue guilds with Joined, then feed responses through
 * Answer, which calls the manager directly and steps one frame. What the screens sent in return is
 * read from the recording connector through Sent and LastSent.
 */
#include "features/guilds/ui/testing/GuildUiTestBed.h"

#include "engine/testing/PngBytes.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "data/rows/GameGuildAttendanceData.h"
#include "data/rows/GameGuildLevelData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "features/guilds/MirelGuilds.h"
#include "features/guilds/ui/UIGuildAttendanceRewardPopup.h"
#include "features/guilds/ui/UIGuildBuffInfoSubPanel.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanel.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "features/guilds/ui/UIGuildMemberInfoListSubPanel.h"
#include "features/guilds/ui/UIGuildMessagePopup.h"
#include "features/guilds/ui/UIGuildRecommendListSubPanel.h"
#include "features/guilds/ui/UIGuildRwdPopup.h"
#include "features/guilds/ui/UIGuildSettingPopup.h"
#include "net/session/MirelNetowrkEventReceiver.h"


template <class T>
void GuildUiTestBed::AddPanel(const char* root) {
  // The key is the panel's own template path with ".template" added, so a panel type needs both
  // kTemplatePath and BuildTemplate to be listed in SetUp.
  AddTemplate(std::string(T::kTemplatePath) + ".template", root, [](engine::SceneObject& r) { T::BuildTemplate(r); });
}

void GuildUiTestBed::Click(engine::Button* button) {
  // A fatal assertion leaves only this helper. On a null button the failure is recorded, but the
  // calling test runs on with its next statement.
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
}

void GuildUiTestBed::SetUp() {
  WidgetsTestBed::SetUp();
  // These variables are static and would carry over from one test to the next, so they are cleared
  // here and again in TearDown.
  MirelNetowrkEventReceiver::ClearVariables();
  AddPanel<UIGuildManagementPanel>("UIGuildManagementPanel");
  AddPanel<UIGuildCommonPopup>("UIGuildCommonPopup");
  AddPanel<UIGuildInfoDetailSubPanel>("UIGuildInfoDetailSubPanel");
  AddPanel<UIGuildMemberInfoListSubPanel>("UIGuildMemberInfoListSubPanel");
  AddPanel<UIGuildRecommendListSubPanel>("UIGuildRecommendListSubPanel");
  AddPanel<UIGuildBuffInfoSubPanel>("UIGuildBuffInfoSubPanel");
  AddPanel<UIGuildMessagePopup>("UIGuildMessagePopup");
  AddPanel<UIGuildSettingPopup>("UIGuildSettingPopup");
  AddPanel<UIGuildAttendanceRewardPopup>("UIGuildAttendanceRewardPopup");
  AddPanel<UIGuildRwdPopup>("UIGuildRwdPopup");
  AddContentsTopbarTemplate();
  for (const char* icon : {kIconA, kIconB}) AddAsset(icon, engine::AssetKind::Sprite, engine::testing::Png(8, 8));
  Pack();
  tables = std::make_unique<tablebuilder::FixtureTables>();
  tables->Add("GameSystemValueData", R"([{"id": 1, "keyString": "guildCreateMoney", "value": 100},
                                          {"id": 2, "keyString": "guild_joing_max", "value": 3},
                                          {"id": 216, "keyString": "guild_captain_warning", "value": 48}])")
      .Add("GameGuildLevelData", R"([{"level": 1, "nextLevelExp": 0}, {"level": 2, "nextLevelExp": 100},
                                     {"level": 3, "nextLevelExp": 300}])")
      .Add("GameGuildAttendanceData", R"([{"index": 1, "checkMin": 1, "attendanceRewardKey": 701},
                                          {"index": 2, "checkMin": 5, "attendanceRewardKey": 702}])")
      .Open();
  // The rows can be read only once the fixture tables above are open.
  GameGuildLevelData::ReadAll();
  GameGuildAttendanceData::ReadAll();
  RecordingActors::Actor& me = actors.SetControlActor(1);
  // Member builds guids as "pc-" plus the id, so Member(1001, ...) gives "pc-1001" and stands for
  // the local player.
  me.guid = "pc-1001";
  actors.controlActorDisplayName = "Hero";
  actors.dimension = kDimension;
  // Ten times the guildCreateMoney row of 100, so a test that needs a poor player has to lower it.
  MirelPlayer::SetGold(1000);
  MirelGuilds::RegisterTemplates();
}

void GuildUiTestBed::TearDown() {
  MirelNetowrkEventReceiver::ClearVariables();
  MirelPlayer::SetGold(0);
  tables.reset();
  WidgetsTestBed::TearDown();
}

void GuildUiTestBed::Step(int n) {
  for (int i = 0; i < n; ++i) frames.Step();
}

// Builds the response, hands it to the manager as if it had come from the field agent, and steps a
// frame so that the screens can react before the test looks at them.
void GuildUiTestBed::Answer(GuildActionType action, const std::function<void(KVNF::sc_guild_action_res&)>& fill,
                            int result) {
  KVNF::sc_guild_action_res res;
  res.set_action(static_cast<int>(action));
  res.set_result(result);
  if (action == GuildActionType::SearchJoinList) {
    for (const KVNF::JoinedGuildInfo& info : joined) *res.add_joined_guild_info_list() = info;
  }
  // Runs last, so a test can override the action, the result or the joined list set above.
  if (fill) fill(res);
  Manager().On_sc_guild_action_res(AGENTTYPE::FIELD, 0, res);
  Step();
}

// Only appends to the local list; the manager learns of it with the next SearchJoinList answer.
// Two calls with the same id give two entries.
void GuildUiTestBed::Joined(std::int64_t guildId, const std::string& name, int grade) {
  KVNF::JoinedGuildInfo info;
  info.set_guild_id(guildId);
  info.set_guild_name(name);
  info.set_guild_level(1);
  info.set_member_grade(grade);
  joined.push_back(info);
}

KVNF::Guild GuildUiTestBed::Guild(std::int64_t id, const std::string& name, int cur, int max) {
  KVNF::Guild g;
  g.set_guild_id(id);
  g.set_guild_name(name);
  g.set_guild_level(1);
  g.set_guild_exp(50);
  g.set_cur_member(cur);
  g.set_max_member(max);
  g.set_open(true);
  g.set_dimension(kDimension);
  g.set_notice_msg("notice");
  g.set_intro_msg("intro");
  return g;
}

KVNF::GuildMember GuildUiTestBed::Member(std::int64_t id, const std::string& name, int grade) {
  KVNF::GuildMember m;
  // The guild id is fixed, so a guild that should own these members has to be built with the id
  // 5001.
  m.set_guild_id(5001);
  m.set_id(id);
  m.set_char_id(1);
  m.set_char_name(name);
  m.set_char_level(10);
  m.set_member_grade(grade);
  m.set_guid("pc-" + std::to_string(id));
  return m;
}

std::vector<const KVNF::cs_guild_action_req*> GuildUiTestBed::Sent() {
  return connector.SentOf<KVNF::cs_guild_action_req>();
}

// Walks the whole list and keeps the latest match: after Enter, GetGuildInfo, Enter it returns the
// third request for Enter. Null means the action was not sent.
const KVNF::cs_guild_action_req* GuildUiTestBed::LastSent(GuildActionType action) {
  const KVNF::cs_guild_action_req* last = nullptr;
  for (const KVNF::cs_guild_action_req* r : Sent()) {
    if (r->action() == static_cast<int>(action)) last = r;
  }
  return last;
}

// Guilds meant for the window have to be added with Joined beforehand, because the joined list is
// answered here, ahead of the entry. Returns null when the window could not be made.
UIGuildManagementPanel* GuildUiTestBed::OpenWindow() {
  UIGuildManagementPanel* window = UIGuildManagementPanel::CreateOrGetDefault(canvas->transform());
  if (!window) return nullptr;
  Step();
  window->OnShow(nullptr, {});
  Answer(GuildActionType::SearchJoinList);
  Answer(GuildActionType::Enter);
  return window;
}
