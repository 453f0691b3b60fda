/*
 * Builds the world the NPC menu tests run in and takes it down again. The constructor creates the
 * doubles, the row tables and the real managers in one private struct and exposes them as
 * references. SetUp then packs the UI templates, creates the top bar, spawns the player and
 * connects the dialog manager to the menu and the NPC manager through hooks. A test usually calls
 * Login next, and TearDown clears the static UI state that would outlive the fixture.
 */
#include "features/quests/npc/testing/NpcMenuTestBed.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "features/quests/dialog/MirelDialogAutoNext.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "features/quests/dialog/UIQuestPreviewRewardPanel.h"
#include "features/quests/dialog/UIScenarioGameDialog.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/npc/MirelNPCInteractionMenu.h"
#include "features/quests/npc/NPCInteractionManager.h"
#include "features/quests/npc/UINPCInteractionMenu.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace quests_test {

// Declaration order is construction order: the faces and rows exist before the managers, and the
// quest manager before the four objects that take it by reference. Destruction runs the other way
// round.
struct NpcMenuTestBed::Doubles {
  explicit Doubles(const QuestRowTables::Sources& sources) : rows(sources) {}

  QuestsTestFaces faces;
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  QuestRowTables rows;
  QuestManager manager;
  QuestAutoQuest autoQuest{manager};
  MirelDialogManager dialog{manager, autoQuest};
  MirelNPCInteractionMenu menu{manager};
  NPCInteractionManager npcs{manager};
};

// The references are bound in the order the header declares them, so doubles_ has to stay declared
// ahead of them, and `faces` ahead of those that are read through it.
NpcMenuTestBed::NpcMenuTestBed(const QuestRowTables::Sources& rows)
    : doubles_(std::make_unique<Doubles>(rows)),
      faces(doubles_->faces),
      tutorials(faces.tutorials),
      items(faces.items),
      servants(doubles_->servants),
      pvp(faces.pvp),
      privateLand(doubles_->privateLand),
      manager(doubles_->manager),
      autoQuest(doubles_->autoQuest),
      dialog(doubles_->dialog),
      menu(doubles_->menu),
      npcs(doubles_->npcs) {}

// Defined here because the unique_ptr needs the complete Doubles type to delete it.
NpcMenuTestBed::~NpcMenuTestBed() = default;

void NpcMenuTestBed::SetUp() {
  WidgetsTestBed::SetUp();
  camera.cameraManager = true;  // the play scene's camera manager is there
  AddContentsTopbarTemplate();
  AddTemplate(std::string(UINPCInteractionMenu::kTemplatePath) + ".template", "UINPCInteractionMenu",
              UINPCInteractionMenu::BuildTemplate);
  AddTemplate(std::string(UINPCGameDialog::kTemplatePath) + ".template", "UINPCGameDialog",
              UINPCGameDialog::BuildTemplate);
  AddTemplate(std::string(UIScenarioGameDialog::kTemplatePath) + ".template", "UIScenarioGameDialog",
              UIScenarioGameDialog::BuildTemplate);
  AddTemplate(UIQuestPreviewRewardPanel::kLabelTemplatePath, UIQuestPreviewRewardPanel::kLabelBuilder,
              UIQuestPreviewRewardPanel::BuildGroupLabelTemplate);
  // The sectioned popups of the NPC services.
  ui_test::AddPopupWindowTemplates(*this);
  // Comes after the last template is added and before the top bar below, the first window created
  // from the packed set.
  Pack();
  // A failure here leaves SetUp at once, before the player and the hooks exist; the test body is
  // then skipped, but TearDown still runs.
  ASSERT_NE(UIContentsTopbar::CreateOrGetDefault(canvas->transform()), nullptr);
  // The dialog windows and the bubbles go on the contents canvas.
  UIManager::_ContentsCanvasObject = canvas->sceneObject();
  faces.SpawnPlayer(10, "Hero");
  // The hooks capture this fixture and reach the menu and the NPC manager through its references,
  // so they are only valid while the fixture lives.
  dialog.hooks.isMenuShown = [this] { return menu.IsShow(); };
  dialog.hooks.showMenu = [this](std::function<void()> onHide, float delay) { menu.Show(std::move(onHide), delay); };
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool start) { return menu.ShowUI(actor, start); };
  dialog.hooks.hideMenuUI = [this] { menu.HideUI(); };
  dialog.hooks.hideMenu = [this] { menu.Hide(); };
  dialog.hooks.getNPCTalk = [this](int key) { return npcs.GetNPCTalk(key); };
  // Writes a static flag of the menu window and so needs no capture.
  dialog.hooks.setOpenQuestDialog = [](bool open) { UINPCInteractionMenu::IsOpenQuestDialog = open; };
}

void NpcMenuTestBed::Login(const std::vector<KVNF::Quest>& quests) { manager.SetData(QuestRecords::LoginList(quests)); }

void NpcMenuTestBed::TearDown() {
  // The static pointer refers to the canvas's object, so it is cleared before the base class tears
  // the scene down.
  UIManager::_ContentsCanvasObject = nullptr;
  MirelDialogAutoNext::ReleaseDefault();
  WidgetsTestBed::TearDown();
  ShowUIContentsParam::ClearPool();
  UINPCInteractionMenu::ClearVariables();
}

}  // namespace quests_test
