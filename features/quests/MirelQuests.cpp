/*
 * Ties the quest store, dialog, NPC menu, directing, marks and auto quest together and answers for
 * them to other parts of the program. These members reach one another through callbacks, which the
 * constructor fills before it starts the store. Scene listeners then drive them: the main scene
 * starts and ticks them, and unloading the play scene clears their state. The remaining methods
 * mostly forward a call, or copy quest state into plain structs so that callers hold no pointers
 * into the store.
 */
#include "features/quests/MirelQuests.h"

#include <algorithm>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/dialog/DialogBoxesClosing.h"
#include "features/quests/dialog/UIDialogBoxSmall.h"
#include "features/quests/dialog/UIQuestDialogPopup.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "features/quests/dialog/UINPCInteractionEmoticon.h"
#include "features/quests/dialog/UIQuestPreviewRewardPanel.h"
#include "features/quests/dialog/UIScenarioGameDialog.h"
#include "features/quests/dialog/UIScenarioSimpleDialog.h"
#include "features/quests/npc/UIActionMenuPanel.h"
#include "features/quests/npc/UINPCInteractionMenu.h"
#include "features/quests/npc/UINPCInteractionSimple.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "features/quests/model/QuestStat.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "services/StringsFace.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

#include "features/quests/board/UIQuestBoardPanel.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/hud/UIHUDQuestSettle.h"
#include "features/quests/journal/UIQuestInfoPanel.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/hud/QuestRewardWindow.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "features/quests/hud/UIRewardItem.h"
#include "features/quests/hud/UISimpleQuestRewardPanel.h"
#include "features/quests/mission/UIMissionPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/WidgetsFace.h"
#include "ui/framework/Manager.h"
#include "features/quests/model/QuestManager.h"
#include "util/SingleInstance.h"

using Core::UI::ViewTemplates;

// The hooks are wired and the templates registered before the store starts, so that nothing set
// off by the start meets an empty callback or an unknown view.
MirelQuests::MirelQuests() {
  WireHooks();
  WireDialog();
  RegisterTemplates();
  ViewTemplates::RegisterView<UIHUDQuest>();
  ViewTemplates::RegisterView<UIHUDQuestSettle>();
  ViewTemplates::RegisterView<UIQuestRewardPanel>();
  ViewTemplates::RegisterView<UISimpleQuestRewardPanel>();
  ViewTemplates::RegisterPanel<UIMissionPanel>();
  ViewTemplates::Register<UIQuestInfoPanel>(kQuestInfoPanelBuilder);
  ViewTemplates::Register<UIQuestBoardPanel>();
  UIQuestBoardPanel::Register();
  // The quest views reach the store and the auto quest as the current ones.
  SingleInstance<QuestManager>::Set(&manager_);
  SingleInstance<QuestAutoQuest>::Set(&autoQuest_);
  // The store is started here and again at each start of the main scene, so Start has to bear
  // being called more than once.
  manager_.Start();
  // Each frame runs the directing first, then the marks, then the dialog.
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] { StartMainScene(); },
                                                             .update = [this](float dt) {
                                                               directing_.Tick(dt);
                                                               marks_.Update();
                                                               dialog_.Update(dt);
                                                             }});
  // Unloading the play scene empties the quest state, but the constructor's wiring is not done
  // again afterwards. Whatever these Clear calls reset, they must leave the hooks in place.
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.unload = [this] {
                                        dialog_.Clear(true);
                                        questIcons_.Clear();
                                        manager_.SetSelectedQuestId({});
                                        manager_.Clear();
                                        marks_.Clear();
                                      }});
}

MirelQuests::~MirelQuests() {
  SingleInstance<QuestManager>::Release(&manager_);
  SingleInstance<QuestAutoQuest>::Release(&autoQuest_);
  // This static callback captures the object and must not outlive it. The static ones in
  // DialogBoxesClosing capture nothing of it and can stay.
  QuestRewardWindow::checkNextQuest = nullptr;
}

// Also runs when the main scene comes back after a play scene has cleared the store and the marks.
void MirelQuests::StartMainScene() {
  manager_.Start();
  marks_.Init();
}

// Lets the store reach text formatting, marks and directing without knowing them. The callbacks
// hold this object, which owns the store as a member, so neither outlives the other.
void MirelQuests::WireHooks() {
  QuestManager::Hooks& hooks = manager_.hooks;
  hooks.formatQuestText = [](const GameQuestData& row, const std::string& format) {
    return QuestTextFormatter::GetFormattedQuestParameters(&row, format);
  };
  hooks.updateQuestIcons = [this] { marks_.UpdateQuestIcons(); };
  hooks.missionIcon = [this](int missionType, int iconType) { return marks_.GetMissionIcon(missionType, iconType); };
  hooks.deferredAddMessage = [this] { directing_.DefferedAddMessage(); };
  hooks.acceptDirecting = [this](const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row) {
    directing_.AcceptDirecting(res, row);
  };
  hooks.completeDirecting = [this](const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row) {
    directing_.CompleteDirecting(res, row);
  };
  hooks.allCompleteDirecting = [this](const std::vector<std::string>& ids) { directing_.OnPlayAllQuestCompleted(ids); };
  hooks.playCompletableCutScenes = [this](const std::vector<CutSceneInfo>& infos) {
    directing_.PlayCompletableCutScenes(infos);
  };
  WireRewardWindows();
}

// The reward presentations of the directing open the reward windows; a
// window that cannot open ends its presentation at once.
void MirelQuests::WireRewardWindows() {
  directing_.openQuestRewardPanel = [this](const GameQuestData& row, const std::vector<KVNF::RewardSelectResult>& select,
                                           std::function<void()> onClose) {
    // The hook brings a plain reference, while the window takes the shared row, so the row is
    // looked up again by its id. An id that is not found is treated like a window that did not
    // open.
    GameQuestData::Ptr quest = manager_.FindQuestParam(row.quest_id.str());
    UIQuestRewardPanel* view = quest ? UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {}) : nullptr;
    // The callback is tested before the call because calling an empty std::function throws.
    if (!view) return onClose ? onClose() : void();
    view->SetData(quest, &select);
    view->Show(std::move(onClose), true);
  };
  directing_.openSimpleQuestRewardPanel = [this](const GameQuestData& row, const std::string& textKey,
                                                 std::function<void()> onClose) {
    GameQuestData::Ptr quest = manager_.FindQuestParam(row.quest_id.str());
    UISimpleQuestRewardPanel* view = quest ? UISimpleQuestRewardPanel::OpenAndGet() : nullptr;
    if (!view) return onClose ? onClose() : void();
    view->SetData(quest, textKey);
    view->Show(std::move(onClose), true);
  };
  // This panel opens in two steps: here it only receives its rows, and showAllQuestRewardPanel
  // shows it later.
  directing_.openAllQuestRewardPanel = [](const std::vector<GameQuestData::Ptr>& rows) {
    UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
    if (!view) {
      // This hook has no close callback to report through, so a failed opening clears the playing
      // flag itself. Left set, it would go on announcing a reward window that does not exist.
      WidgetsFace::Get().SetPlayingRewardWnd(false);
      return;
    }
    view->SetData(rows);
  };
  directing_.showAllQuestRewardPanel = [] {
    // Uses Get and not OpenAndGet: if the first step did not open the panel, there is nothing to
    // show.
    if (UIQuestRewardPanel* view = UIQuestRewardPanel::Get()) view->Show(nullptr, true);
  };
  // Reads the flag that the dialog sets through its setOpenQuestDialog hook.
  directing_.isOpenQuestDialog = [] { return UINPCInteractionMenu::IsOpenQuestDialog; };
}

void MirelQuests::RegisterTemplates() {
  // The root gets its RectTransform before the builder runs, so the transform the builder takes
  // hold of is the final one. The registered function keeps a copy of the plain function pointer
  // and nothing of this object.
  auto add = [](const char* builder, void (*build)(engine::SceneObject&)) {
    engine::TemplateRegistry::Register(builder, [build](engine::SceneObject& root, const engine::TemplateParams&) {
      root.ReplaceTransform<engine::RectTransform>();
      build(root);
    });
  };
  add("UINPCGameDialog", UINPCGameDialog::BuildTemplate);
  add("UIScenarioGameDialog", UIScenarioGameDialog::BuildTemplate);
  add("UINPCInteractionMenu", UINPCInteractionMenu::BuildTemplate);
  add("UINPCInteractionEmoticon", UINPCInteractionEmoticon::BuildTemplate);
  add(UIQuestPreviewRewardPanel::kLabelBuilder, UIQuestPreviewRewardPanel::BuildGroupLabelTemplate);
  add(UIScenarioSimpleDialog::kBuilder, UIScenarioSimpleDialog::BuildTemplate);
  add(UIQuestDialogPopup::kBuilder, UIQuestDialogPopup::BuildTemplate);
  add("UINPCInteractionSimple", UINPCInteractionSimple::BuildTemplate);
  add(UIActionMenuPanel::kBuilder, UIActionMenuPanel::BuildTemplate);
}

// Connects the dialog to the NPC menu, the NPC data and the simple window, and gives the auto
// quest the same simple window.
void MirelQuests::WireDialog() {
  // A confirmed or finished reward window lets the dialog player go on to
  // the follow-up quest.
  QuestRewardWindow::checkNextQuest = [this](const std::string& questId) { dialog_.CheckNextQuest(questId); };
  MirelDialogManager::Hooks& hooks = dialog_.hooks;
  hooks.isMenuShown = [this] { return npcMenu_.IsShow(); };
  hooks.showMenu = [this](std::function<void()> onHide, float delay) { npcMenu_.Show(std::move(onHide), delay); };
  hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool isQuestStart) {
    return npcMenu_.ShowUI(actor, isQuestStart);
  };
  hooks.hideMenuUI = [this] { npcMenu_.HideUI(); };
  hooks.hideMenu = [this] { npcMenu_.Hide(); };
  hooks.getNPCTalk = [this](int actorKey) { return npcs_.GetNPCTalk(actorKey); };
  hooks.setQuestInfo = [this](std::int64_t actor, const std::string& questId) { npcs_.SetQuestInfo(actor, questId); };
  hooks.setOpenQuestDialog = [](bool open) { UINPCInteractionMenu::IsOpenQuestDialog = open; };
  hooks.lockQuestHudTouches = [] {
    // Only a quest view that already exists is locked; none is opened for it.
    if (UIHUDQuest* view = UIHUDQuest::Get()) view->SetShortTimeTouchDisable();
  };
  hooks.showPostAccept = [this](const std::string& questId, const std::string& questStat) {
    // The quest id takes the place of the scene data key here.
    SetScenarioSimpleDialog(true, questId, questStat, UIScenarioSimpleDialog::MiddleCenterBottom, 0);
  };
  DialogBoxesClosing::closeScenarioSimpleDialogs = [] {
    // Tested first so that closing does nothing when the view is not open. Otherwise the cached
    // box is hidden before the view itself.
    if (!UIScenarioSimpleDialog::IsOpened()) return;
    if (UIScenarioSimpleDialog* view = UIScenarioSimpleDialog::Get()) view->HideCachedDialogBox();
    UIScenarioSimpleDialog::Hide();
  };
  // Shared by the auto quest and the dialog, so both work on the same default window. It creates
  // that window when needed, while the checks and the hiding use GetDefault and accept null.
  auto showSimple = [](const std::string& questId) {
    UINPCInteractionSimple* window = UINPCInteractionSimple::CreateOrGetDefault();
    return window && window->Show(questId, nullptr);
  };
  autoQuest_.showSimpleWindow = showSimple;
  autoQuest_.isSimpleWindowShown = [this] { return IsNPCInteractionSimpleShown(); };
  autoQuest_.hideSimpleWindow = [] {
    if (UINPCInteractionSimple* window = UINPCInteractionSimple::GetDefault()) window->Hide();
  };
  // This copies the function as it is now, so it has to follow the assignment above, and a later
  // change to autoQuest_.hideSimpleWindow would not reach it.
  DialogBoxesClosing::hideSimpleQuestWindow = autoQuest_.hideSimpleWindow;
  // The hook's result is optional, but this one always holds a value: whether the window was
  // shown.
  hooks.showSimpleWindow = [showSimple](const std::string& questId) -> std::optional<bool> {
    return showSimple(questId);
  };
  hooks.portraitOf = [](int actorKey) { return NPCInteractionManager::GetPortraitIconByActorKey(actorKey); };
}

// ---- NPC interaction ----

bool MirelQuests::IsNPCInteractionMenuShown() { return npcMenu_.IsShow(); }

std::optional<std::int64_t> MirelQuests::CurrentFocusActor() { return dialog_.CurrentFocusActor(); }

void MirelQuests::ExcuteActionMenu(const GameActionMenuData* row, std::int64_t actorId,
                                   const std::string& directAbility) {
  // An actor id of 0 means no actor and becomes an empty optional, while 42 is passed on as 42.
  npcMenu_.ExcuteActionMenu(row, actorId == 0 ? std::nullopt : std::optional<std::int64_t>(actorId), directAbility);
}

bool MirelQuests::IsDialogShow() { return dialog_.IsShow(); }

bool MirelQuests::IsQuestRewardPanelOpened() { return UIQuestRewardPanel::IsOpened(); }

void MirelQuests::DoClickSpaceKey() { dialog_.DoClickSpaceKey(); }

void MirelQuests::ShowNPCActionMenu(std::int64_t actorId) { npcs_.ShowNPCActionMenu(actorId); }

void MirelQuests::CloseActionMenuPanels() { UIActionMenuPanel::CloseAll(true); }
void MirelQuests::SetActorGroggyState(bool isGroggy) { UIHUDQuest::SetActorGroggyState(isGroggy); }

void MirelQuests::ShowActionMenu(const std::string& guid, const std::string& name, std::int64_t id) {
  if (UIActionMenuPanel* panel = UIActionMenuPanel::OpenAndGet()) panel->Show(guid, name, nullptr, id);
}

// Copies the plain structs into protocol messages field by field. A field added to
// ItemChangeStruct reaches the store only if it is copied here too.
void MirelQuests::SetQuestCompletedRewardItems(const std::vector<ItemChangeStruct>& items) {
  std::vector<KVNF::ItemChange> list;
  list.reserve(items.size());
  for (const ItemChangeStruct& item : items) {
    KVNF::ItemChange& change = list.emplace_back();
    change.set_seq_id(item.seq_id);
    change.set_item_id(item.item_id);
    change.set_key(item.key);
    change.set_tier(item.tier);
    change.set_rarity(item.rarity);
    change.set_slot(item.slot);
    change.set_count(item.count);
    change.set_exchanged_origin_itemkey(item.exchanged_origin_itemkey);
  }
  manager_.SetQuestCompletedRewardItemChangeStructList(std::move(list));
}

bool MirelQuests::IsNPCInteractionSimpleShown() {
  const UINPCInteractionSimple* window = UINPCInteractionSimple::GetDefault();
  // A window that has not been created counts as not shown.
  return window && window->IsShow();
}

void MirelQuests::PlaceNPCInteractionSimpleAfter(engine::SceneObject& sibling) {
  UINPCInteractionSimple* window = UINPCInteractionSimple::GetDefault();
  // The window cannot be placed after itself, and a missing window is not created for this.
  if (!window || window->sceneObject() == &sibling) return;
  engine::Transform* moving = window->sceneObject()->transform();
  const engine::Transform* after = sibling.transform();
  // Sibling indexes compare only under the same parent, so otherwise the order is left alone.
  if (moving->parent() != after->parent()) return;
  const int from = moving->GetSiblingIndex();
  const int at = after->GetSiblingIndex();
  // Taking the window out from before the sibling moves the sibling down by one. From 1 with the
  // sibling at 3, index 3 is already just behind it, while from 5 the window must go to 4.
  moving->SetSiblingIndex(from < at ? at : at + 1);
}

void MirelQuests::SetScenarioSimpleDialog(bool isShow, const std::string& sceneDataKey, const std::string& questStat,
                                          int typeInt, int showTimeMs) {
  // OpenAndGet below would open the view just to hide it, so a hide request for a closed view ends
  // here.
  if (!isShow && !UIScenarioSimpleDialog::IsOpened()) return;
  if (UIScenarioSimpleDialog* view = UIScenarioSimpleDialog::OpenAndGet())
    view->Set(isShow, sceneDataKey, questStat, typeInt, showTimeMs);
}

// ---- the quest store ----

void MirelQuests::SetData(const KVNF::LoginResult_PCControl_Quests& quests) { manager_.SetData(quests); }

void MirelQuests::SendCompletedQuestsReq() { manager_.SendCompletedQuestsReq(); }

void MirelQuests::UpdateQuestIcons() { marks_.UpdateQuestIcons(); }

// Returns a snapshot of the quest the fast button aims at, or nothing without a target. Later
// changes in the store do not show in it.
std::optional<MirelFastBtnQuest> MirelQuests::FastBtnTargetQuest() {
  QuestState* state = autoQuest_.FastBtnTargetQuestState();
  if (!state) return std::nullopt;
  MirelFastBtnQuest quest;
  quest.quest_id = state->quest_id();
  quest.status = state->status();
  // Without a data row hasRow is not set and the teleport fields keep their defaults, so callers
  // should look at hasRow first.
  if (const GameQuestData::Ptr& row = state->questData()) {
    quest.hasRow = true;
    quest.viewTeleport_Occur = row->viewTeleport_Occur;
    quest.viewTeleport_finish = row->viewTeleport_finish;
    // The list of mission types is itself optional, and without it the copy stays empty.
    if (row->viewTeleportMissionTypes) {
      quest.viewTeleportMissionTypes.assign(row->viewTeleportMissionTypes->begin(),
                                            row->viewTeleportMissionTypes->end());
    }
  }
  // One flag per mission in the state's own order, so the position in the list identifies the
  // mission.
  for (const QuestMission& m : state->missions) quest.missionCompleted.push_back(m.completed);
  return quest;
}

std::optional<QuestActorTopIconData> MirelQuests::FindActorQuestIcon(int actorKey) {
  return marks_.FindActorQuestIcon(actorKey);
}

void MirelQuests::SetFastBtnStatus(int status) { autoQuest_.SetFastBtnStatus(status); }

int MirelQuests::FastBtnStatus() { return autoQuest_.FastBtnStatus(); }

std::vector<NpcQuestState> MirelQuests::GetQuestsByNpcID(int actorKey) {
  std::vector<NpcQuestState> out;
  for (QuestState* s : manager_.GetQuestsByNpcID(actorKey)) out.push_back({s->quest_id(), s->quest_tab(), s->status()});
  return out;
}

// The pointer leads into rewardItems_, whose entry is overwritten by the next call for the same
// quest. A caller that needs the items for longer must copy them. Null means the store has no
// reward for the quest.
const std::vector<KVNF::InvenItem>* MirelQuests::GetQuestReward(const std::string& questId) {
  const KVNF::RewardInfo* reward = manager_.GetQuestReward(questId);
  if (!reward) return nullptr;
  std::vector<KVNF::InvenItem>& items = rewardItems_[questId];
  items.assign(reward->item().begin(), reward->item().end());
  return &items;
}

std::string MirelQuests::GetFormattedQuestParameters(const std::string& questId, const std::string& format) {
  return QuestTextFormatter::GetFormattedQuestParameters(questId, format, nullptr);
}

void MirelQuests::ShowTeleportMovePopup() { autoQuest_.ShowTeleportMovePopup(); }

void MirelQuests::StartQuestIconManager() { questIcons_.Start(); }
void MirelQuests::RefreshQuestIconManager() {
  // A refresh before StartQuestIconManager is dropped, not kept for later.
  if (questIcons_.IsStarted()) questIcons_.Refresh();
}

void MirelQuests::OpenQuestInfoPanel(int tabIndex) {
  // A negative index opens the panel without an argument. From 0 upwards the index travels in a
  // std::any as an int, and the panel must read it back as exactly that type.
  if (tabIndex < 0) {
    UIQuestInfoPanel::Open();
  } else {
    UIQuestInfoPanel::Open({std::any(tabIndex)});
  }
}

// ---- the quest HUD ----

// The quest view opens with the quest-and-party block's first use of it.
UIHUDQuest* MirelQuests::QuestHud(bool open) {
  UIHUDQuest* view = UIHUDQuest::Get();
  // Callers that only ask pass false and must accept null, so that a query does not open the view.
  // Callers that change it pass true.
  if (view || !open) return view;
  return UIHUDQuest::OpenAndGet();
}

void MirelQuests::OnUpdateQuests() {
  if (UIHUDQuest* view = QuestHud(true)) view->OnUpdateQuests();
}

bool MirelQuests::IsQuestCommand(const std::string& text) { return QuestAutoQuest::IsQuestCommand(text); }

void MirelQuests::SetQuestHudLayout(int index) {
  if (UIHUDQuest* view = QuestHud(true)) view->SetLayout(index);
}

void MirelQuests::SetQuestHudActive(bool active) {
  // The static call acts on the last opened view, so QuestHud(true) is used just to make sure
  // there is one.
  if (QuestHud(true)) UIHUDQuest::SetActiveLastOpened(active);
}

void MirelQuests::PlaceQuestHud(engine::Transform& parent) {
  // The false keeps the view's local placement, so it is laid out relative to its new parent
  // instead of holding its place on the screen.
  if (UIHUDQuest* view = QuestHud(true)) view->transform()->SetParent(&parent, false);
}

bool MirelQuests::IsQuestHudActive() {
  const UIHUDQuest* view = QuestHud(false);
  // Active means all of this together: the view exists, its object and all its parents are active,
  // and the component is enabled.
  return view && view->sceneObject()->activeInHierarchy() && view->enabled();
}

int MirelQuests::QuestHudShowMode() { return static_cast<int>(UIHUDQuest::CurrentShowMode()); }

void MirelQuests::SetQuestHudShowMode(int mode) {
  // The number must be that of a ShowMode value, since the cast does not check it. Without a view
  // the request is dropped.
  if (UIHUDQuest* view = QuestHud(false)) view->SetShowMode(static_cast<UIHUDQuest::ShowMode>(mode));
}

// ---- the reward cells of other screens ----

void MirelQuests::SetRewardItem(engine::SceneObject& cell, const KVNFCopyClass::InvenItem& item, int preset) {
  // The preset is the number of an InvenItemIconPreset value, which the cast takes unchecked.
  UIRewardItem::On(cell).SetItem(item, static_cast<InvenItemIconPreset>(preset));
}

void MirelQuests::ShowRewardItemComponent(engine::SceneObject& cell) { UIRewardItem::On(cell).ShowComponent(); }

// ---- the mission window ----

void MirelQuests::OpenMissionPanel() {
  UIMissionPanel::Open();
}

std::optional<QuestsFace::QuestProgress> MirelQuests::GetQuestState(const std::string& questId) {
  const QuestState* state = manager_.GetQuestState(questId);
  // No state gives an empty optional, which callers can tell from a quest that is known but has no
  // mission done. Missions done, done and open give true, true, false.
  if (!state) return std::nullopt;
  QuestProgress progress;
  progress.status = state->status();
  for (const QuestMission& mission : state->missions) progress.missionCompleted.push_back(mission.completed);
  return progress;
}

std::optional<bool> MirelQuests::IsQuestHelping(const std::string& questId) {
  const QuestState* state = manager_.GetQuestState(questId);
  // Empty means the store does not hold the quest; false means it does and helping is off.
  if (!state) return std::nullopt;
  return state->IsHelping;
}

void MirelQuests::SetQuestHelping(const std::string& questId, bool helping) {
  // A quest the store does not hold is ignored, and no state is created for it.
  if (QuestState* state = manager_.GetQuestState(questId)) state->IsHelping = helping;
}

// The marked quests of a map piece, the titles as the quest list shows them.
std::vector<QuestsFace::CapsuleQuest> MirelQuests::GetQuestsByCUID(const std::string& cuid) {
  std::vector<CapsuleQuest> out;
  for (const QuestInfoData& entry : questIcons_.GetQuestIconStateByCUID(cuid)) {
    // The entry is listed even when the store has no state for its quest: known stays false and
    // the title empty. A known quest without a data row also has an empty title.
    CapsuleQuest quest{entry.quest_id, entry.quest_number, false, std::string()};
    if (QuestState* state = manager_.GetQuestState(entry.quest_id)) {
      quest.known = true;
      if (const GameQuestData::Ptr& row = state->questData())
        quest.title = QuestTextFormatter::GetFormattedQuestParameters(row.get(),
                                                                      StringsFace::TextByCache(row->quest_title.str()));
    }
    out.push_back(std::move(quest));
  }
  return out;
}

// The first stored and active entry that matches the widget, in the
// manager's order.
std::optional<QuestsFace::QuestMarkerLook> MirelQuests::FindQuestMarker(const QuestMarkerCondition& condition) {
  if (const QuestInfoData* found = questIcons_.GetQuestIconState(condition)) {
    const QuestInfoData& entry = *found;
    // Begins with what the marker itself knows. If the store has no state for the quest, the
    // values set here are what the caller gets.
    QuestMarkerLook look{entry.quest_id, entry.quest_number, false, std::string(), false};
    if (QuestState* state = manager_.GetQuestState(entry.quest_id)) {
      look.completable = state->status() == QuestStat::COMPLETABLE;
      look.quest_tab = state->quest_tab();
      look.autoPlaying = state->isAuto;
    }
    return look;
  }
  return std::nullopt;
}

bool MirelQuests::IsCompletedQuestList(const std::string& questId) { return manager_.IsCompletedQuestList(questId); }

std::vector<std::string> MirelQuests::GetAcceptedQuestIds() {
  std::vector<std::string> ids;
  for (const QuestState* quest : manager_.GetAcceptedQuests()) {
    // Only ids leave this method, so the caller's list stays usable when the states behind it
    // change.
    if (quest) ids.push_back(quest->quest_id());
  }
  return ids;
}

// ---- the tower information's mission list ----

std::vector<MirelDungeonQuest> MirelQuests::DungeonSubQuests() {
  std::vector<MirelDungeonQuest> list;
  for (QuestState* state : manager_.GetDungeonSubQuests()) {
    if (!state) continue;
    MirelDungeonQuest quest{state->quest_id(), "", state->status()};
    // The type comes from the data row, so it stays empty for a state without one, and the entry
    // is listed all the same.
    if (const GameQuestData::Ptr& row = state->questData()) quest.questType = row->quest_type.str();
    list.push_back(std::move(quest));
  }
  return list;
}

void MirelQuests::SetQuestInfoRow(engine::SceneObject& cell, const std::string& questId, int subTabStatus) {
  // The row is taken from the game data and not from the store, so a quest without a state can be
  // shown too. An unknown id leaves the cell as it was.
  const GameQuestData::Ptr row = GameQuestData::Find(questId);
  if (!row) return;
  UIQuestInfoPanelRowItem* item = cell.GetComponent<UIQuestInfoPanelRowItem>();
  if (!item) item = UIQuestInfoPanelRowItem::Build(cell.transform());
  // Handed over before SetQuest, so the item already has the store and the auto quest when it is
  // filled.
  item->SetQuestModel(&manager_, &autoQuest_);
  item->SetQuest(row, manager_.IsCompletedQuestList(questId), subTabStatus, nullptr);
}

// Puts one listener on two events, the reward reply and the quest push, under a single id. Each
// event holds its own copy of the listener, so state kept inside the function object is not shared
// between them. An empty listener is not registered and gives 0.
std::uint64_t MirelQuests::ListenQuestRefresh(std::function<void()> listener) {
  if (!listener) return 0;
  const engine::EventToken rewards =
      manager_._EventRewardInfoRes.Add([listener](const KVNF::sc_reward_info_res&) { listener(); });
  const engine::EventToken pushes =
      manager_._EventQuestUpdatePush.Add([listener](const KVNF::sc_quest_update_push&) { listener(); });
  // The two tokens are kept as a pair, in the order in which StopListenQuestRefresh removes them.
  refreshListens_[++nextRefreshListen_] = {rewards, pushes};
  return nextRefreshListen_;
}

std::uint64_t MirelQuests::ListenUpdateQuests(std::function<void()> listener) {
  if (!listener) return 0;
  // Takes its id from the same counter as ListenQuestRefresh: after a refresh listener with id 1,
  // the next update listener gets 2. An id passed to the wrong stop method is therefore not found
  // there.
  updateListens_[++nextRefreshListen_] = manager_.onUpdateQuests.Add(std::move(listener));
  return nextRefreshListen_;
}

void MirelQuests::StopListenUpdateQuests(std::uint64_t listenId) {
  const auto it = updateListens_.find(listenId);
  // An unknown id, or one already stopped, is ignored, so stopping twice does no harm.
  if (it == updateListens_.end()) return;
  // The event is told first because the token it needs is in the entry erased next.
  manager_.onUpdateQuests.Remove(it->second);
  updateListens_.erase(it);
}

void MirelQuests::StopListenQuestRefresh(std::uint64_t listenId) {
  const auto it = refreshListens_.find(listenId);
  if (it == refreshListens_.end()) return;
  // Both registrations have to go. If one stayed, its event would still call the listener, and
  // with the entry erased its token would be lost.
  manager_._EventRewardInfoRes.Remove(it->second.first);
  manager_._EventQuestUpdatePush.Remove(it->second.second);
  refreshListens_.erase(it);
}
