/*
 * Drives the canvas manager against small scenes built in memory and checks which canvases it
 * picks up, shows and hides. The fixture registers two panel templates and installs recording
 * services; a test then loads a scene, calls AssignUICanvas and reads the manager's static canvas
 * references. Those references outlive a test, so the fixture clears them before and after each
 * one. The last test leaves the manager aside and covers the controller that draws a canvas while
 * checkers use it.
 */
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/framework/UICanvasChecker.h"
#include "ui/framework/UICanvasRoot.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingMiniGames.h"
#include "ui/framework/testing/UITestBed.h"

// Panel types of the fixed sibling table are named by their full type name,
// so the test panels live in the global namespace under names of the table.
class UIDebugString : public KVUI::UITemplateBehaviour<UIDebugString> {
 public:
  // The address is the one SetUp registers the template under, there with ".template" appended;
  // the two strings have to stay in step or the panel can't be created.
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/UIDebugString");
  }
};
// Expected under the HUD canvas, while UIDebugString is expected under Contents, so the pair
// covers two different groups.
class UIChattingPortraitPanel : public KVUI::UITemplateBehaviour<UIChattingPortraitPanel> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/UIChattingPortraitPanel");
  }
};

namespace ui_manager_test {

using engine::SceneObject;

// These become the object names of the canvases in the play scene, and the tests look for the same
// names after assignment, so a renamed entry breaks the lookups.
const char* const kDepths[] = {"HUD",      "Housing",  "CasinoHUD", "Toast",   "Contents",
                               "PortraitContents", "CashShop", "System",    "Tutorial"};

class Canvases : public ui_test::UITestBed {
 protected:
  // The base set-up runs first, then both templates are added and packed together. Clearing the
  // statics last gives the test a manager with no canvases until it assigns some.
  void SetUp() override {
    UITestBed::SetUp();
    AddComponentTemplate<UIDebugString>("GUI/Templates/Test/UIDebugString.template", "UIDebugString");
    AddComponentTemplate<UIChattingPortraitPanel>("GUI/Templates/Test/UIChattingPortraitPanel.template",
                                                  "UIChattingPortraitPanel");
    Pack();
    UIManager::ClearVariables();
  }
  // Runs in the reverse sense of SetUp: loaded panels are released before the canvas references
  // are dropped, and the base bed is torn down last.
  void TearDown() override {
    KVUI::UITemplateBehaviourManager::ReleaseAll();
    UIManager::ClearVariables();
    UITestBed::TearDown();
  }

  // Each recorder is declared just before the ScopedFace that points at it. Members are destroyed
  // in reverse order, so the face goes away while its recorder still exists.
  RecordingTutorials tutorials_;
  ScopedFace<TutorialsFace> tutorialsFace_{&tutorials_};
  RecordingPrivateLand privateLand_;
  ScopedFace<PrivateLandFace> privateLandFace_{&privateLand_};
  RecordingMiniGames miniGames_;
  ScopedFace<MiniGamesFace> miniGamesFace_{&miniGames_};
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  RecordingCombat combat_;
  ScopedFace<CombatFace> combatFace_{&combat_};

  // The play scene's canvas root with one canvas per depth, as in the client.
  void LoadPlayScene(bool withContents = true) {
    // The flag is captured by value because the builder is stored and runs later, inside
    // LoadScene.
    engine::SceneManager::RegisterBuilder("MirelPlayScene", [withContents](engine::Scene&) {
      SceneObject* root = SceneObject::CreateWith<engine::RectTransform>("UICanvasRoot");
      for (const char* depth : kDepths) {
        // Leaves out just the Contents canvas when asked, so the remaining depths are built as
        // usual.
        if (!withContents && std::string(depth) == "Contents") continue;
        SceneObject* child = SceneObject::CreateWith<engine::RectTransform>(depth, root->transform());
        child->AddComponent<engine::Canvas>();
        child->AddComponent<engine::GraphicRaycaster>();
      }
      // Added last, when the child canvases already exist under the root.
      root->AddComponent<UICanvasRoot>();
    });
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on and
    // records its own failures.
    ASSERT_NE(engine::SceneManager::LoadScene("MirelPlayScene", engine::LoadSceneMode::Additive), nullptr);
  }
};

// Loads the full scene and compares object names rather than mere presence, so a canvas bound to
// the wrong reference is caught too.
TEST_F(Canvases, PlayModeTakesTheCanvasesByDepthName) {
  LoadPlayScene();
  UIManager* manager = UIManager::Instance();
  manager->AssignUICanvas(UIManager::kGameModePlay);
  ASSERT_TRUE(UIManager::_HUDCanvas);
  EXPECT_EQ(UIManager::_HUDCanvasObject->name(), "HUD");
  EXPECT_EQ(UIManager::_ContentsCanvasObject->name(), "Contents");
  EXPECT_EQ(UIManager::_CashShopCanvasObject->name(), "CashShop");
  // Toast, cash shop and casino start hidden; tutorial and housing follow
  // their subsystems (none here).
  EXPECT_FALSE(UIManager::_ToastCanvas->enabled());
  EXPECT_FALSE(UIManager::_CashShopCanvas->enabled());
  EXPECT_FALSE(UIManager::_CasinoHUDCanvas->enabled());
  EXPECT_FALSE(UIManager::_TutorialCanvas->enabled());
  EXPECT_FALSE(UIManager::_HousingCanvas->enabled());
  EXPECT_TRUE(UIManager::_HUDCanvas->enabled());
  EXPECT_TRUE(UIManager::_ContentsCanvas->enabled());
  EXPECT_FALSE(UIManager::_ToastCanvasRaycaster->enabled());
}

TEST_F(Canvases, TheTutorialCanvasShowsWhileATutorialPlays) {
  // Raised before AssignUICanvas, because the test makes no later call that could refresh the
  // canvas. With the recorder's flag left alone, the previous test expects this canvas hidden.
  tutorials_.isPlayingNormal = true;
  LoadPlayScene();
  UIManager::Instance()->AssignUICanvas(UIManager::kGameModePlay);
  EXPECT_TRUE(UIManager::_TutorialCanvas->enabled());
}

TEST_F(Canvases, PanelsGoUnderTheirGroupsCanvas) {
  LoadPlayScene();
  UIManager* manager = UIManager::Instance();
  manager->AssignUICanvas(UIManager::kGameModePlay);
  engine::Transform* parent = nullptr;
  EXPECT_TRUE(manager->GetAttacheParent("UIDebugString", parent));
  EXPECT_EQ(parent, UIManager::_ContentsCanvasObject->transform());
  EXPECT_TRUE(manager->GetAttacheParent("UIChattingPortraitPanel", parent));
  EXPECT_EQ(parent, UIManager::_HUDCanvasObject->transform());
  // The variable still holds the HUD transform from the call before, so the null check below
  // proves that an unknown type overwrites the parent instead of leaving the old one.
  EXPECT_TRUE(manager->GetAttacheParent("SomethingElse", parent));
  EXPECT_EQ(parent, nullptr);
  // Repeats the check through the real creation path: the panel has to end up under the parent
  // that GetAttacheParent reported.
  UIDebugString* panel = UIDebugString::CreateOrGetDefault();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform()->parent(), UIManager::_ContentsCanvasObject->transform());
  UIChattingPortraitPanel* hud = UIChattingPortraitPanel::CreateOrGetDefault();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->transform()->parent(), UIManager::_HUDCanvasObject->transform());
}

// The Contents group is known but its canvas is absent, which must give false, unlike an unknown
// type, which gives true with a null parent.
TEST_F(Canvases, AContentsPanelWithoutItsCanvasIsNotMade) {
  UIManager* manager = UIManager::Instance();  // no play scene: no canvases
  engine::Transform* parent = nullptr;
  EXPECT_FALSE(manager->GetAttacheParent("UIDebugString", parent));
  EXPECT_EQ(UIDebugString::CreateOrGetDefault(), nullptr);
  // A refused panel must not stay behind in the registry either.
  EXPECT_EQ(KVUI::UITemplateBehaviourManager::LoadedCount(), 0);
}

TEST_F(Canvases, SetViewCanvasSwitchesTheNamedGroups) {
  LoadPlayScene();
  UIManager* manager = UIManager::Instance();
  manager->AssignUICanvas(UIManager::kGameModePlay);
  // The selected-actor panel follows the HUD only when it shows, so without this flag the recorded
  // call below would not be expected.
  hud_.selectActorInfoShow = true;
  // Two flags joined with | go through one call, and both groups must switch.
  manager->SetViewCanvas(UICanvasType::HUD | UICanvasType::Contents, false, MirelActiveStatus::None);
  EXPECT_FALSE(UIManager::_HUDCanvas->enabled());
  EXPECT_FALSE(UIManager::_HUDCanvasRaycaster->enabled());
  EXPECT_FALSE(UIManager::_ContentsCanvas->enabled());
  EXPECT_FALSE(manager->IsViewCanvas(UICanvasType::HUD));
  EXPECT_FALSE(manager->IsViewCanvas(UICanvasType::Contents));
  // The selected-actor panel, the skill HUD's raycasters and the core's
  // HUD-state event follow the HUD canvas.
  EXPECT_EQ(hud_.calls, (std::vector<std::string>{"SetSelectActorInfoEnableCanvas(false)"}));
  // Compares the complete call list, so a second notification would fail as well. It has to stand
  // before the HUD is shown again, which may record more calls.
  EXPECT_EQ(combat_.calls, (std::vector<std::string>{"SetSkillHudEnableGraphicRaycaster(false)"}));
  EXPECT_TRUE(core_.Has("RaiseChangeHUDCanvasState(false)"));
  // Naming the HUD alone must leave Contents hidden, as the next two checks show.
  manager->SetViewCanvas(UICanvasType::HUD, true, MirelActiveStatus::None);
  EXPECT_TRUE(manager->IsViewCanvas(UICanvasType::HUD));
  EXPECT_FALSE(manager->IsViewCanvas(UICanvasType::Contents));
  // Toast is hidden after assignment, so reading true here proves a change and not a starting
  // value.
  manager->SetViewCanvas(UICanvasType::Toast, true, MirelActiveStatus::None);
  EXPECT_TRUE(manager->IsViewCanvas(UICanvasType::Toast));
}

// Main mode is tested with a different scene layout: a single canvas called UISystemCanvas under
// the scene's root, with no UICanvasRoot component.
TEST_F(Canvases, MainModeTakesTheSystemCanvasOfTheMainScene) {
  engine::SceneManager::RegisterBuilder("MirelMainScene", [](engine::Scene&) {
    SceneObject* root = SceneObject::CreateWith<engine::RectTransform>("MirelMainScene");
    SceneObject* system = SceneObject::CreateWith<engine::RectTransform>("UISystemCanvas", root->transform());
    system->AddComponent<engine::Canvas>();
    system->AddComponent<engine::GraphicRaycaster>();
  });
  ASSERT_NE(engine::SceneManager::LoadScene("MirelMainScene", engine::LoadSceneMode::Additive), nullptr);
  UIManager::Instance()->AssignUICanvas(UIManager::kGameModeMain);
  ASSERT_TRUE(UIManager::_SystemCanvasObject);
  EXPECT_EQ(UIManager::_SystemCanvasObject->name(), "UISystemCanvas");
  EXPECT_TRUE(UIManager::_SystemCanvasRaycaster);
}

// A canvas controller draws its canvas exactly while a checker uses it.
class Checker : public UICanvasChecker {};

// Traces the number of users through 0, 1, 2, 1, 0. The canvas is off at both ends and must stay
// on at the second 1, when a has let go but b has not.
TEST_F(Canvases, ACanvasIsDrawnWhileAtLeastOneCheckerUsesIt) {
  SceneObject* canvasObject = SceneObject::CreateWith<engine::RectTransform>("Panel");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  auto* control = canvasObject->AddComponent<UICanvasControl>();
  // Set before the checkers are created, so the controller already has its canvas when they
  // appear.
  control->_Canvas = canvas;
  auto* a = SceneObject::CreateWith<engine::RectTransform>("A", canvasObject->transform())->AddComponent<Checker>();
  auto* b = SceneObject::CreateWith<engine::RectTransform>("B", canvasObject->transform())->AddComponent<Checker>();
  // Nothing here registers the checkers by hand; being created beneath the controller's object is
  // enough to be counted. Being counted does not yet draw the canvas.
  EXPECT_EQ(control->CheckerCount(), 2);
  EXPECT_FALSE(canvas->enabled());
  a->UseCanvas();
  b->UseCanvas();
  EXPECT_TRUE(canvas->enabled());
  a->UnuseCanvas();
  EXPECT_TRUE(canvas->enabled());
  b->UnuseCanvas();
  EXPECT_FALSE(canvas->enabled());
}

}  // namespace ui_manager_test
