#include "core/create/UICreateActorPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "core/create/CreateActorNameCheck.h"
#include "core/testing/TestLobbyMain.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPlatform.h"
#include "core/MirelDimensionManager.h"
#include "core/UIModelController_New.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingWorld.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingInputCamera.h"
#include "core/create/MirelSelectCharacterScene.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/create/UIRaceItem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/login.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "services/testing/RecordingConnector.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingAssets.h"

namespace {

TEST(CreateActorNameCheckTest, CleaningAndChecksInOrder) {
  struct Case {
    std::string name;
    std::string key;
  };
  const std::vector<Case> cases = {
      {"ab", ""},
      {"abcdefghijkl", ""},
      {"a", "charCreate_UI_nickLetterNum"},
      {"abcdefghijklm", "charCreate_UI_nickErr"},
      {"  \xF0\x9F\x98\x80 ", "charCreate_UI_nickMake"},   // an emoji only
      {"a\xEF\xBF\xBD", "charCreate_UI_nickLetterNum"},  // U+FFFD removed
      {"a@", "charCreate_UI_nickSymbol"},
      {"abcdefghijklmn#", "charCreate_UI_nickSymbol"},  // the symbol wins over length
      {"", "charCreate_UI_nickMake"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CreateActorNameCheck::FailureKey(CreateActorNameCheck::Clean(c.name)), c.key) << c.name;
  }
  EXPECT_EQ(CreateActorNameCheck::Clean(" x\xF0\x9F\x8C\x80y "), "xy");
  // Malformed UTF-8 goes like U+FFFD: an emoji written as a surrogate pair,
  // an overlong A. None of it reaches the server.
  EXPECT_EQ(CreateActorNameCheck::Clean("x\xED\xA0\xBD\xED\xB8\x80y"), "xy");
  EXPECT_EQ(CreateActorNameCheck::Clean("x\xC1\x81y"), "xy");
}

// The lobby's assets: the creation cut scene when `hasCreateCutScene`.
struct CreationAssets : RecordingAssets {
  bool hasCreateCutScene = false;
  engine::Ref<engine::SceneObject> made;
  engine::SceneObject* Instantiate(std::string_view assetPath) override {
    RecordingAssets::Instantiate(assetPath);
    if (!hasCreateCutScene || assetPath != UICreateActorPanel::kCreateCutScenePath) return nullptr;
    engine::SceneObject* object = engine::SceneObject::Create("create_actor(Clone)");
    made = object;
    return object;
  }
};

class CreatePanelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    lobby_ = engine::SceneObject::Create("lobby")->AddComponent<TestLobbyMain>();
    MirelHelper::lobbyMain = lobby_;
    FaceSlot<ConnectorFace>::Provide(&port_);
    tables_
        .Add("GameActorData", R"([{"key": 1, "klass": "humanM"}, {"key": 2, "klass": "humanW"}])")
        .Add("GameFaceType", R"([{"key": 10, "Type": "face", "klass": "humanM", "itemkey": 0},
                                 {"key": 20, "Type": "hair", "klass": "humanM", "itemkey": 0, "createRndOn": 1},
                                 {"key": 21, "Type": "hair", "klass": "humanM", "itemkey": 0},
                                 {"key": 30, "Type": "face", "klass": "humanW", "itemkey": 0},
                                 {"key": 40, "Type": "hair", "klass": "humanW", "itemkey": 0, "createRndOn": 1}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::Create("createActorPanel");
    popup_ = engine::SceneObject::Create("popup", root->transform())->AddComponent<UICharacterCreatePopup>();
    popup_->sceneObject()->SetActive(false);
    root->SetActive(false);
    panel_ = root->AddComponent<UICreateActorPanel>();
    panel_->_uiCharacterCreatePopup = popup_;
    AddContent(root);
    root->SetActive(true);
    panel_->SetRandomSeed(7);
  }
  void TearDown() override {
    EngineTest::TearDown();
    FaceSlot<ConnectorFace>::Provide(nullptr);
    MirelHelper::ResetForTests();
  }
  // Editor content set before the panel wakes.
  virtual void AddContent(engine::SceneObject* root) { (void)root; }
  void ConfirmName(const std::string& name) {
    popup_->Show();
    popup_->text = name;
    popup_->OnClickPositiveBtn();
    ASSERT_FALSE(popups_.boxes.empty());
    popups_.boxes.back().onConfirm();
    frames.Step();
  }

  tablebuilder::FixtureTables tables_;
  RecordingUIFramework popups_;
  ScopedFace<UIFrameworkFace> popupsFace_{&popups_};
  RecordingPlatform sound_;
  ScopedFace<PlatformFace> sound_Face{&sound_};
  RecordingActors actors_;
  ScopedFace<ActorsFace> actorsFace_{&actors_};
  // No day control in the creation scene.
  RecordingWorld world_;
  ScopedFace<WorldFace> worldFace_{&world_};
  // The lobby camera (the flow tests provide their own player).
  RecordingInputCamera camera_;
  ScopedFace<InputCameraFace> cameraFace_{&camera_};
  TestLobbyMain* lobby_ = nullptr;
  RecordingConnector port_;
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  RecordingChat chat_;
  ScopedFace<ChatFace> chatFace_{&chat_};
  std::vector<std::string>& tops_ = hud_.topTexts;
  UICharacterCreatePopup* popup_ = nullptr;
  UICreateActorPanel* panel_ = nullptr;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
  CreationAssets assets_;
  ScopedFace<AssetsFace> assetsFace_{&assets_};
};

TEST_F(CreatePanelTest, RaceMapListsRowsAndExcludedHairs) {
  const FaceHairDataKey& male = panel_->FaceHair(0);
  EXPECT_EQ(male.faceDataKeys, std::vector<int>({10}));
  EXPECT_EQ(male.hairDataKeys, std::vector<int>({20, 21}));
  EXPECT_EQ(male.excludeHairDataIndex, std::vector<int>({0}));
}

TEST_F(CreatePanelTest, ShowSpawnsBothPreviewsAndPicksAllowedLooks) {
  panel_->Show(1);
  EXPECT_EQ(panel_->SlotIndex(), 1);
  EXPECT_EQ(panel_->SelectedRace(), 0);
  EXPECT_EQ(actors_.dummies.size(), 2u);
  for (int i = 0; i < 20; ++i) {
    panel_->OnClickRandom();
    EXPECT_EQ(panel_->Slot(0)._hairDataKey, 21);
    EXPECT_LT(panel_->Slot(0)._hairColorIndex, 5);
    EXPECT_LT(panel_->Slot(0)._skinColorIndex, 6);
    EXPECT_LT(panel_->Slot(0)._eyeColorIndex, 5);
  }
  // Every hair of the female race is excluded: the pick still ends.
  panel_->OnRaceToggle(1, true);
  EXPECT_EQ(panel_->SelectedRace(), 1);
  EXPECT_EQ(panel_->Slot(1)._hairDataKey, 40);
}

TEST_F(CreatePanelTest, ConfirmedNameSendsTheCreateRequestForTheSlot) {
  panel_->Show(1);
  ConfirmName("  Hero ");
  const auto sent = port_.SentOf<KVNF::cs_login_create_pc_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->createinfo().pc_name(), "Hero");
  EXPECT_EQ(sent[0]->createinfo().actor_key(), 1);
  EXPECT_TRUE(popups_.Has("StartIndicator(false,true,true,30)"));
}

TEST_F(CreatePanelTest, FailingNameShowsItsMessageAndSendsNothing) {
  panel_->Show(0);
  ConfirmName("a");
  EXPECT_TRUE(port_.SentOf<KVNF::cs_login_create_pc_req>().empty());
  ASSERT_EQ(tops_.size(), 1u);
  EXPECT_NE(tops_[0].find("charCreate_UI_nickLetterNum"), std::string::npos);
  EXPECT_TRUE(sound_.Played("event:/es2d/ui/cant_click"));
}

TEST_F(CreatePanelTest, EnterActsOnlyWhileThePopupIsShown) {
  panel_->Show(0);
  ConfirmName("Hero");
  ASSERT_EQ(port_.SentOf<KVNF::cs_login_create_pc_req>().size(), 1u);
  const std::size_t boxes = popups_.boxes.size();
  popup_->text = "Hero";  // left in the field after the popup closed
  panel_->OnEnterAction();
  EXPECT_EQ(popups_.boxes.size(), boxes);
  popup_->Show();
  popup_->text = "Hero";
  panel_->OnEnterAction();
  EXPECT_EQ(popups_.boxes.size(), boxes + 1);
}

TEST_F(CreatePanelTest, EveryAnswerStopsTheIndicator) {
  panel_->Show(1);
  struct Case {
    int result;
    std::string top;
  };
  for (const Case& c : {Case{131078, "charCreate_UI_nickCheck"}, Case{131092, "charCreate_UI_create_usermax"},
                        Case{131093, "charCreate_UI_create_usermax"}, Case{5, "errorCode:5"}}) {
    tops_.clear();
    KVNF::sc_login_create_pc_res res;
    res.set_result(c.result);
    panel_->On_sc_login_create_pc_res(AGENTTYPE::FIELD, 0, res);
    EXPECT_TRUE(popups_.Has("StopIndicator()")) << c.result;
    ASSERT_EQ(tops_.size(), 1u);
    EXPECT_NE(tops_[0].find(c.top), std::string::npos) << c.result;
  }
  MirelHelper::characterIdText = "acc";
  KVNF::sc_login_create_pc_res ok;
  ok.set_result(0);
  panel_->On_sc_login_create_pc_res(AGENTTYPE::FIELD, 0, ok);
  const auto select = port_.SentOf<KVNF::cs_login_select_pc_req>();
  ASSERT_EQ(select.size(), 1u);
  EXPECT_TRUE(popups_.Has("StartIndicator(true,true,true,30)"));
}

TEST_F(CreatePanelTest, HidingClearsTheSlotsAndDisablingResetsTheLobbyCamera) {
  panel_->Show(0);
  panel_->Hide();
  EXPECT_TRUE(actors_.dummies.empty());
  EXPECT_EQ(panel_->SelectedRace(), -1);
  EXPECT_EQ(lobby_->cameraResets, 1);
  panel_->Show(0);
  EXPECT_EQ(actors_.dummies.size(), 2u);
}

TEST(CreatePanelWeaponTest, WeaponTogglesNameTheirTypesAndSkillPoints) {
  struct Case {
    int race, index;
    WeaponItemType type;
    std::string point;
  };
  for (const Case& c : {Case{0, 0, WeaponItemType::Sword, "humanm_sword_skill"},
                        Case{0, 1, WeaponItemType::Bow, "humanm_bow_skill"},
                        Case{1, 2, WeaponItemType::Wand, "humanw_wand_skill"},
                        Case{1, 3, WeaponItemType::Cball, "humanw_cball_skill"},
                        Case{1, 4, WeaponItemType::Fist, "humanw_sword_skill"}}) {
    EXPECT_EQ(UICreateActorPanel::WeaponOfToggle(c.index), c.type) << c.index;
    EXPECT_EQ(UICreateActorPanel::WeaponSkillPoint(c.race, c.index), c.point);
  }
}

// The panel with its editor content: the select scene's cameras, the toggle
// groups, race items, side panels, buttons and the cut-scene.
class CreatePanelFlowTest : public CreatePanelTest {
 protected:
  void SetUp() override {
    MirelHelper::ResetForTests();
    FaceSlot<InputCameraFace>::Provide(&input_);
    FaceSlot<WorldFace>::Provide(&day_);
    day_.dayControl = true;
    player_.timePoints = {"humanm_appear", "humanw_appear", "humanm_to_w", "humanw_to_m", "humanm_idle",
                          "humanw_idle", "humanm_sword_skill", "humanm_bow_skill", "humanw_bow_skill"};
    CreatePanelTest::SetUp();
    MirelHelper::CharacterLayer = 8;
  }
  void TearDown() override {
    CreatePanelTest::TearDown();
    FaceSlot<InputCameraFace>::Provide(nullptr);
    FaceSlot<WorldFace>::Provide(nullptr);
    MirelDimensionManager::ClearVariablesSingleton();
  }
  engine::SceneObject* Child(engine::SceneObject* parent, const char* name) {
    return engine::SceneObject::Create(name, parent->transform());
  }
  engine::ToggleGroup* Group(engine::SceneObject* root, const char* name, int toggles,
                             std::vector<engine::Toggle*>& out) {
    engine::SceneObject* o = Child(root, name);
    auto* group = o->AddComponent<engine::ToggleGroup>();
    group->SetAllowSwitchOff(true);
    for (int i = 0; i < toggles; ++i) {
      engine::SceneObject* t = Child(o, "toggle");
      auto* toggle = t->AddComponent<engine::Toggle>();
      toggle->SetGroup(group);
      Child(Child(t, "acSelectFrame"), "mark");
      out.push_back(toggle);
    }
    return group;
  }
  engine::Transform* At(engine::SceneObject* root, const char* name, float x) {
    engine::Transform* t = Child(root, name)->transform();
    t->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
    return t;
  }
  void AddContent(engine::SceneObject* root) override {
    scene_ = MirelSelectCharacterScene::BuildSceneObjects();
    panel_->_selectWeaponPreset = Group(root, "weapons", 4, weapons_);
    panel_->_selectPreset = Group(root, "presets", 2, presets_);
    panel_->_selectCustum = Group(root, "tabs", 2, tabs_);
    std::vector<engine::Toggle*> unused;
    panel_->_selectRace = Group(root, "races", 0, unused);
    for (int race = 0; race < 2; ++race) {
      engine::SceneObject* o = Child(panel_->_selectRace->sceneObject(), "race");
      auto* item = o->AddComponent<UIRaceItem>();
      item->toggle = o->AddComponent<engine::Toggle>();
      item->toggle->SetGroup(panel_->_selectRace);
      panel_->uiRaceItems[race] = item;
    }
    skip_ = Child(root, "skip")->AddComponent<engine::Button>();
    revert_ = Child(root, "revert")->AddComponent<engine::Button>();
    panel_->_skillCutSceneSkipBtn = skip_;
    panel_->_cameraRevertBtn = revert_;
    desc_ = Child(root, "desc")->AddComponent<engine::Text>();
    panel_->_selectWeaponDescText = desc_;
    panel_->_customPanelLeft = left_ = At(root, "left", 0.0f);
    panel_->_customPanelLeftStartPos = At(root, "leftStart", -100.0f);
    panel_->_customPanelLeftEndPos = At(root, "leftEnd", 10.0f);
    panel_->_customPanelRight = At(root, "right", 0.0f);
    panel_->customPanelRightStartPos = At(root, "rightStart", 100.0f);
    panel_->customPanelRightEndPos = At(root, "rightEnd", 90.0f);
    cutScene_ = engine::SceneObject::Create("createCutScene");
    cutScene_->SetActive(false);
    panel_->_createCutSceneObj = cutScene_;
    controller_ = engine::SceneObject::Create("modelView")->AddComponent<UIModelController_New>();
    panel_->_uiModelController = controller_;
  }
  // Opens the panel and lets both previews load and the cut-scene start.
  void Open(int slot) {
    panel_->Show(slot);
    for (auto& [id, actor] : actors_.dummies) {
      (void)actor;
      actors_.FinishLoading(id);
    }
    frames.Step();
  }
  std::vector<std::string> Jumps() const {
    std::vector<std::string> out;
    for (const auto& c : player_.calls) {
      if (c.rfind("GotoTimePoint(", 0) == 0) out.push_back(c.substr(14, c.size() - 15));
    }
    return out;
  }
  bool VirtualCameraView1() const { return scene_->VirtualCamera1()->activeSelf() && !scene_->VirtualCamera0()->activeSelf(); }

  RecordingInputCamera input_;
  // One player of input and cut scenes.
  RecordingInputCamera& player_ = input_;
  RecordingWorld day_;
  MirelSelectCharacterScene* scene_ = nullptr;
  std::vector<engine::Toggle*> weapons_, presets_, tabs_;
  engine::Button *skip_ = nullptr, *revert_ = nullptr;
  engine::TextBase* desc_ = nullptr;
  engine::Transform* left_ = nullptr;
  engine::SceneObject* cutScene_ = nullptr;
  UIModelController_New* controller_ = nullptr;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(CreatePanelFlowTest, ShowStartsTheCutSceneOnceBothPreviewsLoadAndAppliesTheCreationDay) {
  panel_->Show(2);
  EXPECT_FALSE(scene_->BaseCamera()->RendersLayer(8));
  EXPECT_TRUE(popups_.Has("StartIndicator(true,true,true,30)"));
  EXPECT_FALSE(VirtualCameraView1());
  EXPECT_FLOAT_EQ(scene_->ModelCamera()->defaultBlendTime, 0.0f);
  EXPECT_TRUE(panel_->uiRaceItems[0]->toggle->isOn());
  EXPECT_TRUE(tabs_[0]->isOn());
  EXPECT_TRUE(tabs_[0]->transform()->Find("acSelectFrame/mark")->sceneObject()->activeSelf());
  EXPECT_FALSE(revert_->sceneObject()->activeSelf());
  frames.Step();
  EXPECT_TRUE(day_.Count("ApplyImmediate(0,50,") == 1);
  EXPECT_TRUE(day_.Has("ResumeDayConrol()"));
  ASSERT_FALSE(day_.appliedDays.empty());
  EXPECT_EQ(day_.appliedDays.back().up, "Skybox/00/skybox_fine_day_top.tif");
  EXPECT_FALSE(player_.Has("PlayCreateActor(CREATE_ACTOR,2)"));
  for (auto& [id, actor] : actors_.dummies) {
    (void)actor;
    actors_.FinishLoading(id);
  }
  frames.Step();
  EXPECT_TRUE(player_.Has("PlayCreateActor(CREATE_ACTOR,2)"));
  EXPECT_TRUE(cutScene_->activeSelf());
  EXPECT_TRUE(scene_->BaseCamera()->RendersLayer(8));
  EXPECT_EQ(Jumps(), std::vector<std::string>({"humanm_appear"}));
  EXPECT_TRUE(popups_.Has("StopIndicator()"));
  // Race changes play the cut-scene's switching points.
  panel_->uiRaceItems[1]->toggle->SetIsOn(true);
  EXPECT_EQ(panel_->SelectedRace(), 1);
  EXPECT_EQ(Jumps().back(), "humanm_to_w");
  panel_->Hide();
  EXPECT_FALSE(cutScene_->activeSelf());
}

TEST_F(CreatePanelFlowTest, WithoutASceneCutSceneThePanelLoadsTheLobbysOneAndReleasesItWithItself) {
  panel_->_createCutSceneObj = nullptr;
  assets_.hasCreateCutScene = true;
  Open(0);
  ASSERT_TRUE(assets_.made);
  EXPECT_TRUE(assets_.Has(std::string("Instantiate(") + std::string(UICreateActorPanel::kCreateCutScenePath) + ")"));
  EXPECT_TRUE(player_.Has("PlayCreateActor(CREATE_ACTOR,2)"));
  EXPECT_EQ(player_.playing, "create_actor(Clone)");
  EXPECT_TRUE(assets_.made->activeSelf());
  panel_->Hide();
  Open(0);  // the next opening keeps the same one
  EXPECT_EQ(assets_.Count("Instantiate("), 1);
  engine::Object::Destroy(panel_->sceneObject());
  panel_ = nullptr;
  frames.Step(2);
  EXPECT_FALSE(assets_.made);
}

TEST_F(CreatePanelFlowTest, WeaponPresetPlaysItsSkillPointWithTheTitleBarHiddenUntilItEnds) {
  Open(0);
  frames.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(left_->position().x, 10.0f);  // slid in
  weapons_[1]->SetIsOn(true);
  EXPECT_EQ(panel_->Slot(0)._weaponItemType, WeaponItemType::Bow);
  EXPECT_EQ(panel_->Slot(1)._weaponItemType, WeaponItemType::Bow);
  EXPECT_NE(desc_->text().find("charCreate_UI_bow"), std::string::npos);
  EXPECT_TRUE(skip_->sceneObject()->activeSelf());
  EXPECT_EQ(lobby_->topbarHidden, 1);
  EXPECT_EQ(player_.armedPoint, "humanm_bow_skill");
  EXPECT_FALSE(controller_->IsActive());
  EXPECT_FALSE(panel_->_selectWeaponPreset->allowSwitchOff());
  frames.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(left_->position().x, -100.0f);  // slid out
  // The same preset again does nothing.
  const std::size_t jumps = Jumps().size();
  panel_->OnWeaponPresetToggle(1, true);
  EXPECT_EQ(Jumps().size(), jumps);
  // Skipping ends the point: skip button gone, title bar and panels back.
  skip_->onClick.Invoke();
  EXPECT_FALSE(skip_->sceneObject()->activeSelf());
  EXPECT_EQ(lobby_->topbarShown, 1);
  EXPECT_EQ(Jumps().back(), "humanm_idle");
  EXPECT_TRUE(controller_->IsActive());
  frames.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(left_->position().x, 10.0f);
}

TEST_F(CreatePanelFlowTest, WeaponPresetWithoutItsPointFinishesAtOnce) {
  Open(0);
  weapons_[3]->SetIsOn(true);  // "humanm_cball_skill" is not in the cut-scene
  EXPECT_EQ(panel_->Slot(0)._weaponItemType, WeaponItemType::Cball);
  EXPECT_EQ(lobby_->topbarHidden, 1);
  EXPECT_EQ(lobby_->topbarShown, 1);
  EXPECT_FALSE(skip_->sceneObject()->activeSelf());
  EXPECT_TRUE(controller_->IsActive());
  // Hiding switches all weapon toggles off and lets the group be empty again.
  panel_->Hide();
  for (engine::Toggle* t : weapons_) EXPECT_FALSE(t->isOn());
  EXPECT_EQ(panel_->PrevWeaponPresetIndex(), -1);
}

TEST_F(CreatePanelFlowTest, LooksHandlersStoreTheChoiceMoveTheCameraAndApplyColours) {
  Open(0);
  CreateCustumActorSlot& slot = panel_->Slot(0);
  const std::int64_t id = slot._dummyActor;
  const int reEquips = actors_.Count("ReEquip(" + std::to_string(id) + ",0)");
  panel_->OnFaceChanged(slot._faceIndex, 10);  // same position: no reload
  EXPECT_EQ(actors_.Count("ReEquip(" + std::to_string(id) + ",0)"), reEquips);
  EXPECT_TRUE(VirtualCameraView1());
  EXPECT_FLOAT_EQ(scene_->ModelCamera()->defaultBlendTime, 0.5f);
  panel_->OnHairChanged(slot._hairIndex + 1, 21);
  EXPECT_EQ(slot._hairDataKey, 21);
  EXPECT_GT(actors_.Count("ReEquip(" + std::to_string(id) + ",0)"), reEquips);
  // The revert button brings the whole-body view back; a skin colour leaves it.
  revert_->onClick.Invoke();
  EXPECT_FALSE(VirtualCameraView1());
  const engine::Color red(1, 0, 0, 1);
  panel_->OnSkinColorChanged(2, red);
  EXPECT_FALSE(VirtualCameraView1());
  EXPECT_EQ(slot._skinColorIndex, 2);
  EXPECT_EQ(actors_.FindDummy(id)->skin, red);
  panel_->OnEyeColorChanged(1, red);
  EXPECT_TRUE(VirtualCameraView1());
  EXPECT_EQ(actors_.FindDummy(id)->eye, red);
  revert_->onClick.Invoke();
  panel_->OnHairColorChanged(3, red);
  EXPECT_TRUE(VirtualCameraView1());
  EXPECT_EQ(slot._hairColorIndex, 3);
  EXPECT_TRUE(actors_.Has("ApplyHairColor(" + std::to_string(id) + ")"));
  // Without a selected race the handlers do nothing.
  panel_->Hide();
  panel_->OnFaceChanged(4, 99);
  EXPECT_EQ(panel_->Slot(0)._faceDataKey, 0);
}

TEST_F(CreatePanelFlowTest, OutfitPresetsNeedAKnownDimensionAndSetBothSlots) {
  Open(0);
  presets_[1]->SetIsOn(true);
  EXPECT_TRUE(sound_.Played("event:/es2d/ui/select_tab"));
  EXPECT_EQ(panel_->Slot(0)._presetIndex, 0);
  EXPECT_EQ(panel_->Slot(1)._presetIndex, 0);
  DimensionData dimension;
  dimension.key = 3;
  MirelDimensionManager::Instance()->lstDimensionData.push_back(dimension);
  presets_[0]->SetIsOn(true);
  presets_[1]->SetIsOn(true);
  EXPECT_EQ(panel_->Slot(0)._presetIndex, 1);
  EXPECT_EQ(panel_->Slot(1)._presetIndex, 1);
}

TEST_F(CreatePanelFlowTest, EnterAndCancelActionsReachThePopupOnlyWhileThePanelIsUp) {
  Open(0);
  popup_->Show();
  ASSERT_TRUE(input_.FireAction("Lobby", "Cancel"));
  EXPECT_FALSE(popup_->IsVisible());
  popup_->Show();
  MirelHelper::lobbyMain = nullptr;
  input_.FireAction("Lobby", "Cancel");
  EXPECT_TRUE(popup_->IsVisible());
  MirelHelper::lobbyMain = lobby_;
  popup_->text = "Hero";
  input_.FireAction("Lobby", "Enter");
  EXPECT_FALSE(popup_->IsVisible());
  ASSERT_EQ(popups_.boxes.size(), 1u);  // the nickname confirmation
  popup_->Show();
  panel_->sceneObject()->SetActive(false);
  input_.FireAction("Lobby", "Cancel");
  EXPECT_TRUE(popup_->sceneObject()->activeSelf());  // the panel is down: the popup keeps its state
  engine::Object::Destroy(panel_->sceneObject());
  frames.Step();
  EXPECT_FALSE(input_.FireAction("Lobby", "Enter"));
}

TEST_F(CreatePanelFlowTest, AppearanceTabsSwitchTheirFrameAndPlayTheTabSound) {
  Open(0);
  sound_.played.clear();
  tabs_[1]->SetIsOn(true);
  EXPECT_TRUE(sound_.Played("event:/es2d/ui/select_tab"));
  EXPECT_TRUE(tabs_[1]->transform()->Find("acSelectFrame/mark")->sceneObject()->activeSelf());
  EXPECT_FALSE(tabs_[0]->transform()->Find("acSelectFrame/mark")->sceneObject()->activeSelf());
}

}  // namespace
