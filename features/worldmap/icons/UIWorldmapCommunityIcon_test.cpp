// The world map's icon layer: one icon per guid over its 3D anchor, the
// look of each type, the hide operations, the NPC icon's walk and the
// icons following the map's camera.
#include "features/worldmap/icons/UIWorldmapCommunityIcon.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "features/worldmap/icons/UIWorldmapCommunityIconItem.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/hud/target/UIPartyIcon.h"

namespace {

using Type = WorldmapIconType;

// Puts the layer on a plain canvas and the anchors under a separate model, seen by a camera ten
// units back on the z axis. Recorders stand in for the asset, quest and world map services.
// Members are destroyed in reverse order, so each ScopedFace goes before the recorder it points
// to; keep the recorders declared first.
class CommunityIconTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // All three templates have to be known to the recorder before the first Show, since the layer
    // makes its icons from them.
    for (const char* path : {UIWorldmapCommunityIcon::kCommonTemplate, UIWorldmapCommunityIcon::kPartyTemplate,
                             UIWorldmapCommunityIcon::kQuestTemplate})
      assets.instantiable.insert(path);
    canvas = engine::SceneObject::Create("canvas");
    layer = UIWorldmapCommunityIcon::Build(*canvas->transform());
    model = engine::SceneObject::Create("model");
    engine::SceneObject* eye = engine::SceneObject::Create("mapCamera");
    camera = eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition(engine::Vector3(0, 0, -10));
    worldmap.worldmapCamera = camera;
  }
  // Shows an icon under the shared model. The sprite path is the same for each call, but SetData
  // uses it only for types without a look of their own, such as NPC.
  UIWorldmapCommunityIconItem* Show(const std::string& guid, Type type, const engine::Vector3& at = {},
                                    const std::vector<std::any>& extra = {}) {
    return layer->ShowIcon(guid, type, at, model->transform(), "UI/npc.png", extra);
  }
  // Guids come in the layer's list order, so the comparisons below also check that removals keep
  // the remaining icons in order.
  std::vector<std::string> Guids() const {
    std::vector<std::string> out;
    for (const auto& item : layer->Items()) out.push_back(item->Guid());
    return out;
  }

  RecordingAssets assets;
  RecordingWorldMap worldmap;
  RecordingQuests quests;
  ScopedFace<AssetsFace> assetsFace{&assets};
  ScopedFace<QuestsFace> questsFace{&quests};
  ScopedFace<WorldMapFace> worldmapFace{&worldmap};
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* model = nullptr;
  engine::Camera* camera = nullptr;
  UIWorldmapCommunityIcon* layer = nullptr;
};

// The second Show asks for another type and place under the same guid. The same item must come
// back, still a FRIEND, with its anchor moved from (1, 0, 2) to (4, 0, 5).
TEST_F(CommunityIconTest, AGuidShownTwiceKeepsItsFirstIconAndLookAndOnlyMovesItsAnchor) {
  UIWorldmapCommunityIconItem* first = Show("friend_7", Type::FRIEND, {1, 0, 2});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sceneObject()->transform()->parent(), layer->_parentArray[1].Get());
  ASSERT_NE(first->Anchor(), nullptr);
  EXPECT_EQ(first->Anchor()->transform()->parent(), model->transform());
  // Off screen until the next frame places it.
  EXPECT_FLOAT_EQ(first->sceneObject()->transform()->position().x, UIWorldmapCommunityIcon::kOffScreenX);

  UIWorldmapCommunityIconItem* again = Show("friend_7", Type::NPC, {4, 0, 5});
  EXPECT_EQ(again, first);
  EXPECT_EQ(first->IconType(), Type::FRIEND);
  EXPECT_EQ(first->Anchor()->transform()->localPosition(), engine::Vector3(4, 0, 5));
  EXPECT_EQ(layer->Items().size(), 1u);
}

TEST_F(CommunityIconTest, EachTypeTakesItsOwnLookAndTemplate) {
  EXPECT_STREQ(UIWorldmapCommunityIcon::TemplateOf(Type::PARTY), UIWorldmapCommunityIcon::kPartyTemplate);
  EXPECT_STREQ(UIWorldmapCommunityIcon::TemplateOf(Type::QUEST_ACTIVE), UIWorldmapCommunityIcon::kQuestTemplate);
  EXPECT_STREQ(UIWorldmapCommunityIcon::TemplateOf(Type::MOVE_POINT), UIWorldmapCommunityIcon::kCommonTemplate);

  UIWorldmapCommunityIconItem* my = Show("controlActor", Type::MY);
  EXPECT_TRUE(my->_myLocationEffect->activeSelf());
  UIWorldmapCommunityIconItem* party = Show("party_2", Type::PARTY, {}, {std::any(2)});
  EXPECT_EQ(party->_partyIcon->Label(), UIPartyIcon::LabelOf(2));
  // Marked before the icon is shown, because SetData applies the quest's status at once and no
  // frame is stepped before the checks.
  quests.markedQuests.push_back({"q_9", 3, true, "main", false});
  UIWorldmapCommunityIconItem* quest =
      Show("quest_1", Type::QUEST_ACTIVE, {}, {std::any(3), std::any(0), std::any(std::string("q_9")),
                                              std::any(std::string("cap1"))});
  EXPECT_EQ(quest->_numberText->text(), "3");
  // The quest marker stands for its one quest and takes that quest's look.
  ASSERT_NE(quest->_questIcon, nullptr);
  EXPECT_TRUE(quest->_questIcon->sceneObject()->activeSelf());
  EXPECT_EQ(quest->_questIcon->QuestIds(), (std::vector<std::string>{"q_9"}));
  EXPECT_TRUE(quest->_questIcon->compatableImg->activeSelf());
  EXPECT_EQ(quest->_questIcon->QuestTypeColor(), UIQuestIcon::kColorMain);
  // A quest no longer marked hides the marker.
  UIWorldmapCommunityIconItem* gone =
      Show("quest_2", Type::QUEST_ACTIVE, {}, {std::any(4), std::any(0), std::any(std::string("q_other")),
                                              std::any(std::string("cap2"))});
  EXPECT_FALSE(gone->_questIcon->sceneObject()->activeSelf());
  EXPECT_EQ(quest->QuestId(), "q_9");
  EXPECT_EQ(quest->Cuid(), "cap1");
  UIWorldmapCommunityIconItem* move = Show("move", Type::MOVE_POINT);
  ASSERT_NE(move->_iconSubImage, nullptr);

  std::vector<std::string> loads;
  // Three loads are expected: one for the own icon, none for party and quests, then two for the
  // move point, whose sub image is asked for before its main one.
  for (const auto& request : assets.pending) loads.push_back(request.path);
  // The party and quest icons load no sprite; the move point its sub image too.
  EXPECT_EQ(loads, (std::vector<std::string>{UIWorldmapCommunityIconItem::kMySprite,
                                             UIWorldmapCommunityIconItem::kMovePointSubSprite,
                                             UIWorldmapCommunityIconItem::kMySprite}));
  // The image shows once its sprite came; an icon gone by then takes nothing.
  EXPECT_FALSE(my->_iconImage->sceneObject()->activeSelf());
  // The answer is given by hand to the oldest request, which is the own icon's picture.
  engine::Sprite* sprite = assets.LoadSprite("UI/my.png");
  assets.pending.front().onSprite(sprite);
  EXPECT_TRUE(my->_iconImage->sceneObject()->activeSelf());
  EXPECT_EQ(my->_iconImage->sprite(), sprite);
  // The step lets the icon's destruction finish before the late answer is run. The callback then
  // finds its Refs empty and has to return without touching the image.
  layer->HideByGuid("move");
  frames.Step();
  assets.pending.back().onSprite(sprite);
}

TEST_F(CommunityIconTest, TheHideOperationsRemoveWhatTheyNameAndTheAnchorsGoWithTheIcons) {
  // The guid's first letter picks the type: npc_a and npc_b become NPC icons, friend_a a FRIEND.
  for (const char* guid : {"npc_a", "npc_b", "friend_a"}) Show(guid, guid[0] == 'n' ? Type::NPC : Type::FRIEND);
  Show("npc_a2", Type::NPC);
  engine::Ref<engine::SceneObject> anchor(layer->GetItemByGuid("npc_b")->Anchor());

  // Three guids hold this text, yet one call takes away only the first match, npc_a; npc_b and
  // npc_a2 stay.
  layer->HideByContainGuid("npc_");
  EXPECT_EQ(Guids(), (std::vector<std::string>{"npc_b", "friend_a", "npc_a2"}));
  layer->HideByGuid("npc_b");
  // The anchor goes in the item's OnDestroy, so its Ref is checked after a frame has passed.
  frames.Step();
  EXPECT_FALSE(anchor) << "the icon's anchor stayed under the map model";
  // By now npc_a2 is the one NPC icon left, so only friend_a remains.
  layer->HideByTypeAll(Type::NPC);
  EXPECT_EQ(Guids(), std::vector<std::string>{"friend_a"});
  layer->HideAll();
  EXPECT_TRUE(layer->Items().empty());
  EXPECT_EQ(layer->GetItemByGuid("friend_a"), nullptr);
}

// The ids are chosen to catch matching by text: main_1 is the start of main_10 and also of an
// NPC's guid. Only the quest id each marker took from its extra may decide.
TEST_F(CommunityIconTest, AQuestLeavesWithAllItsMarkersAndOnlyItsOwn) {
  // Fills the extra in the slots SetData reads: number, an unread value, quest id, capsule id.
  const auto quest = [](const std::string& id) {
    return std::vector<std::any>{std::any(1), std::any(0), std::any(id), std::any(std::string("cap1"))};
  };
  Show("main_1_0_0_0", Type::QUEST_ACTIVE, {}, quest("main_1"));
  Show("main_1_0_1_0", Type::QUEST_ACTIVE, {}, quest("main_1"));
  Show("main_10_0_0_0", Type::QUEST_ACTIVE, {}, quest("main_10"));
  Show("main_1_npc", Type::NPC);
  layer->HideQuestMarkers("main_1");
  EXPECT_EQ(Guids(), (std::vector<std::string>{"main_10_0_0_0", "main_1_npc"}))
      << "both points of the quest go; another quest whose id holds it and a non-quest icon stay";
}

TEST_F(CommunityIconTest, ATapOnAnNpcIconWalksToTheNpcAndOtherIconsIgnoreTaps) {
  UIWorldmapCommunityIconItem* npc = Show("npc_elder", Type::NPC);
  UIWorldmapCommunityIconItem* buddy = Show("friend_1", Type::FRIEND);
  EXPECT_TRUE(npc->_iconButton->enabled());
  EXPECT_FALSE(buddy->_iconButton->enabled());
  npc->OnClickButton();
  // Called directly, past the disabled button, so this checks the missing listener as well: the
  // request count must stay at the NPC's one.
  buddy->OnClickButton();
  EXPECT_EQ(worldmap.Count("SendTTowermapDestReq"), 1);
  EXPECT_TRUE(worldmap.Has("SendTTowermapDestReq(npc_elder)"));

  // A quest icon asks the panel for its capsule's detail.
  std::vector<std::string> opened;
  // Set on the layer before the quest icon is shown. The tap must hand over the capsule id cap2,
  // not the icon's guid quest_1.
  layer->onOpenQuestDetail = [&](const std::string& cuid) { opened.push_back(cuid); };
  Show("quest_1", Type::QUEST_ACTIVE, {}, {std::any(1), std::any(0), std::any(std::string("q")),
                                           std::any(std::string("cap2"))})
      ->OnClickButton();
  EXPECT_EQ(opened, std::vector<std::string>{"cap2"});
}

// A press on an NPC or quest icon reaches its button through the quest
// marker, number and pictures drawn over it.
TEST_F(CommunityIconTest, APressOnAnNpcOrQuestIconReachesItsButton) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  // The layer moves to a canvas made for press tests, so that a press can be traced to whichever
  // object takes it.
  layer->sceneObject()->transform()->SetParent(screen->transform(), false);
  // The anchors lie at x -3 and x 3 to keep the two icons apart on screen, so neither takes the
  // other's press.
  UIWorldmapCommunityIconItem* npc = Show("npc_elder", Type::NPC, {-3, 0, 0});
  UIWorldmapCommunityIconItem* quest =
      Show("quest_1", Type::QUEST_ACTIVE, {3, 0, 0}, {std::any(1), std::any(0), std::any(std::string("q")),
                                               std::any(std::string("cap2"))});
  // New icons wait off screen; this frame brings them to their anchors' screen points, where they
  // can be pressed.
  frames.Step();
  for (UIWorldmapCommunityIconItem* item : {npc, quest}) {
    engine::SceneObject* button = item->_iconButton->sceneObject();
    ASSERT_TRUE(button->activeInHierarchy()) << item->Guid();
    engine::SceneObject* taker = UiTestScene::TakerAtCentreOf(button);
    EXPECT_EQ(taker, button) << item->Guid() << " taken by " << (taker ? taker->name() : "nothing");
  }
}

TEST_F(CommunityIconTest, IconsFollowTheirAnchorsAndTheOwnIconsStopRemovesTheMoveTarget) {
  UIWorldmapCommunityIconItem* my = Show("controlActor", Type::MY, {0, 0, 0});
  Show("move", Type::MOVE_POINT, {2, 0, 0});
  frames.Step();
  // Worked out from the anchor's world position with the same camera the layer uses, so no screen
  // size is written into the test.
  const engine::Vector3 expected = camera->WorldToScreenPoint(my->Anchor()->transform()->position());
  EXPECT_EQ(my->sceneObject()->transform()->position(), expected);
  EXPECT_TRUE(my->IsMove) << "the jump from off screen counts as a move";
  // Neither camera nor anchor moved since the last frame, so the own icon now counts as stopped.
  // That change from moving to still is what takes the move target away.
  frames.Step();
  EXPECT_FALSE(my->IsMove);
  EXPECT_EQ(layer->GetItemByGuid("move"), nullptr) << "the own icon stopped, the move target stayed";
}

TEST_F(CommunityIconTest, ASpriteLoadLetsThePreviousSpriteGoAndAMissingOneLeavesTheImageEmpty) {
  UIWorldmapCommunityIconItem* npc = Show("npc_elder", Type::NPC);
  // An NPC has no sub image, so its picture is the single load.
  ASSERT_EQ(assets.pending.size(), 1u);
  assets.CompleteAll();
  engine::Sprite* first = npc->_iconImage->sprite();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(npc->_iconImage->sceneObject()->activeSelf());
  // A path listed as missing is answered with a null sprite, which still has to push out the one
  // shown before.
  assets.missing.insert("UI/gone.png");
  npc->LoadSprite("UI/gone.png");
  assets.CompleteAll();
  EXPECT_EQ(npc->_iconImage->sprite(), nullptr);
  EXPECT_FALSE(npc->_iconImage->sceneObject()->activeSelf());
  // One release, of the first sprite: the null result has nothing to give back.
  EXPECT_EQ(assets.released, std::vector<std::string>{first->name()});
  // The sub image shows even without a sprite.
  npc->SetSubIconObject("UI/gone.png");
  // SetSubIconObject loads with showWithoutSprite set, so the null answer still turns the image
  // on.
  assets.CompleteAll();
  ASSERT_NE(npc->_iconSubImage, nullptr);
  EXPECT_TRUE(npc->_iconSubImage->sceneObject()->activeSelf());
  EXPECT_EQ(npc->_iconSubImage->sprite(), nullptr);
}

// A move point is used because it holds two sprites, main and sub, and both must go back.
TEST_F(CommunityIconTest, AnIconThatGoesLetsItsSpritesGo) {
  Show("move", Type::MOVE_POINT);
  assets.CompleteAll();
  UIWorldmapCommunityIconItem* move = layer->GetItemByGuid("move");
  ASSERT_NE(move, nullptr);
  ASSERT_NE(move->_iconImage->sprite(), nullptr);
  ASSERT_NE(move->_iconSubImage->sprite(), nullptr);
  // The names are copied while the icon lives, since its images cannot be asked once it is gone.
  std::vector<std::string> names{move->_iconImage->sprite()->name(), move->_iconSubImage->sprite()->name()};
  layer->HideByGuid("move");
  frames.Step();
  // Both lists are sorted because the order of the releases does not matter here.
  std::sort(names.begin(), names.end());
  std::vector<std::string> released = assets.released;
  std::sort(released.begin(), released.end());
  EXPECT_EQ(released, names);
}

TEST_F(CommunityIconTest, AnIconsPressRunsItsListenerWithoutASoundAndHidingOnlyMarksItHidden) {
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  UIWorldmapCommunityIconItem* npc = Show("npc_elder", Type::NPC);
  // Goes through the button's event and not OnClickButton, so the handler wired in Build is
  // covered too.
  npc->_iconButton->onClick.Invoke();
  EXPECT_TRUE(worldmap.Has("SendTTowermapDestReq(npc_elder)"));
  EXPECT_TRUE(platform.played.empty());
  EXPECT_TRUE(npc->IsShow());
  // The type passed is not the icon's own: Hide ignores its argument and lowers the flag either
  // way.
  npc->Hide(Type::FRIEND);
  EXPECT_FALSE(npc->IsShow());
  EXPECT_EQ(layer->GetItemByGuid("npc_elder"), npc) << "the layer decides what goes";
}

}  // namespace
