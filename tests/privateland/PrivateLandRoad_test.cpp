// The assembled client's private land against the local servers, on the
// manual clock over loopback. The character's land is cap2: walking through
// cap1's portal enters it as a private-land room, whose structures (a table
// with a chair on it) the client keeps as the capsule's placed objects, and
// the relay start there says the land is the player's own. In edit mode a
// moved table goes to the server as a temporary save; the server's channel
// update brings the stored placement back, and save and exit ends the edit
// mode with the server keeping the new tile.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/play/PilotServerWalk.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"
#include "features/privateland/ui/UIPrivateLandInformation.h"
#include "features/privateland/ui/UIPrivateLandSkinManagement.h"
#include "features/privateland/ui/UIViewAbility.h"
#include "features/privateland/ui/UIViewPrivateLandObjectView.h"
#include "features/privateland/ui/UIViewPrivateLandSkin.h"
#include "data/rows/GameItemData.h"
#include "features/privateland/ui/UIViewInformation.h"
#include "features/privateland/ui/UIViewPrivateLandNeighbor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "tests/privateland/LandRoadTest.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

using Data::PrivateLand::Main;

constexpr const char* kLand = R"({
  "capsule": "cap2", "skin": 801, "skinItem": 8101, "level": 3, "medals": [2, 5], "neighbours": ["pc-1002"],
  "skins": [{"id": 500, "item": 8101}, {"id": 501, "item": 8104}], "skinId": 500,
  "stats": [{"stat": 1, "value": 3, "limit": 10}],
  "itemStats": [{"item": 8102, "count": 2, "stat": 1, "value": 1}, {"item": 8103, "count": 5}],
  "objects": [{"id": 5, "key": 802, "itemKey": 8102, "tile": [2, 0, 3], "rotate": 90},
              {"id": 6, "key": 803, "itemKey": 8103, "parent": 5}]})";

// The character's land is set on the server before the client signs in.
class PrivateLandRoadTest : public LandRoadTest {
 protected:
  PrivateLandRoadTest() : LandRoadTest(kLand) {}

  // The confirm button of the common popup window shown last; none while
  // no window shows one.
  static UI::Common::PopupWindow::UIPopupButton* ConfirmButton() {
    return LocalFieldRoad::LastPopupButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm);
  }
};

TEST_F(PrivateLandRoadTest, TheLandShowsTheServersObjectsAndKeepsAnEditedTile) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  EXPECT_FALSE(PrivateLandFace::Get().IsPrivateLandEnter());

  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  // Into the jump portal of cap1 at (18, 0, 10), which leads to cap2: the
  // land. The server walks the player there first (it takes a portal only
  // from where it has the player).
  PilotServerWalk walk;
  ASSERT_TRUE(Pump([&] { return walk.To("cap2"); }));
  actors.SetNaviPosition(player, {18, 0, 10}, true);
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelActorInfo> info = actors.GetActor(player);
    return info && info->inCapsule == "cap2" && PrivateLandFace::Get().IsPrivateLandEnter();
  })) << "the land was not entered";

  auto land = Main::GetCapsule("cap2");
  ASSERT_TRUE(land);
  ASSERT_EQ(land->Objects().size(), 3u) << "the land, the table and the chair";
  const auto table = land->GetObjectByObjectId(5);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->LocalTilePosition, engine::Vector3Int(2, 0, 3));
  EXPECT_EQ(table->Rotate.y, 90);
  EXPECT_EQ(land->GetObjectByObjectId(6)->ParentObjectId, 5);
  EXPECT_EQ(Main::CurrentCapsule(), land);
  EXPECT_TRUE(Main::Information()->IsMinePrivateLand);
  EXPECT_NE(table->ItemId, 0);
  EXPECT_EQ(table->ItemId, HeldHousingItem(8102)) << "the owner's state names the item of each object";

  Main::SendEditStart();
  ASSERT_TRUE(Pump([] { return PrivateLandFace::Get().IsEditing(); })) << "no edit mode";
  Main::SetChangePlacement(5, engine::Vector3Int(4, 0, 1), std::nullopt, std::nullopt, std::nullopt);
  ASSERT_TRUE(Main::SendTempApply(false, nullptr));
  ASSERT_TRUE(Pump([&] {
    return table->LocalTilePosition == engine::Vector3Int(4, 0, 1) && Main::Information()->TempEditObjectCount != 0;
  })) << "the server's structures and its answer did not come back";
  EXPECT_FALSE(table->IsChange());
  EXPECT_EQ(Main::Information()->TempEditObjectCount, 2) << "the table and the chair on it";

  Main::SendEditSave();
  ASSERT_TRUE(Pump([] { return !PrivateLandFace::Get().IsEditing(); })) << "the edit mode did not end";
  const std::optional<devfield::DevFieldCharacter> state = servers_.field().CharacterState(player);
  ASSERT_TRUE(state);
  const nlohmann::json& objects = state->features.at("privateland").at("objects");
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].at("tile"), nlohmann::json::array({4, 0, 1}));
}

TEST_F(PrivateLandRoadTest, TheLandShowsItsHudAndItsWindowWithTheServersValues) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  using namespace UI::PrivateLand;
  EXPECT_FALSE(UIPrivateLandDefault::IsOpened());
  ActorsFace& actors = ActorsFace::Get();
  PilotServerWalk walk;  // to cap1's portal to the land, as the server has the player
  ASSERT_TRUE(Pump([&] { return walk.To("cap2"); }));
  actors.SetNaviPosition(actors.ControlActorId(), {18, 0, 10}, true);
  ASSERT_TRUE(Pump([] { return UIPrivateLandDefault::IsOpened(); })) << "no land HUD";
  UIPrivateLandDefault* hud = UIPrivateLandDefault::Get();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->_buttonEdit->sceneObject()->activeSelf()) << "the own land";
  EXPECT_FALSE(hud->_otherProfile->activeSelf());

  PrivateLandFace::Get().OpenPrivateLandInformation();
  ASSERT_TRUE(Pump([] {
    UIPrivateLandInformation* window = UIPrivateLandInformation::GetDefault();
    return window && window->_viewInformation && window->_viewInformation->_levelLabel->text() == "Lv3";
  })) << "the information tab did not show the server's level";
  UIPrivateLandInformation* window = UIPrivateLandInformation::GetDefault();
  UIViewInformation* info = window->_viewInformation.Get();
  ASSERT_EQ(info->Neighbors().size(), 1u);
  EXPECT_EQ(info->Neighbors()[0].name(), "Peer");

  window->_tabAbility->SetToggle(true, true);
  ASSERT_TRUE(Pump([&] { return window->_viewAbility->PlacementObjects().size() == 2u; })) << "no ability tab";
  EXPECT_EQ(window->_viewAbility->PlacementObjects()[0].item_key(), 8102) << "the one with a stat first";
  ASSERT_EQ(window->_viewAbility->Stats().size(), 1u);
  EXPECT_EQ(window->_viewAbility->Stats()[0].limit_fvalue(), 10);

  // The neighbour button opens the common popup window with the neighbour
  // section listing the window's neighbours.
  window->_tabInformation->SetToggle(true, true);
  using UI::Common::PopupWindow::UIPopupWindow;
  using UI::Common::PopupWindow::UIViewPrivateLandNeighbor;
  ASSERT_TRUE(TapWhenFree(*info->_buttonNeighbor)) << "the neighbour button stayed covered";
  ASSERT_TRUE(Pump([] {
    UIViewPrivateLandNeighbor* popup = UIViewPrivateLandNeighbor::Get();
    return UIPopupWindow::IsOpened() && popup && popup->ToggleInUse().size() == 1u;
  })) << "the neighbour section did not list the peer";
  UIPopupWindow* popup = nullptr;
  ASSERT_TRUE(UIPopupWindow::TryGetLastOpened(popup) && popup && !popup->_closeButtons.empty());
  ASSERT_TRUE(TapWhenFree(*popup->_closeButtons.front()));
  ASSERT_TRUE(Pump([] { return !UIPopupWindow::IsOpened(); })) << "the popup did not close";

  // The land management panel's skin tab: the other owned skin.
  info->_buttonManagement->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UIPrivateLandSkinManagement::GetDefault() != nullptr; })) << "no management panel";
  UIPrivateLandSkinManagement* management = UIPrivateLandSkinManagement::GetDefault();
  management->_tabSkin->SetToggle(true, true);
  UIViewPrivateLandSkin* skins = management->_viewSkin.Get();
  ASSERT_TRUE(Pump([&] { return skins->Skins().size() == 2u && skins->EquippedIndex() == 0; })) << "no skins";
  skins->Select(1);
  ASSERT_NE(skins->_preview.Get(), nullptr);
  ASSERT_NE(skins->_preview->ItemData(), nullptr) << "the selected skin is previewed";
  EXPECT_EQ(skins->_preview->ItemData()->Key, 8104);
  // The apply button asks first; the player confirms the change, and again
  // when the new land is smaller.
  ASSERT_TRUE(skins->_buttonApply->interactable());
  ASSERT_TRUE(TapWhenFree(*skins->_buttonApply));
  for (int question = 0; question < 2 && skins->EquippedIndex() != 1; ++question) {
    UI::Common::PopupWindow::UIPopupButton* confirm = nullptr;
    Pump([&] {
      confirm = ConfirmButton();
      return confirm != nullptr || skins->EquippedIndex() == 1;
    }, 600);
    if (confirm == nullptr) break;
    ASSERT_TRUE(TapWhenFree(*confirm->_button));
    Pump([&] { return ConfirmButton() != confirm || skins->EquippedIndex() == 1; });
  }
  ASSERT_TRUE(Pump([&] { return skins->EquippedIndex() == 1; })) << "the skin did not change";
  const std::optional<devfield::DevFieldCharacter> state = servers_.field().CharacterState(actors.ControlActorId());
  ASSERT_TRUE(state);
  EXPECT_EQ(state->features.at("privatelandinfo").at("skinId"), 501);
}

}  // namespace
