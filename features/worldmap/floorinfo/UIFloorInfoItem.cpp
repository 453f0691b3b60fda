/*
 * Builds a floor row once and then rebinds it as the list recycles it. SetFloorText stores the
 * floor and redraws what depends on it: the text, the selection image, the red dot and the quest
 * marker. The party marks and the click handler read the stored floor later, so the row must be
 * bound before they mean anything. The tower key and the cleared floor come from the shared
 * CurrentAreaParamData, and notice changes arrive through a subscription held from OnEnable to
 * OnDisable.
 */
#include "features/worldmap/floorinfo/UIFloorInfoItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/FaceSlot.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/hud/target/UIPartyIcon.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

using IconType = UIFloorIconItem::FloorIconType;

UIFloorInfoItem* UIFloorInfoItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIFloorInfoItem", {220, 56});
  auto* row = root->AddComponent<UIFloorInfoItem>();
  engine::Transform* t = root->transform();
  row->backImg = UiParts::Rect(t, "backImg", {220, 56});
  row->selectImg = UiParts::Image(t, "selectImg", {220, 56});
  row->button = UiParts::ShadedButton(t, "button", {220, 56});
  // The floor text lets a tap through to the row's button.
  row->floorText = UiParts::WithoutTouches(UiParts::MarkupLabel(t, "floorText", {140, 26}));
  row->floorItemNotiImg = UiParts::Image(t, "floorItemNotiImg", {16, 16}, {100, 20});
  row->myIconImg = UiParts::Rect(t, "myIconImg", {28, 28}, {-90, 0});
  row->lockIconImg = UiParts::Rect(t, "lockIconImg", {28, 28}, {90, 0});
  row->disableIconImg = UiParts::Rect(t, "disableIconImg", {220, 56});
  row->lockIconImg->SetActive(false);
  row->disableIconImg->SetActive(false);
  row->myIconImg->SetActive(false);
  row->_uiQuestIcon = UIQuestIcon::Build("UIQuestIcon", t, {28, 28});
  row->_uiQuestIcon->transform()->SetLocalPosition(engine::Vector3(60, 0, 0));
  // The quests marked on the shown tower's field or inside at this floor.
  row->_uiQuestIcon->SetTypeShowCondition(UIQuestIcon::ShowCoditionType::FIELD_OR_TOWER_AND_FLOOR);
  // The party marks stand in a line under the floor text.
  for (int i = 0; i < kPartyIconCount; ++i) {
    row->_partyIcons.emplace_back(UIPartyIcon::Build("PartyIcon", t, {14, 14}));
    row->_partyIcons.back()->transform()->SetLocalPosition(
        engine::Vector3(-30.0f + 20.0f * static_cast<float>(i), -20.0f, 0.0f));
    // The marks start hidden and stay so until RefreshPartyIcons; the four stand at x = -30, -10,
    // 10 and 30.
    row->_partyIcons.back()->ShowPartyIcon(false, 0);
  }
  // The one floor icon shown stands left of the floor text, beside the
  // player's mark, so that the row's middle stays the row's button.
  for (IconType type : {IconType::Me, IconType::QuestActive, IconType::QuestComplete, IconType::Boss,
                        IconType::Friends, IconType::Party}) {
    row->lstIconItem.emplace_back(UIFloorIconItem::Build("UIFloorIconItem", t, type));
    row->lstIconItem.back()->transform()->SetLocalPosition(engine::Vector3(-58.0f, 0.0f, 0.0f));
  }
  // The floor number and the marks lie over the button: a press anywhere on
  // the row goes to the button.
  UiParts::TouchOnlyButtons(*root);
  // The listener holds a Ref and tests it before use, so a click that arrives once the row is gone
  // does nothing.
  engine::Ref<UIFloorInfoItem> self(row);
  EngineEventExtensions::AddListener(
      row->button->onClick,
      [self] {
        if (self) self->OnClickButton();
      },
      UISoundType::ButtonClick);
  return row;
}

// Takes the zero-based list index, while the icons carry floors counted from 1: index 6 gives them
// floor 7. The row's own floor is not touched; that comes from SetFloorText.
void UIFloorInfoItem::SetIndex(int rowIndex) {
  index = rowIndex;
  for (const engine::Ref<UIFloorIconItem>& icon : lstIconItem) {
    if (icon) icon->floor = rowIndex + 1;
  }
}

// Binds the row to a floor; anything below 1 makes it a filler. itemFloor has to be set first,
// because NoticeUpdate and the tutorials' lookup read it.
void UIFloorInfoItem::SetFloorText(int floor) {
  itemFloor = floor;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = button ? button->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  const bool filler = floor < 1;
  // IsShown equal to filler means the text is in the wrong state, shown on a filler or hidden on a
  // real floor, so Show is called just when something changes.
  if (engine::Text* text = floorText.Get(); text && UiParts::IsShown(text) == filler) UiParts::Show(text, !filler);
  UiParts::Show(backImg, !filler);
  // A filler shows its selection image and a real floor starts without it, so UpdateFloorSelectImg
  // has to run after this call to mark the selected floor again.
  UiParts::Show(selectImg.Get(), filler);
  if (filler) {
    UiParts::SetText(floorText, "");
    UiParts::Show(floorItemNotiImg.Get(), false);
  } else {
    UiParts::SetText(floorText, CompositeFormat::Format(StringsFace::Text("UI_floorInfo"), {floor}));
  }
  NoticeUpdate();
  if (UIQuestIcon* quest = _uiQuestIcon.Get()) {
    quest->SetFloor(floor);
    quest->ApplyStatus();
  }
}

bool UIFloorInfoItem::UpdateFloorSelectImg(int currentFloor) {
  const bool selected = currentFloor == itemFloor;
  UiParts::Show(selectImg.Get(), selected);
  return selected;
}

// Build makes one icon for each type, so the search can stop at the first match.
void UIFloorInfoItem::ShowIcon(IconType type) {
  for (const engine::Ref<UIFloorIconItem>& icon : lstIconItem) {
    if (icon && icon->floorType == type) {
      icon->sceneObject()->SetActive(true);
      return;
    }
  }
}

void UIFloorInfoItem::ShowDisableIcon(bool value) { UiParts::Show(disableIconImg, value); }
void UIFloorInfoItem::ShowMyIcon(bool value) { UiParts::Show(myIconImg, value); }
void UIFloorInfoItem::ShowFloor(bool value) { sceneObject()->SetActive(value); }

// Mark i belongs to party member i, so a member who is elsewhere leaves a gap rather than moving
// the others up. With members on floors 3, 4 and 3 of the shown tower, the row of floor 3 lights
// the first and third marks. Members past the fourth get no mark.
void UIFloorInfoItem::RefreshPartyIcons() {
  const std::vector<const KVNF::PartyMember*> members = GuildsPartiesFace::Get().GetPartyMembersWithoutMe();
  const int towerKey = CurrentAreaParamData::Current().towerKey;
  for (std::size_t i = 0; i < _partyIcons.size(); ++i) {
    UIPartyIcon* icon = _partyIcons[i].Get();
    if (!icon) continue;
    const KVNF::PartyMember* member = i < members.size() ? members[i] : nullptr;
    // Both the tower and the floor must match, since the same floor number exists in other towers.
    const bool here = member && MirelUtil::TowerKeyOfCapsule(member->stagekey()) == towerKey &&
                      MirelWorldmap::FloorOfCapsule(member->stagekey()) == itemFloor;
    icon->ShowPartyIcon(here, here ? member->index() : 0);
  }
}

void UIFloorInfoItem::NoticeUpdate() {
  const CurrentAreaParamData& area = CurrentAreaParamData::Current();
  bool on = false;
  // The dot needs a floor from 1 up to the cleared one. With clearFloor 5, floor 6 stays dark even
  // if its notice value is 1, and so does a filler.
  if (itemFloor >= 1 && itemFloor <= area.clearFloor) {
    const std::string key = MirelNoticeManager::GetWorldMapNoticeKey(area.towerKey, itemFloor);
    // Just the value 1 lights the dot; 2, for example, leaves it off.
    on = HudFace::Get().GetNoticeValue(key) == 1;
  }
  UiParts::Show(floorItemNotiImg.Get(), on);
}

void UIFloorInfoItem::OnEnable() {
  engine::Ref<UIFloorInfoItem> self(this);
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (self) self->NoticeUpdate();
      },
      true);
}

void UIFloorInfoItem::OnDisable() {
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  // Zero stands for no subscription, so a second disable does not unsubscribe the same token
  // again.
  _noticeToken = 0;
}

void UIFloorInfoItem::OnClickButton() {
  engine::SceneObject* lockIcon = lockIconImg.Get();
  // A row whose lock mark is missing counts as locked, and the tap is dropped.
  if (!lockIcon || lockIcon->activeSelf()) return;
  if (gotoFloor) gotoFloor(itemFloor, true);
}
