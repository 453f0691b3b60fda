#include "features/chat/friends/UIFindUserListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/SocialViewParts.h"
#include "features/chat/friends/UIFriendSimplelInfoPopup.h"

engine::SceneObject* UIFindUserListItem::Build(engine::Transform* parent) {
  using P = SocialViewParts;
  engine::SceneObject* row = P::Child("UIFindUserListItem", parent);
  // Its parts are in place before it wakes.
  row->SetActive(false);
  SocialViewParts::RowBackdrop(row);
  UIFindUserListItem* item = row->AddComponent<UIFindUserListItem>();
  engine::SceneObject* filled = P::Child("Filled", row->transform());
  item->_filled = filled;
  item->_empty = P::Child("Empty", row->transform());
  item->_countryIcon = P::Child("CountryIcon", filled->transform());
  item->_nameText = P::PlainLabel("NameText", filled->transform());
  item->_guildText = P::PlainLabel("GuildText", filled->transform());
  item->_levelText = P::Label("LevelText", filled->transform());
  engine::Text* caption = nullptr;
  item->_infoButton = P::MakeButton("InfoButton", filled->transform(), &caption);
  P::SetKey(caption, "smUI_info");
  P::Place(row, 0, 0, 600, 90);
  P::Place(filled, 0, 0, 600, 90);
  P::Place(item->_empty.Get(), 0, 0, 600, 90);
  P::Place(item->_countryIcon.Get(), 20, 10, 40, 40);
  P::Place(item->_nameText->sceneObject(), 70, 10, 250, 40);
  P::Place(item->_levelText->sceneObject(), 20, 50, 100, 35);
  P::Place(item->_guildText->sceneObject(), 130, 50, 200, 35);
  P::Place(item->_infoButton->sceneObject(), 460, 15, 120, 60);
  row->SetActive(true);
  return row;
}

void UIFindUserListItem::Awake() {
  const engine::Ref<UIFindUserListItem> self(this);
  SocialViewParts::OnClick(_infoButton.Get(), [self] {
    if (UIFindUserListItem* row = self.Get()) row->OnClickInfo();
  });
}

void UIFindUserListItem::SetData(const std::string& nickname, int level, const std::string& guildName,
                                 const std::string& guid, const KVNF::LoginSlotData& culture) {
  SetEmpty(false);
  _nickName = nickname;
  _guid = guid;
  SocialViewParts::SetText(_nameText.Get(), nickname);
  SocialViewParts::SetText(_guildText.Get(), guildName);
  SocialViewParts::SetText(_levelText.Get(), "Lv " + std::to_string(level));
  SocialViewParts::SetCulture(_countryIcon.Get(), culture);
}

void UIFindUserListItem::SetEmpty(bool isEmpty) {
  SocialViewParts::SetActive(_filled.Get(), !isEmpty);
  SocialViewParts::SetActive(_empty.Get(), isEmpty);
}

bool UIFindUserListItem::IsEmpty() const { return _empty && _empty->activeSelf(); }

void UIFindUserListItem::OnClickInfo() { UIFriendSimplelInfoPopup::Show(_guid, _nickName, nullptr); }
