// The assembled client and a scripted peer become friends: the peer asks,
// the client accepts from its friends screen, and each then finds the
// other among its friends. The client opens its post box and takes the
// reward of a mail into its bag.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/chat/friends/MirelFriendListManager.h"
#include "features/chat/friends/UIFriendListPanel.h"
#include "features/chat/post/UIPostBoxPanel.h"
#include "features/chat/post/UIPostRewardSingleWnd.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "services/ChatFace.h"
#include "services/ItemsFace.h"
#include "tests/peers/PeersTestFixture.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr const char* kClientGuid = "pc-1001";
constexpr const char* kPeerGuid = "pc-5000";
constexpr int kBag = 2;
constexpr int kPotion = 5001;  // the character box's welcome reward, three of them
constexpr int kFriendAccept = 2;

class FriendsAndMailTest : public PeersTestFixture {
 protected:
  static std::int64_t Held(int key) {
    const auto* list = ItemsFace::Get().GetInvenItemList(kBag);
    std::int64_t count = 0;
    if (!list) return 0;
    for (const auto& item : *list)
      if (item && item->item().key() == key) count += item->item().count();
    return count;
  }
  static UIFriendListItem* RowOf(UIFriendListPanel* panel, const std::string& guid) {
    for (int i = 0; panel && panel->ShownList() && i < static_cast<int>(panel->ShownList()->size()); ++i)
      if (UIFriendListItem* row = panel->Row(i); row && row->Guid() == guid) return row;
    return nullptr;
  }
  static bool Listed(const MirelFriendListManager::SlotList& list, const std::string& guid) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r->record().guid() == guid; });
  }
  static bool IsFriendOf(DevPeer& peer, const std::string& guid) {
    KVNF::cs_friend_list_req req;
    req.set_action(0);
    if (!peer.Send(req)) return false;
    const auto res = peer.Next<KVNF::sc_friend_list_res>();
    return res && std::any_of(res->result().begin(), res->result().end(),
                              [&](const KVNF::LoginPCSlot& s) { return s.guid() == guid; });
  }
};

TEST_F(FriendsAndMailTest, TheyBecomeFriendsThroughARequestAndItsAcceptanceAndTheClientTakesAMailReward) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  DevPeer peer(PeerOptions());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(peer.Login("peer-0")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(0)) << peer.Error();
  ASSERT_TRUE(peer.EnterField()) << peer.Error();

  // The peer asks the client to be its friend.
  KVNF::cs_friend_action_req ask;
  ask.set_action(1);
  ask.set_guid(kClientGuid);
  ask.set_nickname("Tester");
  ASSERT_TRUE(peer.Send(ask));
  const auto asked = peer.Next<KVNF::sc_friend_action_res>();
  ASSERT_TRUE(asked);
  ASSERT_EQ(asked->result(), 0);

  // The client's friends screen shows the request on its received tab.
  MirelFriendListManager* friends = MirelFriendListManager::Get();
  ASSERT_NE(friends, nullptr);
  ChatFace::Get().OpenFriendListPanel();
  ASSERT_TRUE(Pump([] { return UIFriendListPanel::GetDefault() && UIFriendListPanel::GetDefault()->IsShow(); }, 600))
      << "the friends screen never showed";
  UIFriendListPanel* panel = UIFriendListPanel::GetDefault();
  ASSERT_TRUE(panel->_tabGroup);
  panel->_tabGroup->SetToggleOn(static_cast<int>(FriendListTabType::ReceiveRequest), false);
  ASSERT_TRUE(Pump([&] { return RowOf(UIFriendListPanel::GetDefault(), kPeerGuid) != nullptr; }, 600))
      << "the peer's request was never listed";
  UIFriendListItem* row = RowOf(UIFriendListPanel::GetDefault(), kPeerGuid);
  EXPECT_TRUE(row->_acceptButton->sceneObject()->activeSelf());

  // Accepting asks first; the blue button confirms.
  row->_acceptButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UIPopupManager::View(0) && UIPopupManager::View(0)->IsShow(); }, 300))
      << "no confirmation came";
  UIPopupManager::View(0)->_positiveBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_friend_action_req") >= 2; }, 600))
      << "the acceptance never went out";
  // The answer asks for the received requests again: the request is gone.
  ASSERT_TRUE(Pump([&] { return !Listed(friends->ReceiveRequestList(), kPeerGuid); }, 600));

  // Both find the other among their friends.
  panel = UIFriendListPanel::GetDefault();
  panel->_tabGroup->SetToggleOn(static_cast<int>(FriendListTabType::FriendList), false);
  ASSERT_TRUE(Pump([&] { return RowOf(UIFriendListPanel::GetDefault(), kPeerGuid) != nullptr; }, 600))
      << "the peer is not among the client's friends";
  EXPECT_TRUE(RowOf(UIFriendListPanel::GetDefault(), kPeerGuid)->HasFlag(UIFriendListItem::Login));
  EXPECT_TRUE(IsFriendOf(peer, kClientGuid)) << "the client is not among the peer's friends";

  // The client closes its friends and opens its post box on the character
  // posts, where the welcome mail waits with three potions.
  UIContentsTopbar::PopContent<UIFriendListPanel>();
  ASSERT_TRUE(Pump([] { return UIFriendListPanel::GetDefault() == nullptr; }, 600));
  ASSERT_TRUE(Pump([] { return ItemsFace::Get().GetInvenItemList(kBag) != nullptr; }, 600));
  const std::int64_t before = Held(kPotion);
  ChatFace::Get().OpenPostBoxPanel();
  ASSERT_TRUE(Pump([] { return ChatFace::Get().IsPostBoxShown(); }, 600)) << "the post box never showed";
  UIPostBoxPanel* box = UIPostBoxPanel::GetDefault();
  box->OnValueChangedCategoryTab(static_cast<int>(UIPostBoxPanel::PostType::Character));
  ASSERT_TRUE(Pump([] {
    UIPostBoxPanel* b = UIPostBoxPanel::GetDefault();
    return b && b->State(1).lstReceivedPostItems.size() == 1 && b->PostLine(0);
  }, 600)) << "the mail was never listed";
  box = UIPostBoxPanel::GetDefault();
  UIPostFullItem* mail = box->PostLine(0);
  EXPECT_EQ(mail->ReceivedButtonState(), UIPostFullItem::kTakeable);
  mail->RecvButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] {
    UIPostBoxPanel* b = UIPostBoxPanel::GetDefault();
    return b && b->SingleWnd() && b->SingleWnd()->sceneObject()->activeSelf();
  }, 600)) << "the result window never showed";
  ASSERT_TRUE(Pump([&] { return Held(kPotion) == before + 3; }, 600))
      << "the bag holds " << Held(kPotion) << " potions, " << before << " before";
  // The box lists the mail no more.
  ASSERT_TRUE(Pump([] {
    UIPostBoxPanel* b = UIPostBoxPanel::GetDefault();
    return b && b->State(1).lstReceivedPostItems.empty();
  }, 600));
}

}  // namespace
