/*
 * Fills the NPC menu in steps: OnShow empties the screen and starts a short delay, then SetData
 * stores the menu's parameters and lays out the action buttons and the quest list from them.
 * Action buttons come from a pool and go back to it through ClearButtons, while quest entries are
 * cells of a recycling list that UpdateQuestListItem binds by index. Both read the stored
 * _npcInteractionMenuParam, so it has to be set before either is built. OnHide undoes the showing:
 * it runs the hide callback, clears the parameters, stops both timers and switches the object off.
 */
#include "features/quests/npc/UINPCInteractionMenu.h"

#include <utility>

#include "core/MirelPlayer.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/model/QuestState.h"
#include "features/quests/npc/MirelNPCInteractionMenu.h"
#include "features/quests/npc/UIActionMenuContent.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PrivateLandFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "features/quests/flow/QuestAutoQuest.h"

namespace {

// Seconds between OnShow and the moment the _btns group appears.
constexpr float kButtonsDelay = 0.5f;

}  // namespace

// Builds the object tree in code and stores the references the other methods work through. The
// quest entry template is switched off here; the action button template stays on until Awake
// clears and hides it.
void UINPCInteractionMenu::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1920, 1080});
  auto* view = root.AddComponent<UINPCInteractionMenu>();
  view->_npcContentPanel = UiParts::Rect(root.transform(), "_npcContentPanel", {360, 0}, {700, -300});
  // Has the same name, size and parent as the objects made in MakePoolButton, so the template can
  // serve as an ordinary pool button.
  engine::SceneObject* button =
      UiParts::Rect(view->_npcContentPanel->transform(), "MenuObject", {360, UIActionMenuContent::kButtonHeight}, {0, 0});
  view->_npcContentMenuObject = UIActionMenuContent::Build(*button);
  engine::Transform* content = nullptr;
  engine::ScrollRect* quests =
      UiParts::ClampedScrollArea(root.transform(), "_qeustScrollRect", {360, 400}, {700, 0}, &content);
  view->_qeustScrollRect = quests;
  view->_questList = quests->sceneObject();
  engine::SceneObject* entry = UiParts::Rect(content, "MenuObject", {360, UIActionMenuContent::kButtonHeight}, {0, 0});
  view->_questMenuObject = UIActionMenuContent::Build(*entry);
  entry->SetActive(false);
  view->_btns = UiParts::Rect(root.transform(), "_btns", {360, 60}, {700, -480});
  view->_dungeonTimeLimit = UiParts::Rect(root.transform(), "_dungeonTimeLimit", {360, 36}, {700, -340});
  view->_dungeonTimeLimitText =
      UiParts::RichLabel(view->_dungeonTimeLimit->transform(), "_dungeonTimeLimitText", {360, 36}, {0, 0}, 20);
  view->_dungeonTimeLimit->SetActive(false);
}

const MirelNetworkMethodTable<UINPCInteractionMenu>& UINPCInteractionMenu::NetworkMethods() {
  static const MirelNetworkMethodTable<UINPCInteractionMenu> table = {
      MIREL_NETWORK_METHOD(UINPCInteractionMenu, On_sc_delete_debuff_passiveskill_by_npc_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// Prepares what lasts for the life of the view: the network handler, the countdown's timer key and
// the button pool. Without a content panel no pool is made, and TakeButton then returns null.
void UINPCInteractionMenu::Awake() {
  MirelNetwork::AssignMethod(this);
  // The countdown has its own key, apart from the scene object that keys the delay timer, so
  // stopping one leaves the other running.
  _dungeonTimeLimitHash = MirelUtil::GetGuidHashString();
  // The group shows half a second after each opening, the first included.
  UiParts::Show(_btns.Get(), false);
  if (UIActionMenuContent* button = _npcContentMenuObject.Get()) {
    button->Clear();
    button->sceneObject()->SetActive(false);
  }
  if (_npcContentPanel.Get()) {
    // The lambda may hold a plain this because the view owns the pool, so the pool cannot outlive
    // it.
    _uiMenuButtonPool = std::make_unique<MirelObjectPool<engine::Ref<UIActionMenuContent>>>(
        kButtonPoolBatch, [this] { return MakePoolButton(); });
    if (_npcContentMenuObject.Get()) {
      // MakePoolButton registers the buttons it makes; the template does not pass through there,
      // so it is registered here before it joins the pool.
      RegisterTutorialTarget(*_npcContentMenuObject);
      _uiMenuButtonPool->push(_npcContentMenuObject);
    }
  }
}

void UINPCInteractionMenu::PlayDugeonTimeLimit(float remain) {
  UiParts::Show(_dungeonTimeLimit.Get(), true);
  if (remain <= 0.0f) return;
  // The timer callbacks hold a reference instead of this and test it on each call, since the view
  // may be gone by then.
  const engine::Ref<UINPCInteractionMenu> self(this);
  MirelTimerEvent::Play(this, _dungeonTimeLimitHash, 0.0f, remain,
                        MirelTimerEvent::UpdateEvent([self](float current, float target) {
                          UINPCInteractionMenu* view = self.Get();
                          if (!view) return;
                          // The label shows what is left, not what has passed: with a target of 90
                          // and current at 30, the value formatted is 60.
                          UiParts::SetText(view->_dungeonTimeLimitText.Get(),
                                           StringsFace::Text("comn_entrance_limit") + " " +
                                               CountdownText::Format(target - current, CountdownText::kHours));
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          UINPCInteractionMenu* view = self.Get();
                          if (!view) return;
                          UiParts::Show(view->_dungeonTimeLimit.Get(), false);
                          // The button is looked up at the end, not captured at the start, because
                          // ClearButtons may have returned the earlier one to the pool in the
                          // meantime.
                          if (UIActionMenuContent* button = view->_gotoDungeonBtn.Get())
                            button->SetButtonInteractable(true);
                        }));
}

void UINPCInteractionMenu::On_sc_delete_debuff_passiveskill_by_npc_res(
    AGENTTYPE, std::int64_t, const KVNF::sc_delete_debuff_passiveskill_by_npc_res& msg) {
  // ClearButtons empties this reference, so an answer that arrives after the menu was rebuilt
  // without such a button is dropped. A failed answer is dropped too and leaves the button
  // unpressable, as CreateActionMenu set it.
  UIActionMenuContent* button = _deathPanaltyContent.Get();
  if (msg.result() != 0 || !button || !button->sceneObject()->activeInHierarchy()) return;
  button->SetButtonInteractable(msg.debuff_activated());
}

bool UINPCInteractionMenu::IsShow() const { return sceneObject()->activeSelf(); }

// Takes an optional hide callback as the first element of paramArray. It must be stored as exactly
// std::function<void()>: the pointer form of any_cast yields null for another type, a bare lambda
// included, and the menu then opens without a callback.
void UINPCInteractionMenu::OnShow(ShowUIContentsParam*, const std::vector<std::any>& paramArray) {
  sceneObject()->SetActive(true);
  // Dropped first, so that an opening without a callback cannot run the one from an earlier
  // opening.
  _onHideEvent = nullptr;
  if (!paramArray.empty())
    if (const auto* callback = std::any_cast<std::function<void()>>(&paramArray[0])) _onHideEvent = *callback;
  // A delay still running from an earlier opening would show the group too early for this one.
  MirelTimerEvent::Stop(sceneObject(), false);
  // The timer needs just this object, so it captures a reference to it and not the view.
  engine::Ref<engine::SceneObject> buttons = _btns;
  MirelTimerEvent::PlayOneShot(sceneObject(), 0.0f, kButtonsDelay, nullptr,
                               MirelTimerEvent::FinishEvent(MirelTimerEvent::FinishEvent::Function([buttons] {
                                 if (engine::SceneObject* b = buttons.Get()) b->SetActive(true);
                               })));
  ResetScreen();
}

// Leaves an empty screen with both areas hidden until SetData fills them and decides which to
// show. The stored parameters are not touched here; OnHide clears those.
void UINPCInteractionMenu::ResetScreen() {
  ClearButtons();
  if (_uiQuestScrollView) _uiQuestScrollView->MakeList(0);
  UiParts::Show(_questList.Get(), false);
  UiParts::Show(_npcContentPanel.Get(), false);
}

void UINPCInteractionMenu::OnHide(ShowUIContentsParam*) {
  // Moved out before the call, so if the callback leads back into OnHide the member is already
  // empty and the callback does not run twice. It runs while the menu is still active and its
  // parameters are still set.
  std::function<void()> onHide = std::move(_onHideEvent);
  _onHideEvent = nullptr;
  if (onHide) onHide();
  if (MirelNPCInteractionMenu* controller = MirelNPCInteractionMenu::GetDefault()) controller->HideEvent();
  PrivateLandFace::Get().CloseGameMachineOwnerViews();
  _npcInteractionMenuParam.Clear();
  MirelTimerEvent::Stop(_dungeonTimeLimitHash, false);
  // Without this, closing within the half second would let the timer switch _btns back on after it
  // is hidden below.
  MirelTimerEvent::Stop(sceneObject(), false);
  UiParts::Show(_dungeonTimeLimit.Get(), false);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->ShowTopbarUI(true);
  IsOpenQuestDialog = false;
  UiParts::Show(_btns.Get(), false);
  sceneObject()->SetActive(false);
}

void UINPCInteractionMenu::OnEnable() {
  InputCameraFace::Get().SetSceneObjectHideStatus(InputCameraFace::kHideStatusNpcTalk, true);
  InputCameraFace::Get().AddHideObject(sceneObject());
}

void UINPCInteractionMenu::OnDisable() {
  InputCameraFace::Get().SetSceneObjectHideStatus(InputCameraFace::kHideStatusNpcTalk, false);
  InputCameraFace::Get().RemoveHideObject(sceneObject());
}

// Undoes Awake's network registration and repeats the release of the talk hiding. The hide
// callback is not run from here; that belongs to OnHide.
void UINPCInteractionMenu::OnDestroy() {
  InputCameraFace::Get().SetSceneObjectHideStatus(InputCameraFace::kHideStatusNpcTalk, false);
  MirelNetwork::RemoveMethod(this);
  IsOpenQuestDialog = false;
  MirelTimerEvent::Stop(sceneObject(), false);
  ClearButtons();
}

// Tutorials find an action button by its row key or its ability.
void UINPCInteractionMenu::RegisterTutorialTarget(UIActionMenuContent& button) {
  // Done once per button, when it enters the pool for the first time, although ActorKey and
  // AbilityValue are filled in later and change with each use. A button without a press part is
  // not registered.
  if (engine::Button* press = button._buttonMenu.Get())
    TutorialsFace::Get().RegisterDynamicTarget(*press->sceneObject(), button, button, UIActionMenuContent::kTutorialTag);
}

engine::Ref<UIActionMenuContent> UINPCInteractionMenu::MakePoolButton() {
  engine::SceneObject* parent = _npcContentPanel.Get();
  // An empty reference tells TakeButton that no button could be made.
  if (!parent) return {};
  engine::SceneObject* object =
      UiParts::Rect(parent->transform(), "MenuObject", {360, UIActionMenuContent::kButtonHeight}, {0, 0});
  UIActionMenuContent* button = UIActionMenuContent::Build(*object);
  button->Clear();
  object->SetActive(false);
  RegisterTutorialTarget(*button);
  return engine::Ref<UIActionMenuContent>(button);
}

// Buttons destroyed with their objects are skipped; a fresh batch that
// holds none (the panel is gone) ends the search.
UIActionMenuContent* UINPCInteractionMenu::TakeButton() {
  if (!_uiMenuButtonPool) return nullptr;
  while (true) {
    // Read before the pop, because popping an empty pool makes a new batch. With two dead
    // references pooled, the count is 2, then 1, and both are skipped; at 0 the pop refills, and
    // if that also gives nothing the loop ends instead of running forever.
    const bool refills = _uiMenuButtonPool->Count() == 0;
    if (UIActionMenuContent* button = _uiMenuButtonPool->pop().Get()) return button;
    if (refills) return nullptr;
  }
}

// Returns the shown buttons to the pool and sets the panel height to zero. It can be called
// repeatedly: with an empty list just the references and the height are reset.
void UINPCInteractionMenu::ClearButtons() {
  // The two special references go first, since their buttons may come back from the pool for a
  // different ability.
  _deathPanaltyContent = nullptr;
  _gotoDungeonBtn = nullptr;
  for (auto& ref : _uiActivatedMenuButtonList) {
    if (UIActionMenuContent* button = ref.Get()) {
      button->Clear();
      button->sceneObject()->SetActive(false);
      if (_uiMenuButtonPool) _uiMenuButtonPool->push(ref);
    }
  }
  _uiActivatedMenuButtonList.clear();
  if (engine::SceneObject* panel = _npcContentPanel.Get())
    engine::RectTransform::Of(panel)->SetSizeDelta({360, 0});
}

// Rebuilds the menu for one NPC. The order matters: the parameters are stored before
// CreateActionMenu and FillQuestList read them, and the panel gets its height before the quest
// list is placed by it.
void UINPCInteractionMenu::SetData(const NPCInteractionMenuParam& param) {
  _npcInteractionMenuParam = param;
  // Has to come before the panel is sized, because it sets the height back to zero.
  ClearButtons();
  const std::size_t buttons = param.lstActionMenuBtnParam ? param.lstActionMenuBtnParam->size() : 0;
  // One row per button, a missing list counting as none. Three buttons give three times
  // kButtonHeight, and the quest list below is then placed at the panel's y plus that amount.
  const float height = UIActionMenuContent::kButtonHeight * static_cast<float>(buttons);
  engine::RectTransform* panel = _npcContentPanel.Get() ? engine::RectTransform::Of(_npcContentPanel.Get()) : nullptr;
  if (panel) panel->SetSizeDelta({360, height});
  CreateActionMenu();
  if (panel && _questList.Get()) {
    const engine::Vector2 at = panel->anchoredPosition();
    engine::RectTransform::Of(_questList.Get())->SetAnchoredPosition({at.x, at.y + height});
  }
  FillQuestList();
  // One of the own land's game machines shows its owner view beside the menu.
  if (param.curActor) PrivateLandFace::Get().OpenGameMachineOwnerView(*param.curActor);
  UIContentsTopbar* bar = UIContentsTopbar::GetDefault();
  // Without an actor there is no name to show, so the bar is hidden. The return also skips the two
  // Show calls at the end, leaving the panel and the list as they were, hidden after ResetScreen.
  if (!param.curActor) {
    if (bar) bar->HideTopbarUI();
    return;
  }
  const std::optional<MirelActorInfo> info = ActorsFace::Get().GetActor(*param.curActor);
  // An unknown actor or a missing row leaves the bar's title unchanged, but the bar is still
  // shown.
  const auto row = info ? GameActorData::Find(info->gameActorDataKey) : nullptr;
  if (bar) {
    if (row) bar->SetTitle(row->Name());
    bar->ShowTopbarUI(false);
  }
  const std::size_t quests = param.lstQuest ? param.lstQuest->size() : 0;
  // When the menu opens straight into a quest, both areas are built but stay hidden.
  UiParts::Show(_npcContentPanel.Get(), buttons > 0 && !param.isQuestStart);
  UiParts::Show(_questList.Get(), quests > 0 && !param.isQuestStart);
}

// Takes one pooled button per parameter row and sets it up from scratch, from the top row down.
void UINPCInteractionMenu::CreateActionMenu() {
  engine::SceneObject* parent = _npcContentPanel.Get();
  if (!parent || !_npcInteractionMenuParam.lstActionMenuBtnParam) return;
  const std::optional<std::int64_t> npc = _npcInteractionMenuParam.curActor;
  const std::optional<MirelPickActor> pick = npc ? ActorsFace::Get().PickActor(*npc) : std::nullopt;
  // An NPC that cannot be picked, or no NPC at all, counts as alive, so its buttons stay
  // pressable.
  const bool dead = pick && pick->isDeadOrGroggy;
  float y = 0.0f;
  for (const ActionMenuBtnParam& param : *_npcInteractionMenuParam.lstActionMenuBtnParam) {
    UIActionMenuContent* button = TakeButton();
    // No button can be had, so the remaining rows are left out; those already placed stay.
    if (!button) return;
    // Recorded at once, as ClearButtons returns just the buttons in this list to the pool.
    _uiActivatedMenuButtonList.emplace_back(button);
    button->Clear();
    button->ActorKey = param.key;
    button->AbilityValue = param.ability;
    button->sceneObject()->SetActive(true);
    button->SetIcon("UI/Mirel/Npc_Icon/" + param.abilityIcon + ".png");
    // The general rule comes first; the tower and death penalty cases below may still switch the
    // button off, so they must follow it.
    button->SetButtonInteractable(!dead);
    if (param.ability == "call_towerIn") {
      _gotoDungeonBtn = button;
      // The tower can be entered again once the entrance wait has run out.
      if (const float remain = MirelPlayer::GetDungeonPlayRemainTime(); remain > 0.0f) {
        button->SetButtonInteractable(false);
        PlayDugeonTimeLimit(remain);
      }
    }
    if (param.ability == "call_deathpenalty") {
      _deathPanaltyContent = button;
      button->SetButtonInteractable(false);  // until the debuff answer
    }
    if (param.abilityUseType == "itemuse") button->SetUseItem(param.abilityUseValue01ItemKey, param.abilityUseValue02Count);
    // A row whose content is not open gets the lock icon and a faded look, but its pressability is
    // not changed here and its listener is set as usual.
    button->SetLockIcon(!param.isOpenContent);
    button->SetButtonAlpha(param.isOpenContent ? 1.0f : _disableButtonAhpla);
    // The loop variable refers into the stored list, which the next SetData replaces, so the
    // listener keeps a copy of its own.
    const ActionMenuBtnParam copy = param;
    button->SetListener([copy] { copy.ExcuteClickEvent(); });
    button->SetLabel(param.abilityString);
    engine::RectTransform::Of(button->sceneObject())->SetAnchoredPosition({0, y});
    // Rows run downward: the first sits at 0, the second at minus one button height, the third at
    // minus two.
    y -= UIActionMenuContent::kButtonHeight;
  }
}

// A vertical recycling list, entry 0 at the bottom and later ones above it.
void UINPCInteractionMenu::FillQuestList() {
  // The list is made once, on the first fill that finds its scroll area and template, and reused
  // afterwards; later fills just change the count.
  if (!_uiQuestScrollView && _qeustScrollRect && _questMenuObject) {
    engine::Ref<UINPCInteractionMenu> self(this);
    _uiQuestScrollView = RecyclingRows::Vertical<UIActionMenuContent>(
        _qeustScrollRect.Get(), _questMenuObject->sceneObject(),
        [self](int index, UIActionMenuContent* cell) {
          if (self && cell) self->UpdateQuestListItem(static_cast<std::size_t>(index), *cell);
        },
        {.clone =
             [](engine::Transform* parent) {
               engine::SceneObject* object =
                   UiParts::Rect(parent, "MenuObject", {360, UIActionMenuContent::kButtonHeight}, {0, 0});
               return UIActionMenuContent::Build(*object)->sceneObject();
             },
         .measureCorners = true,
         .reverseIndex = true});
  }
  const std::size_t count = _npcInteractionMenuParam.lstQuest ? _npcInteractionMenuParam.lstQuest->size() : 0;
  // The count must match the stored quest list, because UpdateQuestListItem indexes that list
  // without a range check. Zero empties the view.
  if (_uiQuestScrollView) _uiQuestScrollView->MakeList(static_cast<int>(count));
}

std::vector<engine::Ref<UIActionMenuContent>> UINPCInteractionMenu::QuestEntries() const {
  std::vector<engine::Ref<UIActionMenuContent>> entries;
  const std::size_t count = _npcInteractionMenuParam.lstQuest ? _npcInteractionMenuParam.lstQuest->size() : 0;
  if (!_uiQuestScrollView) return entries;
  for (std::size_t i = 0; i < count; ++i) {
    // An index without a bound cell is skipped, so the result can be shorter than the quest list
    // and a position in it need not be the quest's index.
    if (UIActionMenuContent* entry = _uiQuestScrollView->Get(static_cast<int>(i))) entries.emplace_back(entry);
  }
  return entries;
}

// Binds one quest to a cell that may have shown another before, so the old content is cleared
// first. An unknown quest leaves the cell cleared, with a white label and no new listener.
void UINPCInteractionMenu::UpdateQuestListItem(std::size_t index, UIActionMenuContent& target) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || !_npcInteractionMenuParam.lstQuest) return;
  const std::string questId = (*_npcInteractionMenuParam.lstQuest)[index];
  target.Clear();
  target.SetLabelColor({1, 1, 1, 1});
  const GameQuestData::Ptr row = GameQuestData::Find(questId);
  if (!row) return;
  target.SetLabel(QuestTextFormatter::GetFormattedQuestParameters(questId, GameStringData::Find2(row->quest_title), nullptr));
  MirelDialogManager* quests = MirelDialogManager::GetDefault();
  if (const QuestState* state = quests ? quests->GetQuest(questId) : nullptr) {
    // The icon depends on the first mission's type, with 0 standing in when the quest has no
    // missions. A quest without a state gets no icon here.
    const GameMissionInfo* first = state->missionInfoData.empty() ? nullptr : state->missionInfoData.front().get();
    target.SetIcon(MirelIconCache::GetQuestStatusSprite(state->status(), first ? first->type : 0));
  }
  const std::string tab = row->quest_tab.str();
  // Colour 0 is for the main tab, 1 for sub and 2 for any other tab.
  target.SetButtonColor(_questButtonColorArray[tab == "main" ? 0 : tab == "sub" ? 1 : 2]);
  const int level = actors.ControlActorLevel().value_or(0);
  // Locked means visible but not yet startable. With quest_showlv 10 and quest_reqlv 15, level 12
  // is locked and level 15 is not; level 8 is not locked by this test either. An unknown level
  // counts as 0.
  const bool levelLocked = level >= row->quest_showlv && level < row->quest_reqlv;
  const int reqLevel = row->quest_reqlv;
  engine::Ref<UINPCInteractionMenu> self(this);
  // The lock is the one worked out when the cell was bound, so a level gained since then counts
  // after the next binding. The failed status, in contrast, is read at the press.
  target.SetListener([self, questId, levelLocked, reqLevel] {
    UINPCInteractionMenu* view = self.Get();
    if (!view) return;
    if (levelLocked) {
      HudFace::Get().ShowLeftMessage(CompositeFormat::Format(GameStringData::Find2("QuestUI_dont_level"), {reqLevel}), 0,
                                     0);
      InputCameraFace::Get().HideSelectCursor();
      return;
    }
    MirelDialogManager* dialog = MirelDialogManager::GetDefault();
    QuestAutoQuest* autoQuest = QuestAutoQuest::Current();
    if (autoQuest && dialog && dialog->QuestStatus(questId) == QuestStat::FAILED) {
      // A failed quest: the give-up popup; either answer closes the menu's
      // contents bar.
      autoQuest->ShowQuestGiveupPopup(questId, true, [](int, int) { UIContentsTopbar::Hide(false, true); },
                                      [] { UIContentsTopbar::Hide(false, true); });
      return;
    }
    // The menu's own areas make way before the quest dialog starts; SetActiveMainUI can bring them
    // back.
    UiParts::Show(view->_npcContentPanel.Get(), false);
    UiParts::Show(view->_questList.Get(), false);
    if (dialog) dialog->PlayDialogByQuestID(questId, std::nullopt);
    InputCameraFace::Get().HideSelectCursor();
  });
}

// Switches both areas together without looking at how many buttons or quests there are. An open
// quest dialog follows along: its text is hidden when the menu's areas are.
void UINPCInteractionMenu::SetActiveMainUI(bool bShow) {
  UiParts::Show(_npcContentPanel.Get(), bShow);
  UiParts::Show(_questList.Get(), bShow);
  if (UINPCGameDialog* dialog = UINPCGameDialog::GetDefault(); dialog && dialog->IsShow())
    dialog->SetHideDialogText(!bShow);
}

// The argument is about the child window, so true hides the menu's areas and false shows them.
// Unlike SetActiveMainUI, it leaves the quest dialog alone.
void UINPCInteractionMenu::PlayShowChildWndAnimation(bool bShow) {
  UiParts::Show(_npcContentPanel.Get(), !bShow);
  UiParts::Show(_questList.Get(), !bShow);
}

UIActionMenuContent* UINPCInteractionMenu::ButtonOf(const std::string& ability) const {
  for (const auto& button : _uiActivatedMenuButtonList) {
    UIActionMenuContent* content = button.Get();
    // Being active in the hierarchy is required, so while the panel is hidden no button is found
    // even though the list holds it. If two rows share an ability, the first wins.
    if (content && content->AbilityValue == ability && content->sceneObject()->activeInHierarchy()) return content;
  }
  return nullptr;
}
