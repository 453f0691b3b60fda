/*
 * Builds and drives one result row that shows either a user or an empty filler. Build makes the
 * parts while the row is inactive, then activates it so that Awake can hook up the info button.
 * SetData stores the guid and nickname beside the labels, and a click on the button opens the user
 * info popup with them.
 */
#include "features/chat/friends/UIFindUserListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/SocialViewParts.h"
#include "features/chat/friends/UIFriendSimplelInfoPopup.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

engine::SceneObject* UIFindUserListItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, "UIFindUserListItem");
  // Its parts are in place before it wakes.
  row->SetActive(false);
  UITheme::Paint(*row, UITheme::kCard);
  UIFindUserListItem* item = row->AddComponent<UIFindUserListItem>();
  // The user's labels, icon and button all hang under this one object, so SetEmpty can switch them
  // together.
  engine::SceneObject* filled = UiParts::Rect(row->transform(), "Filled");
  item->_filled = filled;
  item->_empty = UiParts::Rect(row->transform(), "Empty");
  item->_countryIcon = UiParts::Rect(filled->transform(), "CountryIcon");
  item->_nameText = UITheme::TypedLarge(UiParts::Label(filled->transform(), "NameText", UITheme::kPartSize));
  item->_guildText = UITheme::TypedLarge(UiParts::Label(filled->transform(), "GuildText", UITheme::kPartSize));
  item->_levelText = UITheme::TypedLarge(UiParts::MarkupLabel(filled->transform(), "LevelText"));
  engine::Button* info =
      UITheme::ButtonLook(UiParts::TextButton(filled->transform(), "InfoButton", UITheme::kPartSize));
  item->_infoButton = info;
  UiParts::Write(UiParts::CaptionOf(info), "smUI_info");
  // The popup gives its row template the same 600 by 90 size; change both together.
  UITheme::Place(row, 0, 0, 600, 90);
  UITheme::Place(filled, 0, 0, 600, 90);
  UITheme::Place(item->_empty.Get(), 0, 0, 600, 90);
  UITheme::Place(item->_countryIcon.Get(), 20, 10, 40, 40);
  UITheme::Place(item->_nameText->sceneObject(), 70, 10, 250, 40);
  UITheme::Place(item->_levelText->sceneObject(), 20, 50, 100, 35);
  UITheme::Place(item->_guildText->sceneObject(), 130, 50, 200, 35);
  UITheme::Place(item->_infoButton->sceneObject(), 460, 15, 120, 60);
  row->SetActive(true);
  return row;
}

void UIFindUserListItem::Awake() {
  // The listener holds a Ref and not a bare pointer, and does nothing once the row is gone.
  const engine::Ref<UIFindUserListItem> self(this);
  EngineEventExtensions::AddListener(_infoButton.Get(), [self] {
    if (UIFindUserListItem* row = self.Get()) row->OnClickInfo();
  }, UISoundType::ButtonClick);
}

void UIFindUserListItem::SetData(const std::string& nickname, int level, const std::string& guildName,
                                 const std::string& guid, const KVNF::LoginSlotData& culture) {
  // Rows are reused while scrolling, so this one may last have been a filler.
  SetEmpty(false);
  _nickName = nickname;
  _guid = guid;
  UiParts::SetText(_nameText.Get(), nickname);
  UiParts::SetText(_guildText.Get(), guildName);
  UiParts::SetText(_levelText.Get(), "Lv " + std::to_string(level));
  SocialViewParts::SetCulture(_countryIcon.Get(), culture);
}

// Exactly one of the two halves is shown. The stored nickname and guid are not reset, so check
// IsEmpty before relying on them.
void UIFindUserListItem::SetEmpty(bool isEmpty) {
  UiParts::Show(_filled.Get(), !isEmpty);
  UiParts::Show(_empty.Get(), isEmpty);
}

bool UIFindUserListItem::IsEmpty() const { return _empty && _empty->activeSelf(); }

void UIFindUserListItem::OnClickInfo() { UIFriendSimplelInfoPopup::Show(_guid, _nickName, nullptr); }
