/*
 * Runs the skill reset button, from the press to the confirmed request. A press stores the weapon
 * type and sends an uncommitted request, Show fills the popup from a list of returned items, and
 * the popup's confirmation calls ResetAllSkill, which sends the committed request for the stored
 * weapon. The observed item count feeds both the label and the check made on a press. The popup is
 * created on first use and released when the component is destroyed.
 */
#include "combat/ui/skillsetting/UISkillSetResetLevel.h"

#include <fmt/format.h>

#include "actor/MirelControlActor.h"
#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"
#include "combat/ui/skillsetting/UISkillUpPopup.h"
#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/skill.pb.h"
#include "services/CollectionsFace.h"
#include "services/ContentRowsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr float kMessageSeconds = 3.0f;
constexpr int kMessageLayer = 100;

}  // namespace

UISkillSetResetLevel* UISkillSetResetLevel::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UISkillSetResetLevel", {200, 60}, {});
  auto* reset = object->AddComponent<UISkillSetResetLevel>();
  engine::SceneObject* button = UiParts::Rect(object->transform(), "skillResetButton", {200, 60}, {});
  button->AddComponent<engine::Image>();
  reset->skillResetButton = button->AddComponent<engine::Button>();
  reset->skillResetButtonText =
      UiParts::Rect(button->transform(), "text", {200, 60}, {})->AddComponent<engine::RichTextLabel>();
  reset->skillResetBtnItemNumText =
      UiParts::Rect(object->transform(), "count", {200, 60}, {0, -50})->AddComponent<engine::RichTextLabel>();
  return reset;
}

void UISkillSetResetLevel::Start() {
  if (skillResetButtonText) skillResetButtonText->SetText(StringsFace::Text("skUI_skResetAllBtnText"));
  if (skillResetButton) {
    EngineEventExtensions::AddListener(skillResetButton->onClick, [this] { OnClickAllSkillSlotReset(); },
                                       UISoundType::ButtonClick);
  }
}

// The observer is attached only while the component is enabled, and the token is kept for
// OnDisable. While disabled, count_ and the label hold the last count received.
void UISkillSetResetLevel::OnEnable() {
  countToken_ = MirelPlayer::SkillResetItemObserver.Attach([this](const std::int64_t& count) { UpdateResetitemCount(count); });
  attached_ = true;
}

void UISkillSetResetLevel::OnDisable() {
  // attached_ keeps Detach from running with a token that no Attach returned.
  if (attached_) MirelPlayer::SkillResetItemObserver.Detach(countToken_);
  attached_ = false;
}

void UISkillSetResetLevel::OnDestroy() {
  // Reads popup_ directly, since Popup() would create a popup just to release it.
  if (UISkillUpPopup* popup = popup_.Get()) KVUI::UITemplateBehaviourManager::Release(popup->sceneObject());
  popup_ = nullptr;
}

void UISkillSetResetLevel::UpdateResetitemCount(std::int64_t count) {
  // Stored before the label check, because the press handler needs the count even when there is no
  // label.
  count_ = count;
  engine::RichTextLabel* label = skillResetBtnItemNumText.Get();
  if (!label) return;
  const int needed = ContentRowsFace::Get().GetValueById(kResetItemCountValue);
  // With a requirement of zero there is no ratio to show, so the label carries a text from the
  // string table.
  if (needed == 0) {
    label->SetText(StringsFace::Text("itemName_5_name"));
    return;
  }
  // Only the owned part is coloured, and only when short: with 3 needed, 2 owned gives a coloured
  // 2 followed by /3, while 3 owned gives a plain 3/3.
  const std::string owned = count < needed ? fmt::format("<color=#FF8383>{}</color>", count) : std::to_string(count);
  label->SetText(owned + fmt::format("/{}", needed));
}

void UISkillSetResetLevel::OnClickAllSkillSlotReset() {
  // Fixed at the press, so the popup's weapon name and the committed request use the same weapon
  // even if the context changes its weapon in between.
  weaponType_ = context_ ? context_->WeaponType() : 4;
  if (count_ < ContentRowsFace::Get().GetValueById(kResetItemCountValue)) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("con_reset_item"), kMessageSeconds, kMessageLayer);
    return;
  }
  if (MirelControlActor::Get()) SendReset(weaponType_, false);
}

// Preview and commit differ only in the flag. The slot context is a temporary that turns the
// weapon type into the index the request carries.
void UISkillSetResetLevel::SendReset(int weaponType, bool commit) {
  UISkillSetEquipSlot::Context weapon;
  weapon.WeaponItemType = weaponType;
  CollectionsFace::Get().SendSkillChangeReq(
      {.action = kActionResetByWeapon, .weaponIndex = weapon.SkillWeaponTypeIndex(), .bcommit = commit});
}

UISkillUpPopup* UISkillSetResetLevel::Popup() {
  // A failed creation leaves popup_ empty, so the next call tries again. A new popup starts hidden
  // and waits for Show.
  if (!popup_) {
    UISkillUpPopup* popup = UISkillUpPopup::Instantiate();
    if (!popup) return nullptr;
    popup->transform()->SetParent(transform(), false);
    popup->transform()->SetAsLastSibling();
    popup->Hide();
    popup_ = popup;
  }
  return popup_.Get();
}

void UISkillSetResetLevel::Show(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) {
  UISkillUpPopup* popup = Popup();
  if (!popup) return;
  if (items.empty()) {
    popup->SetReturnPoint(0, 0);
  } else if (items.size() == 1) {
    popup->SetReturnPoint(items[0].item().count(), 0);
  } else if (items.size() == 2) {
    std::int64_t sp = 0, ap = 0;
    // Two items are matched by key, so their order does not matter: key 105 with 3 and then key
    // 104 with 7 gives (7, 3). A key that is not found leaves its value at 0.
    for (const KVNF::InvenItem& item : items) {
      if (item.item().key() == kSPItem) sp = item.item().count();
      if (item.item().key() == kAPItem) ap = item.item().count();
    }
    popup->SetReturnPoint(sp, ap);
  }
  popup->SetDataAllResetSkill(GetWeaponStringName(), [this] { ResetAllSkill(); });
  // Repeated on each showing, because siblings added since the popup was created would come after
  // it.
  popup->transform()->SetAsLastSibling();
  popup->Show();
}

// The popup closes whether or not there was a control actor to send for.
void UISkillSetResetLevel::ResetAllSkill() {
  if (MirelControlActor::Get()) SendReset(weaponType_, true);
  if (UISkillUpPopup* popup = popup_.Get()) popup->Hide();
}

// Names the weapon stored by the last press, not the one the context shows now.
std::string UISkillSetResetLevel::GetWeaponStringName() const {
  switch (weaponType_) {
    case UISkillSetEquipSlot::kWand:
      return StringsFace::Text("skUI_skTabWand");
    case UISkillSetEquipSlot::kSword:
      return StringsFace::Text("skUI_skTabOnehand");
    case UISkillSetEquipSlot::kBow:
      return StringsFace::Text("skUI_skTabBow");
    case UISkillSetEquipSlot::kCball:
      return StringsFace::Text("skUI_skTabCball");
    default:
      return "Fist";
  }
}
