/*
 * Gathers NPC entries, ranks them, shows them in a recycling list and turns taps into walk, quest
 * or stop requests. UpdateNpcList drives the whole path: one of two collectors fills lstNpcDatas,
 * RankEntries adds quest data and sorts, and UpdateNpcListUI hands the count to the list, which
 * calls OnItemUpdate for its rows. Rows refer to entries by index, so the list view has to be told
 * whenever the entries change. The selection is kept as a guid instead, which lets it survive a
 * rebuild and a new order.
 */
#include "ui/hud/field/UINpcLocationPanel.h"

#include <algorithm>
#include <map>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/NpcQuestRanking.h"
#include "ui/hud/field/UINpcListItem.h"
#include "ui/framework/RecyclingRows.h"
#include "util/EngineEventExtensions.h"
#include "util/SingleInstance.h"
#include "world/capsule/MirelCapsuleManager.h"

namespace {

constexpr int kAreaTypeUnion = 1;  // MirelAreaType.Union

// The fixed ranks of the shop and portal NPCs by their class names.
int ClassRank(const std::string& klass, int base) {
  static const std::map<std::string, int, std::less<>> ranks = {
      {"shopPotion_01", 10}, {"shopEquip_01", 9}, {"smStone", 8}, {"keeper_01", 7}, {"towerin", 6}};
  const auto it = ranks.find(klass);
  // Classes outside the table keep the base of 0 or 1 from AddFromMenu, so each ranked class, from
  // 6 up to 10, stands above them.
  return it == ranks.end() ? base : it->second;
}

std::string RowName(const GameActorData& row) { return StringsFace::Text(row.NameKey()); }

}  // namespace

UINpcLocationPanel* UINpcLocationPanel::Build(engine::SceneObject& root) {
  UINpcLocationPanel* panel = root.AddComponent<UINpcLocationPanel>();
  engine::Transform* t = root.transform();
  engine::SceneObject* scroll = UiParts::Rect(t, "scrollListView", {320, 260});
  panel->_scrollListView = RecyclingRows::List(*scroll);
  engine::SceneObject* fastMove = UiParts::Rect(t, "acFastMoveObj", {160, 48});
  engine::RectTransform::Of(fastMove)->SetAnchoredPosition({0, -160});
  panel->acFastMoveObj = fastMove;
  panel->_fastMoveUnionBtn = UiParts::Button(fastMove->transform(), "fastMoveUnionBtn", {160, 48});
  panel->_fastMoveUnionBtnText = UiParts::Label(fastMove->transform(), "fastMoveUnionBtnText", {160, 48});
  return panel;
}

UINpcLocationPanel* UINpcLocationPanel::uiNpcLocationPanel() { return SingleInstance<UINpcLocationPanel>::Get(); }

void UINpcLocationPanel::Awake() {
  SingleInstance<UINpcLocationPanel>::Set(this);
  // The listener holds a Ref and looks the panel up at each click, so a click after the panel is
  // gone does nothing.
  const engine::Ref<UINpcLocationPanel> self(this);
  if (engine::Button* button = _fastMoveUnionBtn.Get())
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UINpcLocationPanel* panel = self.Get()) panel->OnClickUnionFastMoveBtn();
        },
        UISoundType::ButtonClick);
  if (engine::Text* label = _fastMoveUnionBtnText.Get()) label->SetText(StringsFace::Text("union_name"));
}

void UINpcLocationPanel::OnEnable() {
  const CapsuleData capsule = MirelCapsuleManager::Instance()->FindCapsuleDataByCUID(
      MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID());
  // The button for moving to the union area is hidden while the player is already in a union
  // capsule.
  SetShowFastMoveToUnion(capsule.capsuleExType != CapsuleExType::UNION);
  // Updated quests change the list's order and its leading quests.
  const engine::Ref<UINpcLocationPanel> self(this);
  _questUpdateListen = QuestsFace::Get().ListenUpdateQuests([self] {
    if (UINpcLocationPanel* panel = self.Get()) panel->UpdateNpcList();
  });
}

void UINpcLocationPanel::OnDisable() {
  // Zero means no listener is registered. Resetting the token after the stop keeps a later disable
  // from stopping the same listener twice.
  if (_questUpdateListen == 0) return;
  QuestsFace::Get().StopListenUpdateQuests(_questUpdateListen);
  _questUpdateListen = 0;
}

void UINpcLocationPanel::OnDestroy() { SingleInstance<UINpcLocationPanel>::Release(this); }

void UINpcLocationPanel::Show(QuestHUDShowType showType) {
  // The type has to be set before UpdateNpcList, which picks the collector by it. Clearing the
  // selection makes a newly shown list start without a marked row.
  _showType = showType;
  _selectedNpcInstanceGuid.clear();
  sceneObject()->SetActive(true);
  UpdateNpcList();
}

void UINpcLocationPanel::Hide() {
  _selectedNpcInstanceGuid.clear();
  sceneObject()->SetActive(false);
}

void UINpcLocationPanel::SetShowFastMoveToUnion(bool isShow) {
  if (engine::SceneObject* obj = acFastMoveObj.Get()) obj->SetActive(isShow);
}

// ---- the entries ----

void UINpcLocationPanel::UpdateNpcList() {
  // CollectWorldmap looks for duplicates among the entries already in the list, so the list must
  // start empty or a rebuild would skip every known NPC.
  lstNpcDatas.clear();
  if (_showType == QuestHUDShowType::Worldmap) {
    CollectWorldmap();
  } else {
    CollectInGame();
  }
  RankEntries();
  UpdateNpcListUI();
}

void UINpcLocationPanel::CollectInGame() {
  for (MirelActor* actor : MirelActorManager::GetActorValueList()) {
    // Only actors whose NPC type carries a world map mark and that have a data row are listed; the
    // row supplies the class, the key and the fallback name.
    if (!actor || !actor->NpcType() || actor->NpcType()->worldMapMark == 0 || !actor->ActorData()) continue;
    const GameActorData& row = *actor->ActorData();
    NpcData data;
    data.actor_guid = actor->Guid();
    data.klass = row.klass.str();
    data.actorKey = row.key;
    data.name = actor->PlayerData().displayName.empty() ? RowName(row) : actor->PlayerData().displayName;
    // AddFromMenu reads data.klass, so the class must be filled in before this call; the world map
    // collector keeps the same order.
    AddFromMenu(data, row.type.str());
    lstNpcDatas.push_back(std::move(data));
  }
}

void UINpcLocationPanel::CollectWorldmap() {
  WorldMapFace& worldmap = WorldMapFace::Get();
  for (const WorldmapNpcInfo& info : worldmap.GetCurAreaNPCInfoData()) {
    // The first record of a guid wins. A repeated guid skips the table lookup and leaves through
    // the same continue as an actor key without a row.
    const bool listed = std::any_of(lstNpcDatas.begin(), lstNpcDatas.end(),
                                    [&info](const NpcData& d) { return d.actor_guid == info.guid; });
    const GameActorData::Ptr row = listed ? nullptr : GameActorData::Find(info.actor_key);
    if (!row) continue;
    NpcData data;
    data.actor_guid = info.guid;
    data.actorKey = info.actor_key;
    data.name = RowName(*row);
    data.klass = row->klass.str();
    // The position is the sum of the record's two offsets: cpos x 10 and local_pos x 1 give 11.
    data.pos = info.cpos + info.local_pos;
    AddFromMenu(data, row->type.str());
    lstNpcDatas.push_back(std::move(data));
  }
  worldmap.ResetNPCIcon();
}

void UINpcLocationPanel::AddFromMenu(NpcData& data, const std::string& actorType) {
  // The class may hold the literal text "null", which ranks one below other classes. This is set
  // before the menu lookup, so an entry without a menu still has a sort key and merely lacks icon
  // and ability.
  data.sort_key = data.klass == "null" ? 0 : 1;
  const GameActionMenuData::Ptr menu =
      GameActionMenuData::GetActionMenuData(NullableString(actorType), NullableString(data.klass));
  if (!menu) return;
  if (menu->abilityIcon && !menu->abilityIcon->empty())
    data.spriteIcon = "UI/Mirel/Npc_Icon/" + menu->abilityIcon->front().str() + ".png";
  if (menu->abilityString && !menu->abilityString->empty())
    data.abilityStr = StringsFace::Text(menu->abilityString->front().str());
}

void UINpcLocationPanel::RankEntries() {
  // Tracks whether the selected guid still occurs among the rebuilt entries; if it does not, the
  // selection is dropped after the sort.
  bool selectionKept = false;
  for (NpcData& data : lstNpcDatas) {
    selectionKept = selectionKept || (!_selectedNpcInstanceGuid.empty() && data.actor_guid == _selectedNpcInstanceGuid);
    data.sort_key = ClassRank(data.klass, data.sort_key);
    const std::optional<NpcQuestState> lead = NpcQuestRanking::Leading(QuestsFace::Get().GetQuestsByNpcID(data.actorKey));
    if (!lead) continue;
    data.quest_tab = lead->quest_tab;
    data.quest_status = lead->status;
    data.quest_id = lead->quest_id;
    // The factor 10000 puts quest weight far above class rank, which is at most 10 and so decides
    // only between equal quest weights. A base of 1 with a quest value of 11 gives 110001, ahead
    // of a potion shop without quests at 10.
    data.sort_key += NpcQuestRanking::SortValue(*lead) * 10000;
  }
  // Descending by key; the stable sort leaves entries with equal keys in the order they were
  // collected, so they don't swap places between rebuilds of the same data.
  std::stable_sort(lstNpcDatas.begin(), lstNpcDatas.end(),
                   [](const NpcData& a, const NpcData& b) { return a.sort_key > b.sort_key; });
  if (!selectionKept) _selectedNpcInstanceGuid.clear();
}

// ---- the rows ----

void UINpcLocationPanel::UpdateNpcListUI() {
  const engine::Ref<UINpcLocationPanel> self(this);
  RecyclingRows::Show(
      _scrollListView.Get(), UINpcListItem::kTemplateName,
      [](engine::Transform* parent) { return UINpcListItem::Build(parent); }, static_cast<int>(lstNpcDatas.size()),
      [self](engine::RecyclingListItem* row, int index) {
        if (UINpcLocationPanel* panel = self.Get()) panel->OnItemUpdate(*row, index);
      });
}

void UINpcLocationPanel::UpdateUI() {
  // Redraws the shown rows from the present entries without collecting or ranking again, which is
  // enough when only the selection changed.
  if (engine::RecyclingListView* list = _scrollListView.Get()) list->RefreshAllShownItems();
}

void UINpcLocationPanel::ClearList() {
  // Empties the view alone; lstNpcDatas and the selection stay, unlike in ClearNPCListUI, which
  // drops the entries as well. A list that is not initialized yet is left untouched.
  if (engine::RecyclingListView* list = _scrollListView.Get(); list && list->isInitialized()) list->SetListItemCount(0);
}

void UINpcLocationPanel::ClearNPCListUI() {
  lstNpcDatas.clear();
  UpdateNpcListUI();
}

void UINpcLocationPanel::DeselectedImageAll() {
  // Goes through the created rows instead of only the shown ones, so a row out of view does not
  // come back with its frame on.
  if (engine::RecyclingListView* list = _scrollListView.Get())
    for (engine::RecyclingListItem* item : list->createdItems())
      if (auto* row = item->sceneObject()->GetComponent<UINpcListItem>()) row->SetSelectedImage(false);
  _selectedNpcInstanceGuid.clear();
}

void UINpcLocationPanel::OnItemUpdate(engine::RecyclingListItem& item, int index) {
  if (index < 0 || index >= static_cast<int>(lstNpcDatas.size())) return;
  auto* row = item.sceneObject()->GetComponent<UINpcListItem>();
  if (!row) return;
  const NpcData& data = lstNpcDatas[static_cast<std::size_t>(index)];
  row->NpcListGuid = data.actor_guid;
  // Rows are reused, so the frame is set both ways on each refill. The empty check keeps an entry
  // without a guid from matching the empty string that stands for no selection.
  row->SetSelectedImage(!data.actor_guid.empty() && data.actor_guid == _selectedNpcInstanceGuid);
  row->Index = index;
  row->SetNpcIcon(data.spriteIcon);
  row->SetQuestIcon(QuestsFace::Get().GetQuestsByNpcID(data.actorKey));
  row->SetNpcName(data.abilityStr.empty() ? data.name : data.name + " (" + data.abilityStr + ")");
  row->SetOrder(index + 1);
  const engine::Ref<UINpcLocationPanel> self(this);
  row->SetOnClickListener([self](const std::string& guid) {
    if (UINpcLocationPanel* panel = self.Get()) panel->OnClickedNpcListItem(guid);
  });
}

// ---- taps ----

const UINpcLocationPanel::NpcData* UINpcLocationPanel::Find(const std::string& guid) const {
  // The returned pointer leads into lstNpcDatas and is valid only until the next rebuild or sort.
  for (const NpcData& data : lstNpcDatas)
    if (data.actor_guid == guid) return &data;
  return nullptr;
}

void UINpcLocationPanel::OnClickedNpcListItem(const std::string& tapped) {
  // A copy: refreshing the rows below gives the tapped row another entry.
  const std::string npcGuid = tapped;
  // Tapping the selected entry again cancels it: the stop carries the player's current position,
  // and the early return keeps a new walk or quest request from following. Without a control actor
  // only the selection is cleared.
  if (npcGuid == _selectedNpcInstanceGuid) {
    _selectedNpcInstanceGuid.clear();
    if (MirelControlActor* self = MirelControlActor::Get()) {
      const engine::Vector3 at = self->Position();
      MirelNetworkFieldServer::SendStopMove(at.x, at.y, at.z);
    }
    UpdateUI();
    return;
  }
  _selectedNpcInstanceGuid = npcGuid;
  UpdateUI();
  const NpcData* data = Find(npcGuid);
  if (!data) return;
  // Only the leading quest found by RankEntries counts here. If it is completable, the quest
  // request replaces the walk request; the entry stays selected in both cases.
  if (!data->quest_id.empty() && data->quest_status == MirelFastBtnQuest::COMPLETABLE) {
    KVNF::cs_quest_action_req req;
    req.set_quest_id(data->quest_id);
    req.set_action(kAutoQuestAction);
    req.set_context(0);
    MirelNetwork::Send(AGENTTYPE::FIELD, req);
    return;
  }
  WorldMapFace::Get().SendTTowermapDestReq(0, 0, false, "", data->actor_guid, 0, 0, 0, engine::Vector3());
}

void UINpcLocationPanel::OnClickUnionFastMoveBtn() { WorldMapFace::Get().SetMoveOptionBtns(kAreaTypeUnion); }
