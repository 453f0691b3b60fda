/*
 * Runs the waypoint panel: a drop-down of towers, a recycled list of floors and the field, tower
 * and union move buttons. Show prepares the controls once, builds the list for the selected tower
 * and picks the player's floor; later picks come in through OnChangeValueTower or
 * OnSelectFloorListItem and lead to UpdateBtns. The selected tower, selected floor and floor count
 * are shared by these steps, so they must be set before the rows and buttons that read them. A
 * move button checks the destination, asks in a popup and then hands the request to MirelWaypoint.
 */
#include "features/worldmap/waypoint/UIWaypoint.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/MirelPlayer.h"
#include "data/rows/GameWayPointData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/worldmap/waypoint/MirelWaypoint.h"
#include "features/worldmap/waypoint/UIWaypointFloorListItem.h"
#include "features/worldmap/waypoint/WaypointDropDown.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

// Besides choosing the button and its text, these numbers go out unchanged as the type option of
// the move request.
constexpr int kUnion = 1, kField = 2, kTower = 3;
constexpr int kTeleportPossible = 2, kTeleportNotPossible = 0;
constexpr float kMessageSeconds = 3.0f;
constexpr int kMessageLayer = 100;

}  // namespace

void UIWaypoint::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIWaypoint>();
}

UIWaypoint* UIWaypoint::BuildTemplate(engine::SceneObject& root) {
  // The root stays inactive while its parts are made, so nothing that runs on activation meets a
  // half-wired panel; its former state is put back at the end.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({900, 800});
  auto* panel = root.AddComponent<UIWaypoint>();
  engine::Transform* t = root.transform();
  panel->titleText = UiParts::MarkupLabel(t, "titleText", {600, 60}, {0, 360});
  panel->closeButton = UiParts::ShadedButton(t, "closeButton", {60, 60}, {410, 360});
  engine::SceneObject* drop = UiParts::Rect(t, "towerDropdown", {400, 60}, {-200, 280});
  panel->towerDropdown = drop->AddComponent<WaypointDropDown>();
  panel->towerDropdown->captionButton = UiParts::ShadedButton(drop->transform(), "captionButton", {400, 60});
  // The label lies over the caption button, so it gives up touches to let presses reach the
  // button.
  panel->towerDropdown->captionText =
      UiParts::WithoutTouches(UiParts::MarkupLabel(drop->transform(), "captionText", {380, 60}));
  panel->towerDropdown->dropDownScrollRect = UiParts::Rect(drop->transform(), "dropDownScrollRect", {400, 300},
                                                           {0, -180});
  panel->towerDropdown->dropdownLayoutGroupContent = panel->towerDropdown->dropDownScrollRect->transform();
  engine::Transform* content = nullptr;
  panel->FloorListScrollView =
      UiParts::ListArea(t, "FloorListScrollView", {400, 560}, {-200, -60}, UiParts::Flow::Down, &content);
  UIWaypointFloorListItem* rowTemplate = UIWaypointFloorListItem::Build(content);
  // This row is a model and never a listed floor: InitControl takes its height and hands it to the
  // recycling list, which makes its own rows.
  rowTemplate->sceneObject()->SetActive(false);
  panel->floorListItemTemplate = rowTemplate;
  panel->bottomButtons = UiParts::Rect(t, "bottomButtons", {900, 80}, {0, -360});
  panel->unionButton = UiParts::ShadedButton(panel->bottomButtons->transform(), "unionButton", {300, 64});
  panel->unionNameText = UiParts::MarkupLabel(panel->unionButton->sceneObject()->transform(), "unionNameText",
                                              {300, 64});
  panel->fastMoveBtns = UiParts::Rect(t, "fastMoveBtns", {300, 150}, {200, 0});
  engine::Transform* fast = panel->fastMoveBtns->transform();
  panel->fieldButton = UiParts::ShadedButton(fast, "fieldButton", {300, 64}, {0, 38});
  panel->fieldMoveBtnText = UiParts::MarkupLabel(panel->fieldButton->sceneObject()->transform(), "fieldMoveBtnText",
                                                 {300, 64});
  panel->fieldmapLockImage = UiParts::Rect(panel->fieldButton->sceneObject()->transform(), "fieldmapLockImage",
                                           {40, 40});
  panel->towerButton = UiParts::ShadedButton(fast, "towerButton", {300, 64}, {0, -38});
  panel->towerMoveBtnText = UiParts::MarkupLabel(panel->towerButton->sceneObject()->transform(), "towerMoveBtnText",
                                                 {300, 64});
  panel->towermapLockImage = UiParts::Rect(panel->towerButton->sceneObject()->transform(), "towermapLockImage",
                                           {40, 40});
  // Only the heights of these two markers count: PlaceMoveButtons keeps the move buttons between
  // them.
  panel->maxPosition = UiParts::Rect(t, "maxPosition", {10, 10}, {200, 200})->transform();
  panel->minPosition = UiParts::Rect(t, "minPosition", {10, 10}, {200, -280})->transform();
  root.SetActive(wasActive);
  return panel;
}

int UIWaypoint::MaxFloor(int towerKey) const {
  // A tower without a waypoint row has no floors to list.
  GameWayPointData::ConstPtr row = GameWayPointData::GetByTowerKey(towerKey);
  // A negative count in the row is taken as 0, so the bounds checks against maxFloor refuse every
  // index.
  return row ? std::max(0, static_cast<int>(row->maxFloor)) : 0;
}

// The body runs once per panel, so the towers' open states and lock reasons stay as they were at
// the first Show.
void UIWaypoint::InitControl() {
  if (isInit) return;
  isInit = true;
  if (UIWaypointFloorListItem* rowTemplate = floorListItemTemplate.Get()) {
    floorItemHeight = engine::RectTransform::Of(rowTemplate->sceneObject())->offsetMax().y;
    // The list keeps this callback, so it holds a Ref and looks the panel up on each call.
    engine::Ref<UIWaypoint> self(this);
    uiWaypointFloorListItem = RecyclingRows::Vertical<UIWaypointFloorListItem>(
        FloorListScrollView.Get(), rowTemplate->sceneObject(),
        [self](int index, UIWaypointFloorListItem* row) {
          if (UIWaypoint* panel = self.Get()) panel->OnUpdateFloorListItem(index, row);
        },
        {.clone = [](engine::Transform* parent) { return UIWaypointFloorListItem::Build(parent)->sceneObject(); },
         .measureCorners = true,
         .reverseIndex = true});
  }
  const auto& names = GameWorldmapInfoData::GetTowerNameList();
  towerKeyArray = GameWorldmapInfoData::GetTowerKeyList();
  // The first tower is the fallback; the loop below replaces it with the player's own when listed.
  // With keys {4, 6, 9} and the player in 6, the key becomes 6 and the index 1; with the player in
  // 7 they stay 4 and 0.
  curSelectedTowerKey = towerKeyArray.empty() ? 0 : towerKeyArray.front();
  dropDownDataList.clear();
  int selected = 0;
  // Keys and names are paired by position, so the shorter list ends the loop.
  for (std::size_t i = 0; i < towerKeyArray.size() && i < names.size(); ++i) {
    std::string lockReason;
    const bool isOpen = MirelWaypoint::CheckOpenTower(names[i].str(), lockReason);
    WaypointDropDownData entry;
    entry.SetData(static_cast<int>(i), 0, towerKeyArray[i], StringsFace::Text(names[i].str()), lockReason, isOpen);
    dropDownDataList.push_back(entry);
    if (towerKeyArray[i] == MirelPlayer::currentTowerKey) {
      curSelectedTowerKey = towerKeyArray[i];
      selected = static_cast<int>(i);
    }
  }
  // Only picking the player's own tower in the drop-down keeps the
  // selected floor across list answers and marks the player's floor.
  isMyTower = false;
  if (WaypointDropDown* drop = towerDropdown.Get()) {
    drop->SetDropDownList(dropDownDataList);
    engine::Ref<UIWaypoint> self(this);
    drop->OnChangeValue = [self](int index) {
      if (self) self->OnChangeValueTower(index);
    };
    drop->SetSelectedIndex(selected);
    drop->Refresh();
  }
  maxFloor = MaxFloor(curSelectedTowerKey);
  engine::Ref<UIWaypoint> self(this);
  EngineEventExtensions::AddListener(closeButton.Get(), this, &UIWaypoint::Hide, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(fieldButton.Get(), this, &UIWaypoint::OnClickField, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(towerButton.Get(), this, &UIWaypoint::OnClickTower, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(unionButton.Get(), this, &UIWaypoint::OnClickUnion, UISoundType::ButtonClick);
  UiParts::SetText(unionNameText, StringsFace::Text("union_name"));
  UiParts::SetText(titleText, StringsFace::Text("waypointUI_titleText"));
  UiParts::SetText(fieldMoveBtnText, StringsFace::Text("map_move_field_name"));
  UiParts::SetText(towerMoveBtnText, StringsFace::Text("map_move_tower_name"));
}

void UIWaypoint::Show(std::int64_t actorId) {
  InitControl();
  curSelectedAid = actorId;
  MakeList();
  // Floors count from 1 and list indexes from 0: floor 5 selects index 4, while floors 0 and 1
  // both select index 0. A floor above maxFloor is ignored, leaving the selection MakeList made.
  OnSelectFloorListItem(MirelPlayer::currentFloor < 2 ? 0 : MirelPlayer::currentFloor - 1, true);
  SelectControlActorTower();
  // 0 means no listener is held, so showing an open panel again does not register a second one.
  if (moveEnterListen_ == 0) {
    engine::Ref<UIWaypoint> self(this);
    moveEnterListen_ = ActorsFace::Get().ListenMoveEnter([self] {
      if (UIWaypoint* panel = self.Get()) panel->Hide();
    });
  }
  // MakeList and the selection above both go through UpdateBtns, which shows the bottom bar, so
  // hiding it must come after them. Picking a floor brings it back.
  UiParts::Show(bottomButtons, false);
  if (towerDropdown) towerDropdown->Refresh();
  sceneObject()->SetActive(true);
}

// The drop-down marks the tower the player stands in; the shown tower stays.
void UIWaypoint::SelectControlActorTower() {
  const std::optional<MirelTowerFloor> at = ActorsFace::Get().ControlActorTowerFloor();
  if (!at || !towerDropdown) return;
  const auto it = std::find(towerKeyArray.begin(), towerKeyArray.end(), at->towerKey);
  // A position in towerKeyArray serves as a drop-down index because InitControl adds the entries
  // in the same order.
  if (it != towerKeyArray.end()) towerDropdown->SetSelectedIndex(static_cast<int>(it - towerKeyArray.begin()));
}

void UIWaypoint::OnEnable() { InputCameraFace::Get().AddHideObject(sceneObject()); }

void UIWaypoint::OnDisable() { InputCameraFace::Get().RemoveHideObject(sceneObject()); }

namespace {

bool Contains(const engine::SceneObject* object, const engine::Vector3& pointer) {
  // A null object, or one whose transform is not a RectTransform, contains no point and so counts
  // as missed.
  const auto* rect = object ? dynamic_cast<const engine::RectTransform*>(object->transform()) : nullptr;
  return rect && engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {pointer.x, pointer.y});
}

}  // namespace

// The press is the mouse button's or the first touch's: on the phone a tap
// beside the panel closes it as a click does.
void UIWaypoint::Update() {
  engine::Vector2 at;
  if (!sceneObject()->activeInHierarchy() || !Core::UI::View::Element::ElementOutsideClick::PressBegan(at)) return;
  // While a tutorial plays, a press neither closes the panel nor hides its move buttons.
  if (TutorialsFace::Get().IsPlayingNormal()) return;
  const engine::Vector3 pointer{at.x, at.y, 0.0f};
  engine::SceneObject* buttons = fastMoveBtns.Get();
  // The move buttons are tested on their own because they follow the selected row: a press on them
  // counts as inside even if they reach past the panel's edge.
  const bool onButtons = buttons && buttons->activeSelf() && Contains(buttons, pointer);
  if (!Contains(sceneObject(), pointer) && !onButtons) {
    Hide();
    return;
  }
  // A press inside the panel but beside the move buttons puts only those buttons away; UpdateBtns
  // shows them again at the next floor pick.
  if (buttons && buttons->activeSelf() && !onButtons) buttons->SetActive(false);
}

bool UIWaypoint::IsShow() const { return sceneObject()->activeSelf(); }

void UIWaypoint::Hide() {
  if (moveEnterListen_ != 0) ActorsFace::Get().StopListenMoveEnter(moveEnterListen_);
  // Back to 0, so that the next Show listens again.
  moveEnterListen_ = 0;
  UIInteractionPushFromWaypoint(1);
  // Only this panel's own routine on the UI manager stops: the others there
  // belong to other windows, whose animations would be cut.
  StopMoveToCenter();
  UiParts::Show(fastMoveBtns, false);
  sceneObject()->SetActive(false);
  // The next touch of a waypoint builds a fresh panel.
  if (GetDefault() == this) ReleaseDefault();
}

void UIWaypoint::AnimItemMoveToCenter(float ratio) {
  // The running animation ends first, or two routines would set the list position in the same
  // frames.
  StopMoveToCenter();
  if (UIManager* host = UIManager::Instance())
    moveToCenterRoutine_ = host->StartRoutine(MoveToCenterRoutine(engine::Ref<UIWaypoint>(this), ratio));
}

void UIWaypoint::StopMoveToCenter() {
  if (moveToCenterRoutine_.IsRunning())
    if (UIManager* host = UIManager::Instance()) host->StopRoutine(moveToCenterRoutine_);
  moveToCenterRoutine_ = engine::RoutineHandle();
}

// Slides the list from its last settled position to ratio. From 8 to 3, a progress of 0.5 gives 8
// - 0.5 * 5 = 5.5 and a progress of 1 gives 3, held within 0 and maxFloor. The UI manager runs the
// routine, so it can outlast the panel; that is why it takes a Ref by value.
engine::Routine UIWaypoint::MoveToCenterRoutine(engine::Ref<UIWaypoint> self, float ratio) {
  if (!self) co_return;
  const float from = self->floorScrollViewItemRatio;
  float elapsed = 0.0f;
  for (;;) {
    // Looked up again on every pass, since the panel may have gone during the wait for the next
    // frame.
    UIWaypoint* panel = self.Get();
    if (!panel || !panel->uiWaypointFloorListItem) co_return;
    const float progress =
        engine::Easing::Evaluate(engine::Ease::OutExpo, engine::Mathf::Clamp01(elapsed / kMoveToCenterSeconds));
    const float position =
        engine::Mathf::Clamp(from - progress * (from - ratio), 0.0f, static_cast<float>(std::max(panel->maxFloor, 0)));
    panel->uiWaypointFloorListItem->SetContentsPositionY(position);
    if (progress >= 1.0f) {
      // Stored only when the slide completes, as the starting point of the next one.
      panel->floorScrollViewItemRatio = position;
      co_return;
    }
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
}

void UIWaypoint::UIInteractionPushFromWaypoint(int event_type) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid("waypoint");
  push.set_event_type(event_type);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

void UIWaypoint::OnChangeValueTower(int index) {
  if (index < 0 || index >= static_cast<int>(dropDownDataList.size())) return;
  if (towerDropdown) towerDropdown->SetSelectedIndex(index);
  // The entry's context holds the tower key. It and isMyTower are set before MakeList, which reads
  // both to size the list and to decide whether the selection returns to the first floor.
  curSelectedTowerKey = dropDownDataList[static_cast<std::size_t>(index)].context;
  isMyTower = curSelectedTowerKey == MirelPlayer::currentTowerKey;
  MakeList();
}

void UIWaypoint::MakeList() {
  // The count comes first: both the rows and the selection below are checked against it.
  maxFloor = MaxFloor(curSelectedTowerKey);
  if (uiWaypointFloorListItem) uiWaypointFloorListItem->MakeList(maxFloor, 0);
  // Another tower starts at its first floor; the player's own tower keeps the floor already
  // selected.
  if (!isMyTower) OnSelectFloorListItem(0, true);
  if (uiWaypointFloorListItem && curSelectedFloorListIndex >= 0)
    uiWaypointFloorListItem->SetCorrectionPosition(curSelectedFloorListIndex);
  UpdateBtns();
}

void UIWaypoint::OnUpdateFloorListItem(int index, UIWaypointFloorListItem* row) {
  if (!_waypoint || !row) return;
  // Index 0 is floor 1. The floor counts as reachable when either its field or its tower waypoint
  // is registered.
  const int floor = index + 1;
  const bool reachable =
      _waypoint->IsEnableFloor(curSelectedTowerKey, floor, kField) || _waypoint->IsEnableFloor(curSelectedTowerKey, floor, kTower);
  row->SetData(floor, reachable, isMyTower);
  engine::Ref<UIWaypoint> self(this);
  // Rows are recycled and may have shown another floor before, so the callback and the selected
  // mark are set anew on each update.
  row->onSelectItem = [self](int i, bool value) {
    if (self) self->OnSelectFloorListItem(i, value);
  };
  row->SetSelected(index == curSelectedFloorListIndex);
}

// The list's current row objects in floor order, without inactive ones and those past the last
// floor. They are sorted because the order of the pool need not follow the floors.
std::vector<UIWaypointFloorListItem*> UIWaypoint::Rows() const {
  std::vector<UIWaypointFloorListItem*> rows;
  if (!uiWaypointFloorListItem) return rows;
  for (UIWaypointFloorListItem* row : uiWaypointFloorListItem->GetPhysicsArray())
    if (row && row->sceneObject()->activeSelf() && row->Index() < maxFloor) rows.push_back(row);
  std::sort(rows.begin(), rows.end(),
            [](const UIWaypointFloorListItem* a, const UIWaypointFloorListItem* b) { return a->Index() < b->Index(); });
  return rows;
}

// Null when no active row shows the index, as for a floor scrolled out of view; callers must
// check.
UIWaypointFloorListItem* UIWaypoint::RowAt(int index) const {
  for (UIWaypointFloorListItem* row : Rows())
    if (row->Index() == index) return row;
  return nullptr;
}

void UIWaypoint::OnSelectFloorListItem(int index, bool value) {
  if (!uiWaypointFloorListItem || index < 0 || index >= maxFloor) return;
  if (UIWaypointFloorListItem* row = RowAt(index)) row->SetSelected(value);
  // Deselecting only clears the row's mark; the selected floor stays as it was.
  if (!value) return;
  // The old row is found through the old index, so it is unmarked before the index is overwritten.
  // If it has no row object now, OnUpdateFloorListItem sets the right mark when the floor is shown
  // again.
  if (curSelectedFloorListIndex != index)
    if (UIWaypointFloorListItem* old = RowAt(curSelectedFloorListIndex)) old->SetSelected(false);
  curSelectedFloorListIndex = index;
  // In view first, so that the move buttons stand beside the row where it ends.
  uiWaypointFloorListItem->SetCorrectionPosition(index);
  UpdateBtns();
}

void UIWaypoint::UpdateBtns() {
  if (curSelectedFloorListIndex < 0) return;
  UiParts::Show(bottomButtons, true);
  ActorsFace& actors = ActorsFace::Get();
  // Without a control actor the bottom bar still shows, but the move buttons are left as they are.
  if (!actors.HasControlActor()) return;
  UiParts::Show(fastMoveBtns, true);
  PlaceMoveButtons();
  const int floor = SelectedFloor();
  const struct {
    engine::Button* button;
    engine::SceneObject* lock;
    int area;
  } sides[] = {{fieldButton.Get(), fieldmapLockImage.Get(), kField}, {towerButton.Get(), towermapLockImage.Get(), kTower}};
  for (const auto& side : sides) {
    // Only a result of 0 locks a button. IsCheckPossibleMove is stricter and wants exactly 2, so a
    // result of 1 leaves the button usable, but pressing it brings a message instead of the popup.
    const bool possible = actors.IsPossibleTeleportArea(curSelectedTowerKey, floor, side.area) != kTeleportNotPossible;
    if (side.lock) side.lock->SetActive(!possible);
    if (side.button) side.button->SetInteractable(possible);
  }
}

void UIWaypoint::PlaceMoveButtons() {
  engine::SceneObject* buttons = fastMoveBtns.Get();
  UIWaypointFloorListItem* row = RowAt(curSelectedFloorListIndex);
  // With no row on screen for the selected floor, the buttons keep their last place.
  if (!buttons || !row) return;
  float y = row->transform()->position().y + floorItemHeight * 0.5f;
  if (maxPosition && minPosition) {
    const float low = minPosition->position().y, high = maxPosition->position().y;
    // std::clamp needs its lower bound first, so the markers are ordered here whichever way round
    // they stand. With limits 100 and 500, a row at 490 with height 60 gives 520, which is held at
    // 500.
    y = std::clamp(y, std::min(low, high), std::max(low, high));
  }
  engine::Vector3 at = buttons->transform()->position();
  at.y = y;
  buttons->transform()->SetPosition(at);
}

bool UIWaypoint::IsCheckPossibleMove(int areaType) const {
  ActorsFace& actors = ActorsFace::Get();
  // Without a control actor the press is dropped silently; the message below is for a destination
  // that was asked about and refused.
  if (!actors.HasControlActor()) return false;
  if (actors.IsPossibleTeleportArea(curSelectedTowerKey, SelectedFloor(), areaType) == kTeleportPossible) return true;
  HudFace::Get().OpenTopMessage(StringsFace::Text("systemMsg_waypoint_here"), kMessageSeconds, kMessageLayer);
  return false;
}

std::string UIWaypoint::GetMoveDescText(int areaType, int floor) const {
  const char* word = areaType == kUnion ? "union_name" : areaType == kField ? "map_move_field_name"
                                                     : areaType == kTower ? "map_move_tower_name"
                                                                          : "";
  // The text's placeholders are filled by position: {0} the tower's name, {1} the floor, {2} the
  // word for the area.
  return CompositeFormat::Format(
      StringsFace::Text("map_move_popup_desc"),
      {StringsFace::Text(GameWorldmapInfoData::GetTowerName(curSelectedTowerKey).str()), floor, StringsFace::Text(word)});
}

void UIWaypoint::ConfirmMove(const std::string& text, int towerKey, int floor, int areaType) {
  using UI::Common::PopupWindow::UIPopupButtonType;
  engine::Ref<UIWaypoint> self(this);
  // The actor id is copied now, like the tower, floor and area, so the confirmed move is the one
  // the popup described even if the selection changes while it is open.
  const std::int64_t aid = curSelectedAid;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(text);
  node->AddButton(UIPopupButtonType::Cancel);
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([self, towerKey, floor, areaType, aid] {
    if (self && self->_waypoint) self->_waypoint->OnMoveReqWayPoint(towerKey, floor, areaType, aid);
  });
  node->Execute();
}

void UIWaypoint::OnClickField() {
  if (IsCheckPossibleMove(kField))
    ConfirmMove(GetMoveDescText(kField, SelectedFloor()), curSelectedTowerKey, SelectedFloor(), kField);
}

void UIWaypoint::OnClickTower() {
  if (IsCheckPossibleMove(kTower))
    ConfirmMove(GetMoveDescText(kTower, SelectedFloor()), curSelectedTowerKey, SelectedFloor(), kTower);
}

void UIWaypoint::OnClickUnion() {
  // The check still uses the selected tower and floor, although the request itself goes out with 0
  // for both.
  if (!IsCheckPossibleMove(kUnion)) return;
  std::string town;
  const auto rows = GameWorldmapInfoData::FindAll("capsulelist");
  // Without a "capsulelist" row the popup still opens, with the town's name left empty.
  if (!rows.empty() && rows.front()) town = StringsFace::Text(rows.front()->name.str());
  ConfirmMove(CompositeFormat::Format(StringsFace::Text("map_move_scroll_town"), {town}), 0, 0, kUnion);
}
