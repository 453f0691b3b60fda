/*
 * Opens an NPC's menu, fills it from the NPC's action-menu row and runs the ability behind a
 * button. ShowUI finds the row and then either fills the view or runs one ability directly, chosen
 * by an item-drop visit, the row itself or a pending server choice. All of these build the button
 * list in SetActionMenuParam; a direct run looks its ability up in that list and presses the
 * button, so both kinds of press end in OnButtonPressed and the Handlers table. Button callbacks
 * hold the _life flag weakly and do nothing once the menu is gone. HideEvent reports the close and
 * resets the state for the next talk.
 */
#include "features/quests/npc/MirelNPCInteractionMenu.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameDeathPenalty.h"
#include "data/rows/GameQuestData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/npc/UINPCInteractionMenu.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/NetworkNPCInteractionReturnDeleteDebuff.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/CashShopFace.h"
#include "services/CraftingFace.h"
#include "services/DungeonsFace.h"
#include "services/ExchangeFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/MiniGamesFace.h"
#include "services/PvpFace.h"
#include "services/ServantsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/widgets/display/CureAdButton.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/StringHelpers.h"
#include "util/SingleInstance.h"

namespace {

constexpr int kCanvasHud = 8;
constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;

// Gives an empty string both for an index past the end and for an entry that is not a std::string,
// so callers cannot tell the two from an empty value. The pointer form of any_cast yields null
// instead of throwing.
std::string Text(const MirelNPCInteractionMenu::Params& p, std::size_t i) {
  if (i >= p.size()) return {};
  if (const auto* s = std::any_cast<std::string>(&p[i])) return *s;
  return {};
}

// The whole text has to be one number that fits an int: "12" gives 12, while "", "12a" and " 12"
// give none. The ptr check is what refuses trailing characters.
std::optional<int> MirelNPCInteractionMenuInteger(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// An entry that is a number or the text of one; none for anything else.
// The season type comes as a number from the row and from the server's
// pending choice.
std::optional<int> Integer(const MirelNPCInteractionMenu::Params& p, std::size_t i) {
  if (i >= p.size()) return std::nullopt;
  // any_cast matches the stored type exactly, so a 64-bit entry is not found by the int attempts
  // and needs its own.
  if (const auto* n = std::any_cast<int>(&p[i])) return *n;
  if (const auto* n = std::any_cast<std::int32_t>(&p[i])) return *n;
  if (const auto* n = std::any_cast<std::int64_t>(&p[i])) return static_cast<int>(*n);
  return MirelNPCInteractionMenuInteger(Text(p, i));
}

// A pointer to entry i, or null when the column is absent or too short. The columns of one row
// need not be equally long, so each is checked on its own.
template <class T>
const T* At(const record::Array<T>& array, std::size_t i) {
  return array && i < array->size() ? &(*array)[i] : nullptr;
}

MirelTimerEvent::FinishEvent Finish(std::function<void()> fn) {
  return MirelTimerEvent::FinishEvent(MirelTimerEvent::FinishEvent::Function(std::move(fn)));
}

// The list is sorted by ascending weight, so a higher number puts a quest nearer the end.
int TabWeight(const std::string& tab) {
  if (tab == "main") return 10000;
  if (tab == "sub") return 100;
  return 0;
}

}  // namespace

MirelNPCInteractionMenu::MirelNPCInteractionMenu(QuestManager& manager) : manager_(manager) {
  SingleInstance<MirelNPCInteractionMenu>::Set(this);
  _npcInteractionMenuParam.Clear();
}

// Callbacks hold the flag weakly and test its value too, so one that can still lock it sees false
// and returns.
MirelNPCInteractionMenu::~MirelNPCInteractionMenu() {
  *_life = false;
  SingleInstance<MirelNPCInteractionMenu>::Release(this);
}

MirelNPCInteractionMenu* MirelNPCInteractionMenu::GetDefault() {
  return SingleInstance<MirelNPCInteractionMenu>::Get();
}

// Built once, on first use. Several names may share a handler, as the call_create family does.
// Names mapped to call_noEffect are known but do nothing, so Invoke still returns true for them.
const std::map<std::string, MirelNPCInteractionMenu::Handler>& MirelNPCInteractionMenu::Handlers() {
  using M = MirelNPCInteractionMenu;
  static const std::map<std::string, Handler> table = {
      {"call_UI_dimension", &M::call_noEffect},       {"call_UI_pictorial", &M::call_UI_pictorial},
      {"call_UI_skill", &M::call_UI_skill},           {"call_UI_housing", &M::call_UI_housing},
      {"call_UI_constellation", &M::call_UI_constellation}, {"call_UI_stamp", &M::call_UI_stamp},
      {"call_shop", &M::call_shop},                   {"call_colosseum_list", &M::call_colosseum_list},
      {"call_movetry", &M::call_movetry},             {"call_commondisplay_submit", &M::call_commondisplay_submit},
      {"call_smStone", &M::call_smStone},             {"call_smRevive", &M::call_smRevive},
      {"call_goldBox", &M::call_noEffect},            {"call_timeAltar", &M::call_noEffect},
      {"call_makePortalTicket", &M::call_noEffect},   {"call_pocketMenu", &M::call_noEffect},
      {"call_recall", &M::call_noEffect},             {"call_equipEnchant", &M::call_equipEnchant},
      {"call_OptionSuccess", &M::call_equipEnchant},  {"call_enchantSuccession", &M::call_equipEnchant},
      {"call_instance_in", &M::call_instance_in},     {"call_houseinfo", &M::call_houseinfo},
      {"call_storage", &M::call_storage},             {"call_create", &M::call_create},
      {"call_create_equip", &M::call_create},         {"call_create_material", &M::call_create},
      {"call_create_cook", &M::call_create},          {"call_create_house", &M::call_create},
      {"call_quest_board", &M::call_quest_board},     {"call_UI_cashshop", &M::call_UI_cashshop},
      {"call_UI_mission", &M::call_UI_mission},       {"call_UI_maze", &M::call_UI_maze},
      {"call_towerIn", &M::call_towerIn},
      {"call_UI_bag", &M::call_UI_bag},               {"call_UI_guardian", &M::call_UI_guardian},
      {"call_UI_fusion", &M::call_UI_fusion},         {"call_UI_dungeon", &M::call_UI_dungeon},
      {"call_UI_PvP", &M::call_UI_PvP},               {"call_pvp", &M::call_pvp},
      {"call_dye", &M::call_dye},
      {"call_UI_alliance", &M::call_UI_alliance},
      {"call_roulette", &M::call_roulette},
      {"call_instance_out", &M::call_instance_out},
      {"call_UI_exchange", &M::call_UI_exchange},
      {"call_smRecover", &M::call_smRecover},
      {"call_deathpenalty", &M::call_deathpenalty},
      {"call_preset", &M::call_preset},
  };
  return table;
}

// False means the name is not in the table; a handler that decides to do nothing still counts as
// run.
bool MirelNPCInteractionMenu::Invoke(const std::string& ability, const Params& params) {
  const auto it = Handlers().find(ability);
  if (it == Handlers().end()) return false;
  (this->*(it->second))(params);
  return true;
}

bool MirelNPCInteractionMenu::IsShow() const {
  const UINPCInteractionMenu* view = UINPCInteractionMenu::GetDefault();
  return view && view->IsShow();
}

void MirelNPCInteractionMenu::Show(std::function<void()> onHideEvent, float showDelay) {
  // A second call while the menu is open is ignored as a whole, and its onHideEvent is dropped.
  if (IsShow()) return;
  // A copy is kept because the argument is moved into the panel's parameters below, and
  // SetActionMenuParam needs the callback for each rebuild.
  _onHideEvent = onHideEvent;
  UIContentsTopbar::CreateOrGetDefault();
  UIContentsTopbar::ShowDelay = showDelay;
  UIContentsTopbar::PushContents<UINPCInteractionMenu>({std::any(std::move(onHideEvent))});
}

// Returns whether the menu is a direct one. A missing actor gives the key -1, and without a row
// the menu can still open with no ability buttons.
bool MirelNPCInteractionMenu::ShowUI(std::optional<std::int64_t> targetActor, bool isQuestStart) {
  ActorsFace& actors = ActorsFace::Get();
  // Cleared first, so the row of the NPC visited before cannot serve one that has none.
  _curAmData = nullptr;
  if (targetActor) {
    _curActor = targetActor;
    const std::optional<MirelActorInfo> info = actors.GetActor(*targetActor);
    _clickedNpcActorKey = info ? info->gameActorDataKey : -1;
    _actorData = GameActorData::Find(_clickedNpcActorKey);
    // Kept apart from _curActor because the death-penalty requests name the NPC by this id.
    _actorID = *targetActor;
    if (_actorData) _curAmData = GameActionMenuData::GetActionMenuData(_actorData->type, _actorData->klass);
    if (_curAmData && _curAmData->uiResourceBarKey > 0)
      if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->ShowResourceBar_key(_curAmData->uiResourceBarKey);
  } else {
    _curActor.reset();
    _clickedNpcActorKey = -1;
  }
  if (_curAmData) {
    // A row with directMenu above 0 runs its first ability at once instead of waiting for a press.
    _isDirectMenu = _curAmData->directMenu > 0;
    _curAmDataKey = _curAmData->key;
    UIInteractionPushFromActionMenu(0, _curAmDataKey, NpcGuid());
  }
  // Copied now because a direct run sets _isDirectMenu back to false, possibly before this method
  // returns.
  const bool isDirectMenu = _isDirectMenu;
  _isQuestStart = isQuestStart;
  UIFrameworkFace::Get().StopIndicator();
  // A visit from the item-drop information comes before a direct row and before the server's
  // choice. While a normal tutorial plays it is passed over and left stored.
  if (const std::optional<WorldMapFace::ItemDropVisit> visit = WorldMapFace::Get().GetItemDropInfoActionData();
      visit && !TutorialsFace::Get().IsPlayingNormal()) {
    ShowDirectUIForItemDrop(_curAmData.get(), *visit);
    UIFrameworkFace::Get().SetViewCanvas(kCanvasHud, false, 0);
    return isDirectMenu;
  }
  const std::optional<DirectAction> direct = ChooseDirectAction(_curAmData.get());
  if (!direct) {
    ShowNPCInteractionMenuUI(_curAmData.get(), _curActor);
    // The camera moves only if it is not in the NPC mode yet and no quest of this NPC rules the
    // zoom out.
    if (!InputCameraFace::Get().IsCameraState(InputCameraFace::CAMERA_MODE_NPC_INTERACTION) && IsCameraZoom())
      ChangeNPCCamera(true, false, 0.1f, nullptr);
    UIFrameworkFace::Get().SetViewCanvas(kCanvasHud, false, 0);
    return isDirectMenu;
  }
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetActive(false);
  // The ability runs from the camera's callback, perhaps after this method has returned.
  // Everything it needs is therefore captured by value, and the shared pointer keeps the row alive
  // even if another ShowUI replaces _curAmData.
  std::weak_ptr<bool> life = _life;
  std::shared_ptr<GameActionMenuData> row = _curAmData;
  const std::optional<std::int64_t> actor = _curActor;
  InputCameraFace::Get().SetContentSet(InputCameraFace::CONTENT_SET_KEY_NPC, false, true, false,
                                       actor.value_or(0), InputCameraFace::NPC_CAMERA_TYPE_DIRECT_NPC,
                                       [this, life, row, actor, direct] {
                                         const std::shared_ptr<bool> alive = life.lock();
                                         if (!alive || !*alive) return;
                                         ShowDirectUI(true, row.get(), actor, direct->ability, direct->p1,
                                                      direct->p2, direct->p3, direct->p4);
                                         // Only a choice made by the server is used up here, and
                                         // only after it has run.
                                         if (direct->fromPick && actor) ActorsFace::Get().ResetActionMenu(*actor);
                                       });
  UIFrameworkFace::Get().SetViewCanvas(kCanvasHud, false, 0);
  return isDirectMenu;
}

// A direct row comes before a pending server choice. If such a row has no ability, the name stays
// empty and DirectExcuteActionMenu runs nothing, though ShowDirectUI still closes the menu.
std::optional<MirelNPCInteractionMenu::DirectAction> MirelNPCInteractionMenu::ChooseDirectAction(
    const GameActionMenuData* amData) const {
  if (_isDirectMenu && amData) {
    const NullableString* first = At(amData->ability, 0);
    return DirectAction{.ability = first ? first->str() : std::string(), .p1 = std::nullopt, .p3 = std::nullopt,
                        .p4 = std::nullopt};
  }
  if (!_curActor) return std::nullopt;
  const std::optional<MirelPendingActionMenu> pending = ActorsFace::Get().PendingActionMenu(*_curActor);
  return pending ? PendingDirectAction(amData, *pending) : std::nullopt;
}

// The server's choice for the next talk: an ability with its values (value,
// move value, label; a label of "1" is none), else an index into the row,
// run as a press of that row entry's button would. The move value stays the
// row's whole one for an index too: the row's move entries are the fields
// of one address (portal, tag, guid, type, party), so the entry at a button
// index would be a single field and a move asked for by the server would
// never go out.
std::optional<MirelNPCInteractionMenu::DirectAction> MirelNPCInteractionMenu::PendingDirectAction(
    const GameActionMenuData* amData, const MirelPendingActionMenu& pending) {
  DirectAction action{.ability = {}, .p1 = std::nullopt, .p3 = std::nullopt, .p4 = std::nullopt, .fromPick = true};
  if (!pending.ability.empty()) {
    const std::vector<std::string>& values = pending.abilityValues;
    action.ability = pending.ability;
    // For example, the values "5", "3,null,null,2,1" and "1" give p1 "5", that address as p3 and
    // no p4, so the button keeps its own label. Values that are absent likewise leave the button's
    // own in force.
    if (!values.empty()) action.p1 = values[0];
    action.p2 = pending.abilitySeasonType;
    if (values.size() >= 2) action.p3 = values[1];
    if (values.size() > 2 && values[2] != "1") action.p4 = values[2];
    return action;
  }
  // Index 0 stands for no choice, so the row's first entry cannot be picked this way. Negative
  // values are refused before the cast below would turn them into huge indices.
  if (pending.index == 0 || !amData || pending.index < 0) return std::nullopt;
  const auto i = static_cast<std::size_t>(pending.index);
  const NullableString* ability = At(amData->ability, i);
  // An index past the row's abilities is no direct action, and the ordinary menu opens instead.
  if (!ability) return std::nullopt;
  action.ability = ability->str();
  if (const NullableString* v = At(amData->abilityValue, i)) action.p1 = v->str();
  if (const std::int32_t* v = At(amData->abilityseasonType, i)) action.p2 = *v;
  action.p3 = amData->moveAbilityValueStr.str();
  if (const NullableString* v = At(amData->abilityString, i)) action.p4 = GameStringData::Find2(*v);
  return action;
}

// The parameters are rebuilt even when there is no view, so a later direct run still finds its
// buttons.
void MirelNPCInteractionMenu::ShowNPCInteractionMenuUI(const GameActionMenuData* amData,
                                                       std::optional<std::int64_t> actor) {
  SetActionMenuParam(amData, actor);
  if (UINPCInteractionMenu* view = UINPCInteractionMenu::GetDefault()) view->SetData(_npcInteractionMenuParam);
}

// Builds the whole parameter anew: one button per ability of the row, then the quests this NPC has
// to show. It has to run before DirectExcuteActionMenu, which searches the buttons made here.
void MirelNPCInteractionMenu::SetActionMenuParam(const GameActionMenuData* amData, std::optional<std::int64_t> actor) {
  _npcInteractionMenuParam.Clear();
  _npcInteractionMenuParam.curActor = actor;
  _npcInteractionMenuParam.onHideEvent = _onHideEvent;
  _npcInteractionMenuParam.isQuestStart = _isQuestStart;
  if (amData && amData->ability) {
    const std::size_t count = amData->ability->size();
    for (std::size_t i = 0; i < count; ++i) {
      // A filled icon column limits the buttons. With five abilities and three icons, entries 3
      // and 4 are left out; with no icons at all, the five stay.
      if (amData->abilityIcon && !amData->abilityIcon->empty() && i >= amData->abilityIcon->size()) continue;
      ActionMenuBtnParam button;
      button.key = amData->key;
      button.ability = (*amData->ability)[i].str();
      // This ability makes the menu query the NPC's debuff service while it is built, and each
      // rebuild asks again. The cure itself is sent later, from the popup, with another action.
      if (button.ability == "call_deathpenalty") {
        KVNF::cs_delete_debuff_passiveskill_by_npc_req query;
        query.set_action(kDebuffQuery);
        query.set_owner_npc_aid(_actorID);
        Network::NPCInteraction::ReturnDeleteDebuff::Send(&query, {});
      }
      // Columns too short for this entry leave the button's default values in place.
      if (const NullableString* v = At(amData->abilityValue, i)) button.abilityValue = v->str();
      if (const std::int32_t* v = At(amData->abilityseasonType, i)) button.abilitySeasonType = *v;
      if (const NullableString* v = At(amData->abilityString, i)) button.abilityString = GameStringData::Find2(*v);
      if (const NullableString* v = At(amData->abilityUseType, i)) button.abilityUseType = v->str();
      if (const std::int32_t* v = At(amData->abilityUseValue01, i)) button.abilityUseValue01ItemKey = *v;
      if (const std::int32_t* v = At(amData->abilityUseValue02, i)) button.abilityUseValue02Count = *v;
      if (const NullableString* v = At(amData->abilityIcon, i)) button.abilityIcon = v->str();
      button.moveAbilityValue = amData->moveAbilityValueStr.str();
      button.uiResourceBarKey = amData->uiResourceBarKey;
      // Without an open type, or without a content row for it, the button keeps its default and
      // counts as unlocked.
      if (const std::int32_t* openType = At(amData->abilityOpenType, i)) {
        if (const auto content = GameContentsMapData::FindContentMapByKey(*openType)) {
          TutorialsFace& tutorials = TutorialsFace::Get();
          button.isOpenContent = tutorials.IsOpenContentsMapData(content.get());
          button.openingCondition = tutorials.GetOpeningConditionString(content.get());
        }
      }
      std::weak_ptr<bool> life = _life;
      // The size before the push is the place this button will take in the list.
      const std::size_t index = _npcInteractionMenuParam.lstActionMenuBtnParam->size();
      // The press looks its button up by index, not by reference, because the list may have been
      // rebuilt since and a reference would dangle. If the list has become shorter, the press is
      // dropped.
      button.onClickEvent = [this, life, index](const Params& params) {
        const std::shared_ptr<bool> alive = life.lock();
        if (!alive || !*alive || index >= _npcInteractionMenuParam.lstActionMenuBtnParam->size()) return;
        OnButtonPressed((*_npcInteractionMenuParam.lstActionMenuBtnParam)[index], params);
      };
      _npcInteractionMenuParam.lstActionMenuBtnParam->push_back(std::move(button));
    }
  }
  if (_actorData) {
    std::vector<std::pair<int, std::string>> quests;
    for (QuestState* state : manager_.GetQuestsByNpcID(_actorData->key)) {
      // Quests already in progress are left out of the menu's quest list, as are those without a
      // row or with a tab outside the four named below.
      if (state->status() == QuestStat::ACCEPTED) continue;
      const GameQuestData::Ptr& row = state->questData();
      if (!row) continue;
      const std::string tab = row->quest_tab.str();
      if (tab != "main" && tab != "sub" && tab != "repeat" && tab != "board") continue;
      quests.emplace_back(TabWeight(tab), state->quest_id());
    }
    // Ascending order puts repeat and board quests first (0), then sub (100), then main (10000).
    // So main_1, sub_1, repeat_1 becomes repeat_1, sub_1, main_1. The stable sort keeps the
    // manager's order within equal weights.
    std::stable_sort(quests.begin(), quests.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [weight, id] : quests) _npcInteractionMenuParam.lstQuest->push_back(std::move(id));
  }
}

// Presses by hand and direct runs both arrive here, so the content lock holds for both.
void MirelNPCInteractionMenu::OnButtonPressed(const ActionMenuBtnParam& button, const Params& params) {
  // A locked button shows its opening condition for three seconds and runs nothing.
  if (!button.isOpenContent) {
    HudFace::Get().OpenTopMessage(button.openingCondition, kTopMessageSeconds, kTopMessageLayer);
    return;
  }
  // The result is not used: for an ability that is not in the table, the cursor is still hidden.
  Invoke(button.ability, params);
  InputCameraFace::Get().HideSelectCursor();
}

// Empties the menu but leaves the panel open; Hide is what takes it off the topbar.
void MirelNPCInteractionMenu::HideUI() {
  UINPCInteractionMenu* view = UINPCInteractionMenu::GetDefault();
  if (!view) return;
  _npcInteractionMenuParam.Clear();
  view->SetData(_npcInteractionMenuParam);
}

void MirelNPCInteractionMenu::Hide() {
  if (IsShow()) UIContentsTopbar::PopContent<UINPCInteractionMenu>();
}

void MirelNPCInteractionMenu::HideEvent() {
  InputCameraFace& camera = InputCameraFace::Get();
  // The play scene's camera manager is gone while the scene is torn down.
  if (!camera.HasCameraManager()) return;
  // Reached only with a camera manager; during the teardown of a scene the fields below keep their
  // values.
  _isQuestStart = false;
  // The counterpart of the open report in ShowUI. It is sent only if a row was shown (key not -1)
  // and the actor still exists, since NpcGuid looks the actor up.
  if (_curActor && ActorsFace::Get().HasActor(*_curActor) && _actorData && _curAmDataKey != -1)
    UIInteractionPushFromActionMenu(1, _curAmDataKey, NpcGuid());
  // Has to be asked before the resets below, because IsCameraZoom reads _isCameraZoom.
  if (IsCameraZoom()) {
    camera.SetCameraUpdateEnable(true);
    if (camera.IsCameraState(InputCameraFace::CAMERA_MODE_NPC_INTERACTION))
      camera.SetContentSet(InputCameraFace::CONTENT_SET_KEY_NPC, false, false, _isCameraImmediatelyHide, {}, {},
                           nullptr);
  }
  // Holds for one close only: a move or the roulette sets it, and the camera call above has
  // already used it.
  _isCameraImmediatelyHide = false;
  _actorData = nullptr;
  _isCameraZoom = true;
  _curAmDataKey = -1;
}

// Runs one ability of the given row with the button's own parameters, without moving the camera or
// closing the menu.
void MirelNPCInteractionMenu::ExcuteActionMenu(const GameActionMenuData* amData, std::optional<std::int64_t> actor,
                                               const std::string& directAbility) {
  SetActionMenuParam(amData, actor);
  DirectExcuteActionMenu(directAbility, std::nullopt, ActionMenuBtnParam::kNoSeasonType, std::nullopt, std::nullopt);
}

// The list is built first because the ability is looked up in it. The menu closes last and only on
// request, after the ability has had the chance to open its own panel.
void MirelNPCInteractionMenu::ShowDirectUI(bool useCloseNPCMenu, const GameActionMenuData* amData,
                                           std::optional<std::int64_t> actor, const std::string& excuteAbility,
                                           std::optional<std::string> p1, int p2, std::optional<std::string> p3,
                                           std::optional<std::string> p4) {
  SetActionMenuParam(amData, actor);
  DirectExcuteActionMenu(excuteAbility, std::move(p1), p2, std::move(p3), std::move(p4));
  _isDirectMenu = false;
  if (useCloseNPCMenu) Hide();
}

MirelNPCInteractionMenu::DirectAction MirelNPCInteractionMenu::ItemDropAction(
    const GameActionMenuData* amData, const WorldMapFace::ItemDropVisit& visit) {
  // Shop and crafting visits name their ability in linkStr02. The link value travels as the move
  // value, which call_shop and call_create read as their focus: 120 becomes "120" and is parsed
  // back to 120. Other visits run the row's first ability.
  if (visit.linkType == "visitKlass_shop" || visit.linkType == "visitKlass_make") {
    return DirectAction{.ability = visit.linkStr02, .p1 = std::nullopt, .p3 = std::to_string(visit.linkValue01),
                        .p4 = std::nullopt};
  }
  const NullableString* first = amData ? At(amData->ability, 0) : nullptr;
  return DirectAction{.ability = first ? first->str() : std::string(), .p1 = std::nullopt, .p3 = std::nullopt,
                      .p4 = std::nullopt};
}

void MirelNPCInteractionMenu::ShowDirectUIForItemDrop(const GameActionMenuData* amData,
                                                      const WorldMapFace::ItemDropVisit& visit) {
  const DirectAction action = ItemDropAction(amData, visit);
  // The menu is filled in full first, so it stands there behind the ability, and it remains if the
  // camera may not zoom and nothing is run.
  ShowNPCInteractionMenuUI(amData, _curActor);
  // With the camera already on the NPC there is no move to wait for, so the ability runs at once.
  if (InputCameraFace::Get().IsCameraState(InputCameraFace::CAMERA_MODE_NPC_INTERACTION)) {
    SetActionMenuParam(amData, _curActor);
    DirectExcuteActionMenu(action.ability, action.p1, action.p2, action.p3, action.p4);
    _isDirectMenu = false;
  } else if (IsCameraZoom()) {
    ChangeNPCCamera(true, false, 0.1f, [this, action] {
      // Asked again because a tutorial may have started while the camera was turning.
      if (!TutorialsFace::Get().IsPlayingNormal())
        DirectExcuteActionMenu(action.ability, action.p1, action.p2, action.p3, action.p4);
    });
  }
  // Done in each branch, so the next talk does not repeat the visit. The delayed callback has its
  // own copy of the action and does not need the stored visit any more.
  WorldMapFace::Get().ClearItemDropInfoActionData();
}

// Presses the first button with this ability name. If the row has no such button nothing runs,
// which also holds for an ability the server names.
void MirelNPCInteractionMenu::DirectExcuteActionMenu(const std::string& directAbility, std::optional<std::string> p1,
                                                     int p2, std::optional<std::string> p3,
                                                     std::optional<std::string> p4) {
  if (directAbility.empty()) return;
  // A copy: the press may rebuild the menu's buttons.
  const std::vector<ActionMenuBtnParam> buttons = *_npcInteractionMenuParam.lstActionMenuBtnParam;
  for (const ActionMenuBtnParam& button : buttons) {
    if (button.ability != directAbility) continue;
    // The arguments are moved out here, which is sound only because the loop ends with this press.
    button.ExcuteClickEvent(std::move(p1), p2, std::move(p3), std::move(p4));
    return;
  }
}

void MirelNPCInteractionMenu::SetActiveMainUI(bool value) {
  if (UINPCInteractionMenu* view = UINPCInteractionMenu::GetDefault()) view->SetActiveMainUI(value);
}

// A single quest of the clicked NPC with a nonzero Quest_dialogueZoom is enough to keep the camera
// where it is.
bool MirelNPCInteractionMenu::IsCameraZoom() const {
  if (!_isCameraZoom) return false;
  for (QuestState* state : manager_.GetQuestsByNpcID(_clickedNpcActorKey)) {
    const GameQuestData::Ptr& row = state->questData();
    if (row && row->Quest_dialogueZoom != 0) return false;
  }
  return true;
}

// event_type is 0 when the menu opens and 1 when it closes. event_value carries the row's key and
// event_str the NPC's guid, which is empty without an actor.
void MirelNPCInteractionMenu::UIInteractionPushFromActionMenu(int event_type, int event_value,
                                                             const std::string& event_str) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid("actionMenu");
  push.set_event_type(event_type);
  push.set_event_value(event_value);
  push.set_event_str(event_str);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

std::string MirelNPCInteractionMenu::NpcGuid() const {
  return _curActor ? ActorsFace::Get().Guid(*_curActor) : std::string();
}

// Waits for delayTime, then turns the camera and runs the callback. Nothing is reported back if
// the wait ends in vain.
void MirelNPCInteractionMenu::ChangeNPCCamera(bool isShow, bool isImmediately, float delayTime,
                                              std::function<void()> callback) {
  std::weak_ptr<bool> life = _life;
  MirelTimerEvent::PlayOneShot(0.0f, delayTime, nullptr, Finish([this, life, isShow, isImmediately, callback] {
                                 const std::shared_ptr<bool> alive = life.lock();
                                 // The menu may have been destroyed or closed during the wait;
                                 // then neither the camera move nor the callback happens.
                                 if (!alive || !*alive || !IsShow()) return;
                                 // Zoom is judged again after the wait, and it guards only the
                                 // camera: the callback runs even when no zoom is allowed.
                                 if (IsCameraZoom())
                                   InputCameraFace::Get().SetContentSet(InputCameraFace::CONTENT_SET_KEY_NPC, false,
                                                                        isShow, isImmediately, _curActor.value_or(0),
                                                                        InputCameraFace::NPC_CAMERA_TYPE_NPC, nullptr);
                                 // The callback follows a frame after the camera's switch.
                                 if (callback) MirelTimerEvent::PlayOneShot(0.0f, 0.0f, nullptr, Finish(callback));
                               }));
}

// ---- the ability handlers ----

void MirelNPCInteractionMenu::PushMain(const std::string& panelType, const Params& args) {
  UIContentsTopbar::PushContentsOfType(panelType, args);
}

// A panel type that is not registered is logged as a warning, and the caller can leave before it
// changes anything on screen.
bool MirelNPCInteractionMenu::IsPanelAvailable(const std::string& panelType) {
  if (KVUI::UITemplateBehaviourManager::IsRegistered(panelType)) return true;
  engine::Log::Warning("MirelNPCInteractionMenu", "no content panel {}", panelType);
  return false;
}

// Opens a panel on top of the menu. mainPart decides what the menu does meanwhile: Kept leaves it
// visible, Restored hides it until the child closes, and RestoredWithAnimation adds the animation
// both ways.
void MirelNPCInteractionMenu::PushChild(const std::string& panelType, Params args, const Params& abilityParams,
                                        ChildMainPart mainPart) {
  UIContentsTopbar* bar = UIContentsTopbar::GetDefault();
  if (!bar || !IsPanelAvailable(panelType)) return;
  engine::SceneObject* object = KVUI::UITemplateBehaviourManager::CreateOrGetDefault(panelType);
  auto* contents = object ? object->GetComponent<IMainLayerUIContents>() : nullptr;
  // All checks come before the main part is hidden, so a panel that cannot be opened does not
  // leave the menu blank.
  if (!contents) return;
  // The same component seen through two base types; the cast goes across from the contents
  // interface to the behaviour.
  const UIContentsTopbar::PanelRef panel{contents, dynamic_cast<engine::Behaviour*>(contents)};
  std::function<void()> onHide;
  // On closing, the reverse animation is started first and then the main part is shown again. With
  // Kept, onHide stays empty.
  if (mainPart == ChildMainPart::RestoredWithAnimation) {
    if (UINPCInteractionMenu* view = UINPCInteractionMenu::GetDefault()) view->PlayShowChildWndAnimation(true);
    std::function<void()> restore = HideMainUIUntilChildHides();
    onHide = [restore] {
      if (UINPCInteractionMenu* view = UINPCInteractionMenu::GetDefault()) view->PlayShowChildWndAnimation(false);
      restore();
    };
  } else if (mainPart == ChildMainPart::Restored) {
    onHide = HideMainUIUntilChildHides();
  }
  bar->AddContents(panelType, [panel] { return panel; }, true, std::move(onHide), args);
  // Index 3 is the label slot of ActionMenuBtnParam::Parameters, so the panel takes its title from
  // the pressed button. The type is compared first because any_cast by value throws on a mismatch.
  if (abilityParams.size() > 3 && abilityParams[3].type() == typeid(std::string))
    bar->SetTitle(std::any_cast<std::string>(abilityParams[3]));
}

// Hides the main part at once and returns the function that shows it again. The caller has to pass
// that on to whatever closes the child, or the main part stays hidden. Calling it after the menu
// is destroyed does nothing.
std::function<void()> MirelNPCInteractionMenu::HideMainUIUntilChildHides() {
  SetActiveMainUI(false);
  std::weak_ptr<bool> life = _life;
  return [this, life] {
    const std::shared_ptr<bool> alive = life.lock();
    if (alive && *alive) SetActiveMainUI(true);
  };
}

void MirelNPCInteractionMenu::call_noEffect(const Params&) {}
void MirelNPCInteractionMenu::call_UI_pictorial(const Params&) { PushMain("UIPictorialBookPanel", {}); }
void MirelNPCInteractionMenu::call_UI_skill(const Params&) { PushMain("UISkillSettingPanel", {}); }
void MirelNPCInteractionMenu::call_UI_housing(const Params&) { PushMain("UI.PrivateLand.UIPrivateLandInformation", {}); }
void MirelNPCInteractionMenu::call_UI_constellation(const Params&) { PushMain("UIConstellationPanel", {}); }
void MirelNPCInteractionMenu::call_UI_stamp(const Params&) { PushMain("UIStampPanel", {}); }

void MirelNPCInteractionMenu::call_shop(const Params& p) {
  if (!IsPanelAvailable("UIInGameShopPanel")) return;
  // The season may come as a number or as text; anything else counts as 0.
  const int season = Integer(p, 1).value_or(0);
  // The move value slot doubles as the focus. "120" from an item-drop visit gives 120, while an
  // address such as "3,null,null,2,1" is not a single number and gives 0.
  const int focus = p.size() > 2 ? MirelNPCInteractionMenuInteger(Text(p, 2)).value_or(0) : 0;
  PushChild("UIInGameShopPanel",
            {std::any(Text(p, 0)), std::any(season), std::any(_curActor.value_or(0)), std::any(focus)}, p,
            ChildMainPart::RestoredWithAnimation);
}

void MirelNPCInteractionMenu::call_colosseum_list(const Params&) {
  MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_freefight_entry_list_req());
}

// Reads the address in the move value as portal, tag, guid, move type and party. "3,null,null,2,1"
// asks for portal 3 with empty tag and guid, move type 2 and the party coming along.
void MirelNPCInteractionMenu::call_movetry(const Params& p) {
  const std::vector<std::string> fields = StringHelpers::Split(Text(p, 2), ',');
  // An address with fewer than five fields sends nothing and leaves the menu open.
  if (fields.size() < 5) return;
  auto field = [&](std::size_t i) { return fields[i] == "null" ? std::string() : fields[i]; };
  KVNF::cs_channel_action_move_req req;
  req.set_portalidx(static_cast<std::int16_t>(MirelNPCInteractionMenuInteger(field(0)).value_or(0)));
  req.set_tagid(field(1));
  req.set_guid(field(2));
  req.set_movetype(static_cast<std::int16_t>(MirelNPCInteractionMenuInteger(field(3)).value_or(0)));
  req.set_partymove(MirelNPCInteractionMenuInteger(field(4)).value_or(0) > 0);
  // Set ahead of the hide, since HideEvent reads this flag when it gives the camera back.
  _isCameraImmediatelyHide = true;
  UIContentsTopbar::Hide(true, true);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Expects up to five numbers: context, id, sub id, submit type and button id. Those left out are
// sent as 0. A menu button passes a string as its first parameter, so its press ends here without
// a request.
void MirelNPCInteractionMenu::call_commondisplay_submit(const Params& p) {
  std::int64_t values[5] = {0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < p.size() && i < 5; ++i) {
    if (const auto* v = std::any_cast<std::int64_t>(&p[i])) values[i] = *v;
    else if (const auto* n = std::any_cast<int>(&p[i])) values[i] = *n;
    else return;  // an entry of another kind: nothing is sent
  }
  KVNF::cs_commondisplay_submit_req req;
  req.set_context(values[0]);
  req.set_id(static_cast<std::int32_t>(values[1]));
  req.set_sub_id(static_cast<std::int32_t>(values[2]));
  req.set_submit_type(static_cast<std::int32_t>(values[3]));
  req.set_button_submit_id(static_cast<std::int32_t>(values[4]));
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Making and reviving share one panel, and the string argument tells it which of the two to show.
void MirelNPCInteractionMenu::call_smStone(const Params& p) {
  PushChild("UISummonStoneNpcPanel", {std::any(std::string("MAKE_SMSTONE"))}, p, ChildMainPart::RestoredWithAnimation);
}

void MirelNPCInteractionMenu::call_smRevive(const Params& p) {
  PushChild("UISummonStoneNpcPanel", {std::any(std::string("REVIVE_SMSTONE"))}, p, ChildMainPart::RestoredWithAnimation);
}

void MirelNPCInteractionMenu::call_equipEnchant(const Params& p) {
  // The value is passed on unconverted, and as an empty any when there are no parameters.
  PushChild("UIEnchantSystemPanel", {p.empty() ? std::any() : p[0]}, p, ChildMainPart::Restored);
}

void MirelNPCInteractionMenu::call_instance_in(const Params& p) {
  const std::string value = Text(p, 0);
  // An empty value means group 0 and "7" means group 7, while a text that is not a number opens
  // nothing.
  const std::optional<int> group = value.empty() ? std::optional<int>(0) : MirelNPCInteractionMenuInteger(value);
  if (group) PushMain("UIInstantDungeon", {std::any(*group)});
}

void MirelNPCInteractionMenu::call_houseinfo(const Params& p) {
  PushChild("UI.PrivateLand.UIPrivateLandSkinManagement", {}, p, ChildMainPart::Restored);
}

void MirelNPCInteractionMenu::call_storage(const Params& p) { PushChild("UIItemStoragePanel", {}, p, ChildMainPart::Restored); }

void MirelNPCInteractionMenu::call_create(const Params& p) {
  // The size is checked first, since both p[0] and p[1] are used below. A season given as text is
  // refused here, unlike in call_shop.
  if (p.size() < 2 || p[1].type() != typeid(int)) return;  // the season type must be a number
  const int focus = p.size() > 2 ? MirelNPCInteractionMenuInteger(Text(p, 2)).value_or(0) : 0;
  PushChild("UIMakingPanel", {p[0], p[1], std::any(focus)}, p, ChildMainPart::Kept);
}

void MirelNPCInteractionMenu::call_quest_board(const Params&) {
  PushMain("UIQuestBoardPanel", {});
  // The board opens in any case; only the title needs the NPC's row, from which it takes the name.
  if (!_actorData) return;
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault())
    bar->SetTitle(_actorData->Name());
}

void MirelNPCInteractionMenu::call_UI_cashshop(const Params& p) {
  const std::string value = Text(p, 0);
  // An empty value becomes an empty parameter list, so the panel gets no argument at all instead
  // of a blank one. call_UI_mission does the same.
  PushMain("UICashShopPanel", value.empty() ? Params{} : Params{std::any(value)});
}

void MirelNPCInteractionMenu::call_UI_mission(const Params& p) {
  const std::string value = Text(p, 0);
  PushMain("UIMissionPanel", value.empty() ? Params{} : Params{std::any(value)});
}

void MirelNPCInteractionMenu::call_towerIn(const Params&) {
  // The entry information over the stone it takes; both buttons only close it.
  UIFrameworkFace::MessageBox box;
  box.text = GameStringData::Find2("UI_towerIn_Info");
  auto stone = std::make_shared<KVNF::InvenItem>();
  // One piece of the entry item is built locally just to be shown in the box; nothing is taken
  // from the player here.
  stone->mutable_item()->set_key(kTowerEntryItemKey);
  stone->mutable_item()->set_count(1);
  box.items = {std::move(stone)};
  box.onConfirm = [] {};
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

// The services of other subsystems reached through their faces.
void MirelNPCInteractionMenu::call_UI_bag(const Params&) { ItemsFace::Get().OpenInventory(); }

void MirelNPCInteractionMenu::call_instance_out(const Params&) {
  DungeonsFace& dungeons = DungeonsFace::Get();
  // The exit request goes out only while an instant dungeon is being managed.
  if (dungeons.HasInstantDungeonManager()) dungeons.SendDungeonExitReq();
}

// The presets live in the inventory: while at most one is stored and their
// content is still locked by level, the button says the level they open at;
// otherwise it makes room for an inventory that is not shown.
void MirelNPCInteractionMenu::call_preset(const Params&) {
  ItemsFace& items = ItemsFace::Get();
  if (ActorsFace::Get().HasControlActor() && items.GetNumPresetItem() <= 1) {
    const GameContentsMapData::Ptr row = GameContentsMapData::GetPresetByContentsType(1);
    // With no row, with a condition other than level, or with the content already open, the press
    // goes on to the inventory part below.
    if (row && row->conditionType.str() == "level" && !TutorialsFace::Get().IsOpenContentsMapData(row.get())) {
      HudFace::Get().ShowLeftMessage(
          CompositeFormat::Format(GameStringData::Find2("popUp_preset_needlv"), {row->conditionValue01_i}), 0, 0);
      return;
    }
  }
  if (items.HasInventoryPanel() && !items.IsInventoryPanelShown()) SetActiveMainUI(false);
}

void MirelNPCInteractionMenu::call_UI_exchange(const Params& p) {
  // Without parameters the first tab, 0, is used; otherwise the exchange turns the tab's name into
  // its index.
  const int tab = p.empty() ? 0 : ExchangeFace::Get().GetTabIndexByTabString(Text(p, 0));
  PushMain("UIExchangePanel", {std::any(tab)});
}

// The death penalty's cure: paid with the item of the player's level, or
// with a rewarded advertisement while cures by advertisement are left.
void MirelNPCInteractionMenu::call_deathpenalty(const Params&) {
  // Copied because the answer comes later, when _actorID may already name another NPC. The
  // callback does not capture the menu, so it does not depend on the menu still existing.
  const std::int64_t npc = _actorID;
  CashShopFace::Get().SendAdInfo(
      CureAdButton::kAdKey, [npc](const KVNF::sc_ad_info_res& info) { ShowDeathPenaltyCure(npc, info); }, nullptr);
}

void MirelNPCInteractionMenu::ShowDeathPenaltyCure(std::int64_t npc, const KVNF::sc_ad_info_res& info) {
  ActorsFace& actors = ActorsFace::Get();
  // Asked when the answer is in, since the player may have gone in the meantime.
  if (!actors.HasControlActor()) return;
  // The price depends on the player's level; a level without a row gives item key 0 and count 0 on
  // the confirm button.
  const GameDeathPenalty::Ptr cost = GameDeathPenalty::Find(actors.ControlActorLevel().value_or(0));
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> node = Shortcut::Popup::UIPopupOpen::Get();
  if (!node) return;
  node->SetId(kDeathPenaltyPopupId);
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("popUp_deathPenaltycure1");
  node->AddButton(Shortcut::Popup::UIPopupOpen::ButtonType::Cancel);
  node->AddButton(Shortcut::Popup::UIPopupOpen::ButtonType::Confirm)
      ->SetUseItem(cost ? cost->reviveDebuffItemKey : 0, cost ? cost->reviveDebuffItemNum : 0)
      ->SetOnClick([npc] {
        KVNF::cs_delete_debuff_passiveskill_by_npc_req cure;
        cure.set_action(kDebuffCure);
        cure.set_owner_npc_aid(npc);
        Network::NPCInteraction::ReturnDeleteDebuff::Send(&cure, {});
      });
  // The advertisement button is added only if the server answered with result 0. The popup and its
  // item button appear either way.
  if (info.result() == 0)
    CureAdButton::Add(*node, info.deathpenalty_cure_count(), info.deathpenalty_cure_max_count(), info,
                      kDeathPenaltyPopupId);
  node->Execute();
}

// The servants' cure: the server quotes its price first.
void MirelNPCInteractionMenu::call_smRecover(const Params&) {
  // The first of two requests: this one asks for the price, and confirming the popup sends the one
  // that cures.
  ServantsFace::Get().SendServantCure(kCurePrice, [](const KVNF::sc_summoned_monster_cure_res& res) { ShowUIPopup(res); });
}

void MirelNPCInteractionMenu::ShowUIPopup(const KVNF::sc_summoned_monster_cure_res& msg) {
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetModal(true)->SetHasCloseButton(true);
  switch (msg.result()) {
    // These three results lead to the price and the offer to cure, while 2 and 3 say that there is
    // no guardian and offer only a button to close.
    case 0:
    case 1:
    case 4: {
      std::string text = CompositeFormat::Format(GameStringData::Find2("smUI_RecoverConfirm"), {msg.cost()});
      // The text holds a line break as two characters, a backslash and an n. Each pair is replaced
      // by one newline, and the search goes on just behind it.
      for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
      box->SetContents(std::move(text))
          ->SetPositiveAction([] {
            // The second request, sent only on confirmation; its answer goes to the result popup.
            ServantsFace::Get().SendServantCure(
                kCure, [](const KVNF::sc_summoned_monster_cure_res& res) { ShowCureMonsterResultPopup(res); });
          })
          ->SetNegativeAction([] {});
      break;
    }
    case 2:
    case 3:
      box->SetContents(GameStringData::Find2("smUI_Err_Recover_NoGuardian"))->SetPositiveAction([] {});
      break;
    default:
      break;
  }
  UIPopupManager::Show(box);
}

void MirelNPCInteractionMenu::ShowCureMonsterResultPopup(const KVNF::sc_summoned_monster_cure_res& msg) {
  std::string text;
  // 0 is a success and 4 means too little gold. Result 1 shows its name as it stands, without a
  // lookup in the string table.
  if (msg.result() == 0) text = GameStringData::Find2("smUI_RecoverSuccess");
  if (msg.result() == 1) text = "SUMMONED_MONSTER_CURE_RESULT_ERROR";
  if (msg.result() == 4) text = GameStringData::Find2("smUI_Err_Recover_NoGold");
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetModal(true)->SetHasCloseButton(true)->SetContents(std::move(text))->SetPositiveAction([] {});
  UIPopupManager::Show(box);
}

void MirelNPCInteractionMenu::call_UI_guardian(const Params&) { ServantsFace::Get().OpenServantManagement(); }

void MirelNPCInteractionMenu::call_UI_fusion(const Params&) { CraftingFace::Get().OpenFusion(); }

void MirelNPCInteractionMenu::call_UI_dungeon(const Params& p) {
  // A value that is empty or not a number counts as 0.
  DungeonsFace::Get().ShowDungeonUI(MirelNPCInteractionMenuInteger(Text(p, 0)).value_or(0), 0, true);
}

void MirelNPCInteractionMenu::call_UI_PvP(const Params&) { PvpFace::Get().OpenPvPPanel("pvp_raid_ai"); }

// The alliance battle's panel, opened by its view name.
void MirelNPCInteractionMenu::call_UI_alliance(const Params&) { UIFrameworkFace::Get().OpenView("alliance_war"); }

// The player sits down at the roulette table: the mini-game mode closes
// the menu with the other content panels, and its camera takes over from
// the menu's at once.
void MirelNPCInteractionMenu::call_roulette(const Params&) {
  // Set before the mode is entered, because entering it closes the menu and HideEvent then reads
  // the flag.
  _isCameraImmediatelyHide = true;
  MiniGamesFace::Get().EnterRouletteMode(NpcGuid());
}

void MirelNPCInteractionMenu::call_pvp(const Params&) {
  engine::Log::Info("MirelNPCInteractionMenu", "call_pvp");
  HudFace::Get().OpenContent("pvp");
  SetActiveMainUI(false);
}

void MirelNPCInteractionMenu::call_dye(const Params&) {
  // The argument is evaluated first, so the main part is already hidden when the dyeing panel
  // opens; the panel receives the function that brings it back.
  CraftingFace::Get().ShowDyeingPanel(HideMainUIUntilChildHides());
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(GameStringData::Find2("dye_title"));
}

void MirelNPCInteractionMenu::call_UI_maze(const Params& p) {
  // The maze panel opens only for a button without a value; with one, the press does nothing.
  if (Text(p, 0).empty()) PushMain("UIInstantMazePanel", {});
}
