// A guild of the assembled client and a scripted peer: the client founds a
// guild in its guild window; the peer finds it and asks to join; the
// client's captain sees the application in the member list and accepts it;
// the member list then shows both, and the peer's joined list the guild.
#include <algorithm>

#include "core/MirelPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "features/guilds/ui/UIGuildMemberInfoListSubPanel.h"
#include "features/guilds/ui/UIGuildMemberListItem.h"
#include "net/connector/records/guild.pb.h"
#include "services/GuildsPartiesFace.h"
#include "tests/peers/PeersTestFixture.h"

namespace {

using Layout = UIGuildManagementPanel::UIGuildPanelType;
using Sub = UIGuildManagementPanel::UIGuildSubPanelType;
constexpr int kSearch = 20, kJoin = 3, kJoinList = 28;

class GuildTest : public PeersTestFixture {
 protected:
  static std::optional<KVNF::sc_guild_action_res> Ask(DevPeer& peer, KVNF::cs_guild_action_req req) {
    if (!peer.Send(req)) return std::nullopt;
    return peer.Next<KVNF::sc_guild_action_res>(
        [&](const KVNF::sc_guild_action_res& r) { return r.action() == req.action(); });
  }
  static UIGuildMemberInfoListSubPanel* Members(UIGuildManagementPanel* window) {
    engine::SceneObject* o = window->SubPanel(Sub::MemberList);
    return o ? o->GetComponent<UIGuildMemberInfoListSubPanel>() : nullptr;
  }
};

TEST_F(GuildTest, TheClientFoundsAGuildThatThePeerJoinsOnApproval) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  DevPeer peer(PeerOptions());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(peer.Login("peer-0")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(0)) << peer.Error();
  ASSERT_TRUE(peer.EnterField()) << peer.Error();
  const std::int64_t other = peer.CharacterId();

  // The guild window before joining: the founding tab opens its popup.
  GuildsPartiesFace& face = GuildsPartiesFace::Get();
  EXPECT_FALSE(face.HasJoinedGuild());
  face.OpenGuildManagementPanel();
  UIGuildManagementPanel* window = nullptr;
  ASSERT_TRUE(Pump([&] {
    window = UIGuildManagementPanel::GetDefault();
    return window && window->CurrentPanelType() == Layout::JoinBefore;
  })) << "the guild window never showed its layout before joining";
  window->SelectTab(1);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  popup->acGuildFieldName->SetTextWithoutNotify("Wolves");
  popup->acPositiveButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return window->CurrentPanelType() == Layout::JoinAfter; }))
      << "the window never showed the new guild";
  EXPECT_TRUE(face.HasJoinedGuild());  // the quests' guild missions read it so
  EXPECT_EQ(face.JoinedGuildName(), "Wolves");

  // The peer finds the guild and asks to join it.
  KVNF::cs_guild_action_req search;
  search.set_action(kSearch);
  search.set_guild_name("Wolves");
  const auto found = Ask(peer, search);
  ASSERT_TRUE(found && found->guild_list_size() == 1) << "the peer never found the guild";
  KVNF::cs_guild_action_req join;
  join.set_action(kJoin);
  join.set_guild_id(found->guild_list(0).guild_id());
  join.set_guild_intro_msg("let me in");
  const auto joined = Ask(peer, join);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->result(), 0);

  // The captain accepts the application in the member list.
  window->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = nullptr;
  ASSERT_TRUE(Pump([&] {
    list = Members(window);
    return list && list->SubMenus().size() == 2 && list->Rows().size() == 1;
  })) << "the captain's member list never came";
  list->OnChangeCatagoryTab(1);
  ASSERT_TRUE(Pump([&] {
    return list->CurSubmenuType() == UIGuildMemberInfoListSubPanel::SubMenuType::WaittngList &&
           list->Rows().size() == 1 && list->Rows()[0]->Data().AccountID == other;
  })) << "the application never showed";
  EXPECT_EQ(list->Rows()[0]->Data().Message, "let me in");
  list->Rows()[0]->acAproveButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] {
    if (list->CurSubmenuType() != UIGuildMemberInfoListSubPanel::SubMenuType::MemberList) return false;
    return list->Rows().size() == 2;
  })) << "the member list never showed both";
  std::vector<std::string> names;
  for (UIGuildMemberListItem* row : list->Rows()) names.push_back(row->acCharName->text());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names.size(), 2u);

  KVNF::cs_guild_action_req mine;
  mine.set_action(kJoinList);
  const auto peerGuilds = Ask(peer, mine);
  ASSERT_TRUE(peerGuilds && peerGuilds->joined_guild_info_list_size() == 1);
  EXPECT_EQ(peerGuilds->joined_guild_info_list(0).guild_name(), "Wolves");
  EXPECT_EQ(peerGuilds->joined_guild_info_list(0).member_grade(), 1);
}

}  // namespace
