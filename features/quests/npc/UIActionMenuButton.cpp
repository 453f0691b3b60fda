/*
 * Builds and drives one button of an action menu, with an icon above a text label. Build creates
 * the parts, then SetType fills both from a fixed table, or SetImage and SetLabel set them
 * directly. Icons load asynchronously, so the image stays hidden until its sprite has arrived.
 * Reset drops the icon, type and click handlers.
 */
#include "features/quests/npc/UIActionMenuButton.h"

#include "assets/MirelAddressables.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

namespace {

struct TypeLook {
  UIActionMenuButton::ActionType type;
  const char* label;
  const char* icon;
};

constexpr TypeLook kLooks[] = {
    {UIActionMenuButton::ActionType::PartyInvite, "menu_icon_party", "qb_ingame_target_icon_03"},
    {UIActionMenuButton::ActionType::PartyFollow, "btn_action02", "qb_ingame_target_icon_06"},
    {UIActionMenuButton::ActionType::PartyFollowCancel, "btn_action02_2", "qb_ingame_target_icon_07"},
    {UIActionMenuButton::ActionType::FriendRequest, "friendUI_friend_call", "qb_ingame_target_icon_05"},
    {UIActionMenuButton::ActionType::UserInfo, "btn_action06", "qb_ingame_target_icon_04"},
    {UIActionMenuButton::ActionType::Whisper, "btn_action05", "qb_ingame_target_icon_02"},
    {UIActionMenuButton::ActionType::VisitFriendDomain, "btn_action_housing_visit", "qb_ingame_target_icon_10_visit"},
};

}  // namespace

UIActionMenuButton* UIActionMenuButton::Build(engine::SceneObject& root) {
  root.AddComponent<engine::Image>();
  auto* button = root.AddComponent<UIActionMenuButton>();
  button->_button = root.AddComponent<engine::Button>();
  button->_IconImage._image =
      UiParts::Image(root.transform(), "_IconImage", {64, 64}, {0, 10});
  button->_label = UiParts::RichLabel(root.transform(), "Label", {120, 30}, {0, -45}, 20);
  return button;
}

// A type without a row in kLooks, such as None, gets a blank label and leaves the image untouched.
void UIActionMenuButton::SetType(ActionType type) {
  _currentType = type;
  for (const TypeLook& look : kLooks) {
    if (look.type != type) continue;
    SetImage(look.icon);
    SetLabel(GameStringData::FindByCache(look.label));
    return;
  }
  SetLabel("");
}

// An empty name changes nothing. Otherwise the path is recorded even if there is no image to show
// it.
void UIActionMenuButton::SetImage(const std::string& iconName) {
  if (iconName.empty()) return;
  _iconPath = kIconFolder + iconName + ".png";
  if (!_IconImage._image.Get()) return;
  // Hidden first so that the previous sprite is not seen under the new action; a failed load
  // leaves it hidden.
  _IconImage._image->sceneObject()->SetActive(false);
  // The callback may run after the button is gone, so it captures a Ref and tests it instead of
  // using a raw this.
  engine::Ref<UIActionMenuButton> self(this);
  _IconImage.LoadSpriteAsync(_iconPath, [self](bool loaded) {
    UIActionMenuButton* button = self.Get();
    if (button && loaded && button->_IconImage._image.Get()) button->_IconImage._image->sceneObject()->SetActive(true);
  });
}

void UIActionMenuButton::SetLabel(const std::string& text) {
  if (engine::RichTextLabel* label = _label.Get()) {
    label->sceneObject()->SetActive(true);
    label->SetText(text);
  }
}

// The label text stays until the next SetType or SetLabel. Without clearing onClick, handlers from
// the earlier use would still fire.
void UIActionMenuButton::Reset() {
  _IconImage.Release();
  _iconPath.clear();
  _currentType = ActionType::None;
  if (engine::Button* button = _button.Get()) button->onClick.Clear();
}

const std::string& UIActionMenuButton::Label() const {
  // Static because the method returns a reference, which must outlive the call when there is no
  // label.
  static const std::string empty;
  const engine::RichTextLabel* label = _label.Get();
  return label ? label->text() : empty;
}

void UIActionMenuButton::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID()); }
