/*
 * Builds and fills one row of the party list, a cell that is used again for other entries. SetData
 * keeps a record of its own of the entry, and the members, the level and the join button then take
 * their look from it. Weapon icons come through callbacks that may run after the cell has moved
 * on, so each carries the number of the filling that asked for it. Pressing join sends the kept
 * entry, and a successful answer closes the whole board.
 */
#include "features/party/board/UIPartyBoardItem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/board/UIPartyBoard.h"
#include "features/party/model/MirelPartyManager.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

// The three level labels share one spot, since SetLevel shows at most one of them. Awake looks the
// join button up a single time, so _joinButtonObject has to be set before its first run.
engine::SceneObject* UIPartyBoardItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell =
      UiParts::Panel(parent, "UIPartyBoardItem", {860, 80}, {0, 0}, UITheme::kControl)->sceneObject();
  auto* item = cell->AddComponent<UIPartyBoardItem>();
  engine::Transform* t = cell->transform();
  item->_levelText = UiParts::RichLabel(t, "_levelText", {100, 60}, {-370, 0}, UITheme::kFontLarge);
  item->_redLevelText = UiParts::RichLabel(t, "_redLevelText", {100, 60}, {-370, 0}, UITheme::kFontLarge);
  item->_redLevelText->SetColor(engine::Color(1, 0, 0, 1));
  item->_noLevelObject =
      UiParts::RichLabel(t, "_noLevelObject", {100, 60}, {-370, 0}, UITheme::kFontLarge)->sceneObject();
  for (int i = 0; i < kMemberSlotCount; ++i) {
    const std::string name = "_memberSlot" + std::to_string(i);
    // Centres step by 60 from -260, so the three slots stand at -260, -200 and -140.
    engine::SceneObject* slot = UiParts::Rect(t, name.c_str(), {50, 50}, {-260.0f + 60.0f * i, 0});
    item->_memberSlots[i].slot = slot;
    item->_memberSlots[i].weaponIcon =
        UiParts::Panel(slot->transform(), "_weaponIcon", {46, 46}, {0, 0}, UITheme::kControl);
    item->_memberSlots[i].leaderIcon =
        UiParts::Panel(slot->transform(), "_leaderIcon", {16, 16}, {18, 18}, UITheme::kControl)->sceneObject();
  }
  item->_introText = UiParts::RichLabel(t, "_introText", {360, 60}, {40, 0}, 20);
  engine::SceneObject* join = UiParts::Rect(t, "_joinButton", {160, 60}, {340, 0});
  join->AddComponent<engine::Image>()->SetColor(engine::Color(0.25f, 0.4f, 0.6f, 1));
  item->_joinButtonObject = join;
  auto* button = join->AddComponent<ButtonCustom>();
  engine::SceneObject* active = UiParts::Rect(join->transform(), "_activeObject", {160, 60}, {0, 0});
  engine::SceneObject* inactive =
      UiParts::Panel(join->transform(), "_inactiveObject", {160, 60}, {0, 0}, UITheme::kControl)->sceneObject();
  button->_activeObject = active;
  button->_inactiveObject = inactive;
  item->_activeJoinText =
      UiParts::RichLabel(active->transform(), "_activeJoinText", {160, 60}, {0, 0}, UITheme::kFontLarge);
  item->_inactiveJoinText =
      UiParts::RichLabel(inactive->transform(), "_inactiveJoinText", {160, 60}, {0, 0}, UITheme::kFontLarge);
  return cell;
}

// SetData calls this too, so a cell can be filled before the engine starts it. The flag keeps the
// click listener single; a second one would run the join twice for one press.
void UIPartyBoardItem::Awake() {
  if (_isInit) return;
  _isInit = true;
  if (_joinButtonObject) _joinButton = _joinButtonObject->GetComponent<ButtonCustom>();
  engine::Ref<UIPartyBoardItem> self(this);
  if (ButtonCustom* button = _joinButton.Get()) button->onClick.Add([self] {
    if (UIPartyBoardItem* item = self.Get()) item->OnClickJoinButton();
  });
  UiParts::Write(_activeJoinText, "party_board_config_22");
  UiParts::Write(_inactiveJoinText, "party_board_config_22");
}

void UIPartyBoardItem::SetData(const KVNFCopyClass::PartyBoardInfo& info) {
  Awake();
  _partyBoardInfo = std::make_unique<KVNFCopyClass::PartyBoardInfo>();
  _partyBoardInfo->CopyEx(info.record());
  const KVNF::PartyBoardInfo& entry = _partyBoardInfo->record();
  // Has to come after the record is replaced, because SetMember reads the leader's id from it.
  SetMember(entry.member());
  // The introduction is the leader's own text: shown as it is, never as
  // markup.
  if (_introText) {
    _introText->SetText(entry.intro_msg().empty() ? StringsFace::Text("party_board_msg_04")
                                                  : UIRichText::Escape(entry.intro_msg()));
  }
  SetLevel(entry.limit_lv());
  const MirelPartyManager* party = MirelPartyManager::Get();
  // The level limit has no part here: a level 20 player can still press join on an entry with
  // limit 30. The value is fixed at filling time, so a change in the player's party needs another
  // SetData.
  _joinable = !(party && party->IsExistPartyMember()) && !entry.not_allow();
  if (ButtonCustom* button = _joinButton.Get()) {
    button->SetInteractable(_joinable);
    button->SetButtonState(_joinable);
  }
}

// Every slot starts hidden and is shown again only by its icon's callback. A member whose weapon
// has no item row, or whose sprite comes back null, therefore leaves an empty place, without a
// leader mark.
void UIPartyBoardItem::SetMember(const google::protobuf::RepeatedPtrField<KVNF::PartyMember>& members) {
  for (MemberSlot& slot : _memberSlots) {
    if (slot.slot) slot.slot->SetActive(false);
  }
  // Raised before any icon is asked for, and even when the entry has no members, so that callbacks
  // of earlier fillings no longer match.
  const int setting = ++_memberSetting;
  const std::int64_t master = _partyBoardInfo ? _partyBoardInfo->record().master_aid() : 0;
  // An entry with more members than places shows the first ones.
  const int count = std::min(members.size(), kMemberSlotCount);
  for (int i = 0; i < count; ++i) {
    const KVNF::PartyMember& member = members.Get(i);
    MemberSlot& slot = _memberSlots[static_cast<std::size_t>(i)];
    if (slot.leaderIcon) slot.leaderIcon->SetActive(member.id() == master);
    const std::shared_ptr<const GameItemData> weapon = GameItemData::Find(member.weapon_item_key());
    if (!weapon || !slot.slot) continue;
    engine::Ref<UIPartyBoardItem> self(this);
    engine::Ref<engine::SceneObject> slotObject = slot.slot;
    engine::Ref<engine::Image> icon = slot.weaponIcon;
    MirelIconCache::GetWeaponTypeSprite(sceneObject(), weapon->itemTypeIcon.str(), [self, setting, slotObject, icon](
                                                                                      engine::Sprite* sprite) {
      // If filling 1 asked for a bow and filling 2 has begun since, 1 is compared with 2 and the
      // bow is dropped.
      if (!sprite || !self || self->_memberSetting != setting) return;
      if (engine::Image* image = icon.Get()) image->SetSprite(sprite);
      if (engine::SceneObject* object = slotObject.Get()) object->SetActive(true);
    });
  }
}

// An unknown player level counts as below the limit. Level 20 against limit 30 writes a red 30;
// limit 0 shows the no-level mark and hides both numbers.
bool UIPartyBoardItem::SetLevel(int limitLevel) {
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  const bool met = level.has_value() && *level >= limitLevel;
  const std::string text = std::to_string(limitLevel);
  if (met) {
    if (_levelText) _levelText->SetText(text);
  } else if (_redLevelText) {
    _redLevelText->SetText(text);
  }
  if (_noLevelObject) _noLevelObject->SetActive(limitLevel == 0);
  if (_levelText) _levelText->sceneObject()->SetActive(limitLevel > 0 && met);
  if (_redLevelText) _redLevelText->sceneObject()->SetActive(limitLevel > 0 && !met);
  return met;
}

void UIPartyBoardItem::OnClickJoinButton() {
  MirelPartyManager* party = MirelPartyManager::Get();
  // Checked here too, as this method can be called without going through the button and its
  // disabled state.
  if (!party || !_partyBoardInfo || !_joinable) return;
  engine::Ref<UIPartyBoardItem> self(this);
  party->SendPartyBoardJoinReq(&_partyBoardInfo->record(), [self](const KVNF::sc_partyboard_join_res& res) {
    // Any result but 0 leaves the board open, and so does an answer that arrives after this cell
    // is gone.
    if (res.result() == 0 && self) UIPartyBoard::ReleaseDefault();
  });
}
