/*
 * Builds the skill popup's template and runs its confirm button. Preparing a reset wires the
 * buttons, then compares the cost with what the player owns and stores the verdict in a shortage
 * flag. A click on confirm reads that flag first, then either runs the stored reset callback or
 * sends a level-up request for the current skill. The returned points are filled in separately and
 * decide whether confirm can be pressed at all.
 */
#include "combat/ui/skillsetting/UISkillUpPopup.h"

#include <fmt/format.h>

#include "actor/MirelControlActor.h"
#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/skill.pb.h"
#include "services/CollectionsFace.h"
#include "services/ContentRowsFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/ExtensionSceneObject.h"
#include "util/EngineEventExtensions.h"

namespace {

// The first group is matched against the cost's item key, while the 104 and 105 below are the
// common items whose counts are read for SP and AP.
constexpr int kGold = 1, kSP = 2, kAP = 3, kAPToo = 4;
constexpr int kSPItem = 104, kAPItem = 105;
constexpr int kActionSPLevelUp = 1, kActionCPLevelUp = 2;

void SetText(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (engine::RichTextLabel* l = label.Get()) l->SetText(text);
}

void SendLevelUp(int action, int key, int value, int subKey) {
  CollectionsFace::Get().SendSkillChangeReq({.action = action, .key = key, .value = value, .subKey = subKey});
}

}  // namespace

void UISkillUpPopup::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({700, 500});
  auto* popup = root.AddComponent<UISkillUpPopup>();
  engine::SceneObject* bg = UiParts::Rect(root.transform(), "_blackBg", {1920, 1080}, {});
  bg->AddComponent<engine::Image>();
  popup->_blackBg = bg;
  engine::SceneObject* window = UiParts::Rect(root.transform(), "window", {700, 500}, {});
  window->AddComponent<engine::Image>();
  popup->acAllResetSkillText = UiParts::RichLabel(window->transform(), "acAllResetSkillText", {300, 40}, {0, 150});
  // Starts hidden because this label's active state is also what the confirm click reads to tell a
  // reset from a level-up.
  popup->acAllResetSkillText->sceneObject()->SetActive(false);
  popup->pointTitleText = UiParts::RichLabel(window->transform(), "pointTitleText", {300, 40}, {0, 80});
  popup->_spPointText = UiParts::RichLabel(window->transform(), "_spPointText", {300, 40}, {-100, 30});
  popup->_apPointText = UiParts::RichLabel(window->transform(), "_apPointText", {300, 40}, {100, 30});
  popup->acCloseButton = UiParts::Button(window->transform(), "acCloseButton", {200, 70}, {-150, -170});
  engine::Button* up = UiParts::Button(window->transform(), "acUPButton", {200, 70}, {150, -170});
  popup->acUPButton = up;
  engine::SceneObject* button = up->sceneObject();
  // The blue and red images lie on the same button at the same size, each with its own caption and
  // cost group, so switching between usable and unusable means showing one and hiding the other.
  popup->buttonBlueImage = UiParts::Rect(button->transform(), "buttonBlueImage", {200, 70}, {});
  popup->buttonRedImage = UiParts::Rect(button->transform(), "buttonRedImage", {200, 70}, {});
  popup->positiveBtnText =
      UiParts::RichLabel(popup->buttonBlueImage.Get()->transform(), "positiveBtnText", {300, 40}, {});
  popup->disableBtnText = UiParts::RichLabel(popup->buttonRedImage.Get()->transform(), "disableBtnText", {300, 40}, {});
  popup->horizontalLayoutGroup =
      UiParts::Rect(popup->buttonBlueImage->transform(), "horizontalLayoutGroup", {150, 30}, {0, -25});
  popup->horizontalLayoutDisableGroup =
      UiParts::Rect(popup->buttonRedImage->transform(), "horizontalLayoutDisableGroup", {150, 30}, {0, -25});
  popup->positiveBtnItemCount =
      UiParts::Rect(popup->horizontalLayoutGroup->transform(), "positiveBtnItemCount", {150, 30}, {});
  popup->DisableBtnItemCount =
      UiParts::Rect(popup->horizontalLayoutDisableGroup->transform(), "DisableBtnItemCount", {150, 30}, {});
  popup->ac_require_point_text =
      UiParts::RichLabel(popup->positiveBtnItemCount.Get()->transform(), "ac_require_point_text", {300, 40}, {});
  popup->ac_require_point_disable_text =
      UiParts::RichLabel(popup->DisableBtnItemCount.Get()->transform(), "ac_require_point_disable_text", {300, 40}, {});
}

// The popup's open sound is the typed family's (the one a switched-on toggle
// plays). A new instance comes up active at the scene's root before its owner
// places and hides it; that enabling shows nothing, so only an enabling under
// a parent (a showing) plays the sound.
void UISkillUpPopup::OnEnable() {
  if (transform()->parent() == nullptr) return;
  PlatformFace::Get().Play2dShot(EngineEventExtensions::TypedSoundPath(UISoundType::PopupOpen));
}

void UISkillUpPopup::Prepare() {
  // The close listener is added once per instance. The flag is needed because this runs again for
  // every reset shown, and a second listener would handle one click twice.
  if (!isInit_) {
    isInit_ = true;
    if (engine::Button* close = acCloseButton.Get()) {
      EngineEventExtensions::AddListener(close->onClick, [this] { OnClickedCloseButton(); }, UISoundType::PopupClose);
    }
  }
  if (engine::Button* up = acUPButton.Get()) {
    // Clearing first keeps a single confirm listener however often the popup is prepared. It also
    // drops listeners added from elsewhere.
    up->onClick.Clear();
    EngineEventExtensions::AddListener(up->onClick, [this] { OnClickedUpButton(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* close = acCloseButton.Get()) close->SetInteractable(true);
  // Confirm is refused by default. The flag has to be cleared by a cost check that runs after
  // this, so preparing again later would bring the refusal back.
  requirePoint_ = true;
  if (engine::SceneObject* bg = _blackBg.Get()) {
    // The template's 1920 by 1080 is only a starting size; the background is fitted to the current
    // screen at each preparation.
    engine::RectTransform::Of(bg)->SetSizeDelta(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
  }
}

void UISkillUpPopup::Show() { Core::ExtensionSceneObject::SetShown(sceneObject(), true); }
void UISkillUpPopup::Hide() { Core::ExtensionSceneObject::SetShown(sceneObject(), false); }
bool UISkillUpPopup::IsShow() const { return sceneObject()->activeSelf(); }

std::int64_t UISkillUpPopup::OwnedOfRequireItem() const {
  // Key 1 reads the gold balance, key 2 the count of common item 104 and key 3 that of 105. Keys
  // without a case are taken as inventory item keys and counted there.
  switch (requireItemKey_) {
    case kAP:
      return MirelPlayer::GetHaveCommonItem(kAPItem);
    case kSP:
      return MirelPlayer::GetHaveCommonItem(kSPItem);
    case kGold:
      return MirelPlayer::GetMoney(MoneyType::Gold);
    default:
      return ItemsFace::Get().GetHaveInvenItemCount(requireItemKey_);
  }
}

void UISkillUpPopup::SetDataAllResetSkill(const std::string& weaponName, std::function<void()> onReset) {
  // Without a control actor nothing changes, so the previous texts, callback and shortage flag
  // stay in place.
  if (!MirelControlActor::Get()) return;
  _onClickResetButton = std::move(onReset);
  // Has to come before the cost check below, since it sets the shortage flag to true.
  Prepare();
  popUpType_ = PopUpType::ResetSkill;
  SetText(acAllResetSkillText, CompositeFormat::Format(StringsFace::Text("skUI_skResetpopup"),
                                                       {fmt::format("<color=#f5445d>{}</color>", weaponName)}));
  if (acAllResetSkillText) Core::ExtensionSceneObject::SetShown(acAllResetSkillText->sceneObject(), true);
  SetText(pointTitleText, StringsFace::Text("skUI_returnpoint"));
  const std::string caption = StringsFace::Text("skUI_skResetAllBtnText");
  SetText(positiveBtnText, caption);
  SetText(disableBtnText, caption);
  ContentRowsFace& rows = ContentRowsFace::Get();
  // Stored before the owned amount is read, because that lookup and the later shortage message
  // both depend on this key.
  requireItemKey_ = rows.GetValueById(kResetItemKeyValue);
  const int cost = rows.GetValueById(kResetItemCountValue);
  Core::ExtensionSceneObject::SetShown(positiveBtnItemCount.Get(), cost > 0);
  Core::ExtensionSceneObject::SetShown(DisableBtnItemCount.Get(), cost > 0);
  // A free reset hides both cost groups and clears the flag here, so confirm works whatever the
  // player owns.
  if (cost <= 0) {
    requirePoint_ = false;
    return;
  }
  // True means short: with a cost of 5, owning 4 blocks the reset and owning exactly 5 allows it.
  // The result is a snapshot, and a click does not count the items again.
  requirePoint_ = OwnedOfRequireItem() < cost;
  SetText(ac_require_point_text, std::to_string(cost));
  SetText(ac_require_point_disable_text, std::to_string(cost));
}

void UISkillUpPopup::SetReturnPoint(std::int64_t spPoint, std::int64_t apPoint) {
  SetText(_spPointText, std::to_string(spPoint));
  SetText(_apPointText, std::to_string(apPoint));
  // One kind of point is enough: 0 SP and 3 AP keep the button usable, while 0 and 0 turn it red
  // and stop clicks. Cost plays no part here, so a blue button can still answer with the shortage
  // message.
  const bool usable = spPoint != 0 || apPoint != 0;
  if (engine::Button* up = acUPButton.Get()) up->SetInteractable(usable);
  Core::ExtensionSceneObject::SetShown(buttonBlueImage.Get(), usable);
  Core::ExtensionSceneObject::SetShown(horizontalLayoutGroup.Get(), usable);
  Core::ExtensionSceneObject::SetShown(buttonRedImage.Get(), !usable);
  Core::ExtensionSceneObject::SetShown(horizontalLayoutDisableGroup.Get(), !usable);
}

// Picks the text key for the shortage message by what the cost is paid in; keys without their own
// text share the general item message.
std::string UISkillUpPopup::ShortageKey(int requireItemKey) {
  switch (requireItemKey) {
    case kGold:
      return "comn_FailMsg_gold";
    case kSP:
      return "skUI_SPpoint_short";
    case kAP:
    case kAPToo:
      return "skUI_APpoint_short";
    default:
      return "smUI_Err_EnoughItems";
  }
}

void UISkillUpPopup::OnClickedUpButton() {
  // Checked ahead of the mode, so a shortage stops level-ups as well as resets.
  if (requirePoint_) {
    UIFrameworkFace::MessageBox box;
    box.text = StringsFace::Text(ShortageKey(requireItemKey_));
    UIFrameworkFace::Get().Show(std::move(box));
    return;
  }
  // The visible reset label selects this branch, not the popup type. An empty callback is skipped,
  // and the popup is not hidden here, so closing it after a reset is left to the callback or the
  // owner.
  if (acAllResetSkillText && acAllResetSkillText->sceneObject()->activeSelf()) {
    if (_onClickResetButton) _onClickResetButton();
    return;
  }
  // Keys start at 1, so the initial 0 means no skill was chosen and nothing is sent.
  if (mCurrentSkillKey < 1) return;
  if (popUpType_ == PopUpType::CPControl) {
    EngineEventExtensions::Play(UISoundType::SkillLevelUp);
    // The target level and the sub key come straight from public fields that start at -1, so the
    // owner must set both before a CP click.
    SendLevelUp(kActionCPLevelUp, mCurrentSkillKey, _nextLevel, index);
  } else if (popUpType_ == PopUpType::SPControl) {
    auto owned = MirelPlayer::haveSkillDataDic.find(mCurrentSkillKey);
    // A skill that is missing from the owned list, or has an empty entry, ends here before the
    // sound plays or a request goes out.
    if (owned == MirelPlayer::haveSkillDataDic.end() || !owned->second) return;
    EngineEventExtensions::Play(UISoundType::SkillLevelUp);
    // Here the target level is derived from the owned one: a skill at level 4 asks for 5. The sub
    // key is a fixed 0, and the stored next level is not used.
    SendLevelUp(kActionSPLevelUp, mCurrentSkillKey, owned->second->level() + 1, 0);
  }
}

void UISkillUpPopup::OnClickedCloseButton() {
  EngineEventExtensions::Play(UISoundType::ClosePopup);
  Hide();
}
