/*
 * Runs the popup that lists the quests, party members, friends or NPCs found at one map spot,
 * identified by its cuid. Show records the cuid, hides the marker it was opened from, sets up the
 * tabs and picks one. OnChangeCatagoryTab then refills the row vector from the services, and
 * Refresh gives the row count to a recycling list, which asks DetailListUpdateItem for each row by
 * index. Update closes the popup on a click outside, and Hide brings the marker back.
 */
#include "features/worldmap/headinfo/UIWorldmapIconDetailHeadInfo.h"

#include <algorithm>

#include "data/rows/GameActorData.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/worldmap/headinfo/UIWorldmapIconDetailHeadInfoItem.h"
#include "features/worldmap/headinfo/UIWorldmapIconHeadInfo.h"
#include "features/worldmap/map/MirelWorldmapPositionIcon.h"
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

namespace {

using Row = UIWorldmapIconDetailHeadInfo::DetailHeadInfoItemData;

constexpr engine::Vector2 kPopupSize{500, 420};
constexpr engine::Vector2 kRowSize{460, 56};

// SetFriendMember uses this to leave out friends who are in the party, so one person does not fill
// two rows on the "ALL" tab.
bool IsPartyGuid(const std::string& guid) {
  for (const KVNF::PartyMember* member : GuildsPartiesFace::Get().GetPartyMembersWithoutMe())
    if (member && member->guid() == guid) return true;
  return false;
}

// A party member whose actor stands in the field as a stone monster is
// not listed.
bool IsStoneMonster(std::int64_t actorId) {
  // An actor the service does not know counts as no stone monster, so that member stays listed.
  const std::optional<MirelActorInfo> actor = ActorsFace::Get().GetActor(actorId);
  return actor && actor->actorTypeValue == ActorsFace::STONE_MONSTER;
}

}  // namespace

void UIWorldmapIconDetailHeadInfo::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIWorldmapIconDetailHeadInfo>();
}

UIWorldmapIconDetailHeadInfo* UIWorldmapIconDetailHeadInfo::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while its parts are added and wired; its earlier state is restored at
  // the end.
  root.SetActive(false);
  engine::RectTransform* area = engine::RectTransform::Of(&root);
  area->SetSizeDelta(kPopupSize);
  auto* popup = root.AddComponent<UIWorldmapIconDetailHeadInfo>();
  // The touch area is the root itself, so the opening tween scales the whole popup and the outside
  // click is tested against all of it.
  popup->_touchAreaTransform = area;
  engine::Transform* t = root.transform();
  engine::SceneObject* tabs = UiParts::Rect(t, "_iconCatagoryTab", {kPopupSize.x, 56}, {0, 170});
  // Slot i sits at x = -180 + 120 * i, so the four tabs Show can fill ("ALL", party, friend,
  // quest) stand at -180, -60, 60 and 180.
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", kTabSlots), {.size = engine::Vector2{100, 52}, .first = engine::Vector2{-180, 0}, .step = {120, 0}});
  popup->_iconCatagoryTab = tabs->AddComponent<UICatagoryTab>();
  engine::SceneObject* list = UiParts::Rect(t, "_iconListScrollView", {kPopupSize.x, 320}, {0, -40});
  engine::ScrollRect* scroll = RecyclingRows::ScrollOver(*list, RecyclingRows::Axis::Down);
  popup->_iconListScrollView = scroll;
  engine::SceneObject* row = UiParts::Rect(scroll->content(), "_iconInfoItem", kRowSize);
  UIWorldmapIconDetailHeadInfoItem::Build(*row);
  row->SetActive(false);
  popup->_iconInfoItem = row;
  root.SetActive(wasActive);
  return popup;
}

std::string UIWorldmapIconDetailHeadInfo::GetIconPath(WorldmapIconType type) {
  switch (type) {
    case WorldmapIconType::FRIEND:
      return "UI/Mirel/world_map/ingame_n_party_icon_03.png";
    case WorldmapIconType::PARTY:
      return "UI/Mirel/world_map/2022_qb_world_map_n_party.png";
    case WorldmapIconType::QUEST_ACTIVE:
    case WorldmapIconType::QUEST_COMPLETABLE:
      return "UI/Mirel/Npc_Icon/npc_menuIcon_q_w.png";
    case WorldmapIconType::NPC:
      return "UI/Mirel/Npc_Icon/npc_menuIcon_waypoint_w.png";
    // Types without a fixed picture give an empty path. NPC rows carry their own path and do not
    // use the one above.
    default:
      return std::string();
  }
}

void UIWorldmapIconDetailHeadInfo::Show(const std::string& target_cuid, WorldmapIconFlag catagoryTabFlag,
                                        UIWorldmapIconHeadInfo* uiHeadInfo, WorldmapIconFlag selectTabFlag) {
  // Set before any tab is chosen, because the Set... methods that gather rows filter by it.
  _currentCUID = target_cuid;
  _uiHeadInfo = uiHeadInfo;
  // No tab has index -1, so the tab chosen below is always rebuilt. Without the reset, opening
  // another spot on the same tab would return early and keep the old rows.
  _currentSelectedTab = -1;
  sceneObject()->SetActive(true);
  if (uiHeadInfo) {
    // The popup takes its place from the marker and is then pushed back inside the screen if
    // needed.
    SetPosition(uiHeadInfo->sceneObject()->transform()->position());
    uiHeadInfo->sceneObject()->SetActive(false);
  }
  // Entry 0 is "ALL" with an empty icon path. Both vectors grow together, so one index names a tab
  // in either: flags for party and quest give ALL, PARTY, QUEST_ACTIVE as 0, 1, 2 and three paths.
  _lstCatagoryTabType = {WorldmapIconFlag::ALL};
  std::vector<std::string> iconPaths{std::string()};
  for (WorldmapIconType type : {WorldmapIconType::PARTY, WorldmapIconType::FRIEND, WorldmapIconType::QUEST_ACTIVE}) {
    if (!HasFlag(catagoryTabFlag, FlagOf(type))) continue;
    _lstCatagoryTabType.push_back(FlagOf(type));
    iconPaths.push_back(GetIconPath(type));
  }
  // The last category tab the select flags name; "ALL" when none.
  int index = 0;
  // Starts at 1 because 0 is the fallback. With all three categories present, select flags naming
  // party and quest end at index 3, the quest tab.
  for (std::size_t i = 1; i < _lstCatagoryTabType.size(); ++i)
    if (HasFlag(selectTabFlag, _lstCatagoryTabType[i])) index = static_cast<int>(i);
  if (UICatagoryTab* tabs = _iconCatagoryTab.Get()) {
    // The tab callback may fire after the popup is gone, so it holds a reference that is checked
    // on use and not a bare pointer.
    engine::Ref<UIWorldmapIconDetailHeadInfo> self(this);
    // "ALL" is written out; the category tabs show their icons only.
    std::vector<std::string> names(_lstCatagoryTabType.size());
    names[0] = "ALL";
    std::vector<bool> shown(_lstCatagoryTabType.size(), false);
    shown[0] = true;
    tabs->SetTabNames(names)
        ->SetIsShowTabNames(shown)
        ->SetTabIconPath(iconPaths)
        ->SetValueChangedEvent([self](int tab) {
          if (UIWorldmapIconDetailHeadInfo* live = self.Get()) live->OnChangeCatagoryTab(tab);
        })
        ->SetToggleOnIndex(index)
        ->Apply();
  }
  // Fills the list even when there is no tab strip. If the strip has already reported this index,
  // the check for an unchanged tab makes this call do nothing.
  OnChangeCatagoryTab(index);
  PopTouchArea();
}

// The touch area pops open from a fifth of its size; with no tween to
// spare it opens at once.
void UIWorldmapIconDetailHeadInfo::PopTouchArea() {
  engine::RectTransform* area = _touchAreaTransform.Get();
  if (!area) return;
  // An earlier pop still running would go on writing the scale alongside the new one.
  engine::Tween::Cancel(area);
  if (engine::Tween::IsAtCapacity()) {
    // Written out because the cancelled tween may have stopped part way.
    area->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    return;
  }
  area->SetLocalScale(engine::Vector3(kTouchAreaStartScale, kTouchAreaStartScale, kTouchAreaStartScale));
  engine::Tween::Scale(area, engine::Vector3(1.0f, 1.0f, 1.0f), kTouchAreaPopSeconds);
}

// Keeps the popup inside the screen, 10 pixels from an edge it crossed.
void UIWorldmapIconDetailHeadInfo::SetPosition(const engine::Vector3& pos) {
  engine::Transform* t = sceneObject()->transform();
  t->SetPosition(pos);
  engine::RectTransform* area = _touchAreaTransform.Get();
  if (!area) return;
  // Corner 0 is bottom left and corner 2 top right. They are compared with the screen size
  // directly, which relies on world units being screen pixels.
  const auto corners = area->GetWorldCorners();
  const engine::Vector3 bottomLeft = corners[0];
  const engine::Vector3 topRight = corners[2];
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  float dx = 0.0f;
  float dy = 0.0f;
  // With a margin of 10, a left edge at -30 gives dx = 40 and lands at 10; on a screen 1920 wide a
  // right edge at 1950 gives -40 and lands at 1910. An edge that is close but not across, such as
  // 3, is not moved.
  if (bottomLeft.x < 0.0f) dx += kScreenMargin - bottomLeft.x;
  if (topRight.x > width) dx += width - topRight.x - kScreenMargin;
  if (bottomLeft.y < 0.0f) dy += kScreenMargin - bottomLeft.y;
  if (topRight.y > height) dy += height - topRight.y - kScreenMargin;
  if (dx != 0.0f || dy != 0.0f) t->SetPosition(t->position() + engine::Vector3(dx, dy, 0.0f));
}

void UIWorldmapIconDetailHeadInfo::OnChangeCatagoryTab(int index) {
  // Choosing the open tab again leaves the rows as they are.
  if (index == _currentSelectedTab) return;
  if (index < 0 || index >= static_cast<int>(_lstCatagoryTabType.size())) return;
  _currentSelectedTab = index;
  // The gathering methods only append, which lets "ALL" run three of them in turn; the rows of the
  // previous tab must go first.
  _lstDetailHeadInfoItemData.clear();
  switch (_lstCatagoryTabType[static_cast<std::size_t>(index)]) {
    case WorldmapIconFlag::PARTY:
      SetPartyMember();
      break;
    case WorldmapIconFlag::QUEST_ACTIVE:
      SetQuest();
      break;
    case WorldmapIconFlag::NPC:
      SetNPC();
      break;
    case WorldmapIconFlag::ALL:
      // The call order is the row order: quests, then party members, then friends.
      SetQuest();
      SetPartyMember();
      SetFriendMember();
      break;
    case WorldmapIconFlag::FRIEND:
      SetFriendMember();
      break;
    default:
      break;
  }
  // Also runs when nothing was gathered, so that an empty tab clears the list.
  Refresh();
}

void UIWorldmapIconDetailHeadInfo::SetQuest() {
  // The service already selects by cuid, so the only test left is whether the quest is known.
  for (const QuestsFace::CapsuleQuest& quest : QuestsFace::Get().GetQuestsByCUID(_currentCUID)) {
    if (!quest.known) continue;
    Row row;
    row.iconType = WorldmapIconType::QUEST_ACTIVE;
    row.descStr = row.nickName = quest.title;
    row.questId = quest.quest_id;
    _lstDetailHeadInfoItemData.push_back(std::move(row));
  }
}

void UIWorldmapIconDetailHeadInfo::SetPartyMember() {
  const std::int64_t me = ActorsFace::Get().ControlActorId();
  for (const KVNF::PartyMember* member : GuildsPartiesFace::Get().GetPartyMembersWithoutMe()) {
    // The actor lookup stands last, so it runs only for members who are at this spot.
    if (!member || member->id() == me || member->cuid() != _currentCUID || IsStoneMonster(member->id())) continue;
    Row row;
    row.iconType = WorldmapIconType::PARTY;
    row.descStr = row.nickName = member->name();
    row.guid = member->guid();
    row.partyNumber = member->index();
    _lstDetailHeadInfoItemData.push_back(std::move(row));
  }
}

void UIWorldmapIconDetailHeadInfo::SetFriendMember() {
  for (const ChatFace::FriendLocation& friendAt : ChatFace::Get().GetFriendLocations()) {
    // Party members are left out on the friend tab as well, not just on "ALL".
    if (friendAt.cuid != _currentCUID || IsPartyGuid(friendAt.guid)) continue;
    Row row;
    row.iconType = WorldmapIconType::FRIEND;
    row.descStr = row.nickName = friendAt.nickName;
    row.guid = friendAt.guid;
    _lstDetailHeadInfoItemData.push_back(std::move(row));
  }
}

void UIWorldmapIconDetailHeadInfo::SetNPC() {
  for (const WorldmapNpcInfo& npc : WorldMapFace::Get().GetCurAreaNPCInfoData()) {
    if (npc.cuid != _currentCUID) continue;
    const GameActorData::Ptr actor = GameActorData::Find(npc.actor_key);
    // An unknown actor gives an empty path and the entry is skipped, which is why the name lookup
    // further down can use the actor without a check of its own.
    const std::string iconPath = actor ? MirelWorldmapPositionIcon::NpcIconPath(npc.actor_key) : std::string();
    if (iconPath.empty()) continue;
    Row row;
    row.iconType = WorldmapIconType::NPC;
    row.iconPath = iconPath;
    row.descStr = row.nickName = StringsFace::Text(actor->NameKey());
    row.guid = npc.guid;
    _lstDetailHeadInfoItemData.push_back(std::move(row));
  }
}

void UIWorldmapIconDetailHeadInfo::Refresh() {
  // The recycling list is made once, on the first refresh that has both the scroll area and the
  // row template; later refreshes only give it a new count.
  if (!_uiItemListScrollView && _iconListScrollView && _iconInfoItem) {
    engine::Ref<UIWorldmapIconDetailHeadInfo> self(this);
    _uiItemListScrollView = RecyclingRows::Vertical<UIWorldmapIconDetailHeadInfoItem>(
        _iconListScrollView.Get(), _iconInfoItem.Get(),
        [self](int index, UIWorldmapIconDetailHeadInfoItem* item) {
          if (UIWorldmapIconDetailHeadInfo* live = self.Get()) live->DetailListUpdateItem(index, item);
        },
        {.clone = [](engine::Transform* parent) {
          engine::SceneObject* cell = UiParts::Rect(parent, "_iconInfoItem", kRowSize);
          UIWorldmapIconDetailHeadInfoItem::Build(*cell);
          return cell;
        }});
  }
  // The row vector must be complete by now, because binding reads it by index. A count of 0
  // empties the list.
  if (_uiItemListScrollView) _uiItemListScrollView->MakeList(static_cast<int>(_lstDetailHeadInfoItemData.size()), 0);
}

void UIWorldmapIconDetailHeadInfo::BindFriend(const Row& data, UIWorldmapIconDetailHeadInfoItem* item, bool party) {
  // The button callback outlives this call, and data refers into a vector that the next tab change
  // clears, so the strings are copied.
  const std::string guid = data.guid;
  const std::string nickName = data.nickName;
  auto info = [guid, nickName] { ChatFace::Get().ShowUserInfoPopup(guid, nickName); };
  const std::string caption = StringsFace::Text("btn_action06");
  // Party and friend rows share the caption and the user info action; a party row passes its party
  // number where a friend row passes an icon path.
  if (party)
    item->SetPartyData(data.descStr, caption, data.partyNumber, info, nullptr);
  else
    item->SetData(WorldmapIconType::FRIEND, GetIconPath(WorldmapIconType::FRIEND), data.descStr, caption, info,
                  nullptr);
}

void UIWorldmapIconDetailHeadInfo::DetailListUpdateItem(int index, UIWorldmapIconDetailHeadInfoItem* item) {
  // An index beyond the present rows is ignored and the item keeps what it showed.
  if (!item || index < 0 || index >= static_cast<int>(_lstDetailHeadInfoItemData.size())) return;
  const Row& data = _lstDetailHeadInfoItemData[static_cast<std::size_t>(index)];
  switch (data.iconType) {
    case WorldmapIconType::MY:
      item->SetData(WorldmapIconType::MY, std::string(), data.descStr, std::string(), nullptr, nullptr);
      break;
    case WorldmapIconType::FRIEND:
      BindFriend(data, item, false);
      break;
    case WorldmapIconType::PARTY:
      BindFriend(data, item, true);
      break;
    case WorldmapIconType::QUEST_ACTIVE: {
      // Copied for the callback, as the row may be gone when the button is pressed. Choosing a
      // quest leaves the popup open, unlike the NPC move below.
      const std::string questId = data.questId;
      item->SetQuestData(data.descStr, StringsFace::Text("System_choice"), questId, nullptr,
                         [questId] { QuestsFace::Get().SetAutoQuest(questId); });
      break;
    }
    case WorldmapIconType::NPC: {
      const std::string guid = data.guid;
      engine::Ref<UIWorldmapIconDetailHeadInfo> self(this);
      item->SetData(WorldmapIconType::NPC, data.iconPath, data.descStr, StringsFace::Text("comn_move"), nullptr,
                    [self, guid] {
                      // The destination is given by the NPC's guid alone; the other arguments are
                      // zero, false or empty. The request does not need the popup, so it is sent
                      // even if the popup is gone, and only the closing depends on it.
                      WorldMapFace::Get().SendTTowermapDestReq(0, 0, false, std::string(), guid, 0, 0, 0,
                                                               engine::Vector3());
                      if (UIWorldmapIconDetailHeadInfo* live = self.Get()) live->Hide();
                    });
      break;
    }
    default:
      break;
  }
}

void UIWorldmapIconDetailHeadInfo::Update() {
  if (!IsShow()) return;
  engine::RectTransform* area = _touchAreaTransform.Get();
  // Without a touch area there is nothing to test against, and a click outside does not close the
  // popup.
  if (area && WorldmapTouchMovePanel::OnClickOutside(area->sceneObject())) Hide();
}

void UIWorldmapIconDetailHeadInfo::Hide() {
  // The touch area's pop stops with the popup.
  if (engine::RectTransform* area = _touchAreaTransform.Get()) engine::Tween::Cancel(area);
  // Undoes the hiding done in Show, if the marker still exists. Clearing the reference afterwards
  // keeps a second Hide from showing the marker again.
  if (UIWorldmapIconHeadInfo* marker = _uiHeadInfo.Get()) marker->sceneObject()->SetActive(true);
  _uiHeadInfo = nullptr;
  sceneObject()->SetActive(false);
  // Only the popup registered as the default gives that place up; hiding another instance leaves
  // it alone.
  if (GetDefault() == this) ReleaseDefault();
}

// The object's own active flag is the only record of being open; Show and Hide both work through
// it.
bool UIWorldmapIconDetailHeadInfo::IsShow() const { return sceneObject()->activeSelf(); }
