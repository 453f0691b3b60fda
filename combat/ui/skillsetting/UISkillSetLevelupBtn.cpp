/*
 * Turns the screen's selected skill or CP entry into one visible button look and, on a press, into
 * one level-up request. Build creates the object tree with its states hidden, Start hooks up the
 * two click handlers, and SetData copies the selection into the Context and redraws from it. A
 * press reads only that Context, so what is sent is what the last SetData saw. The sound and the
 * effect follow only when the Context reports that it sent a request.
 */
#include "combat/ui/skillsetting/UISkillSetLevelupBtn.h"

#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/skill.pb.h"
#include "services/CollectionsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/ExtensionSceneObject.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

// The action value separates the two requests; the CP one also carries a subKey naming the entry.
constexpr int kActionSPLevelUp = 1, kActionCPLevelUp = 2;
// Read as offsets from the button's centre, these fill its 240 width without overlap: the caption
// spans -115 to 25, the icon 33 to 57 and the cost 58 to 118.
constexpr engine::Vector2 kDescSize{140, 70}, kDescAt{-45, 0};
constexpr engine::Vector2 kPointIconSize{24, 24}, kPointIconAt{45, 0};
constexpr engine::Vector2 kCostSize{60, 40}, kCostAt{88, 0};

// A null label is skipped, so callers can pass the result of Ref::Get() straight in.
void SetText(engine::RichTextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// The item decides between SP and CP, while the screen supplies the CP numbers and the button
// state, so both must be up to date before this call. Fields of the type not selected keep their
// old values; the click reads only those of the current LevelUpType.
void UISkillSetLevelupBtn::Context::SetData(const UISkillSettingPanelContext& screen, UISkillSetListItemContext& item) {
  TutorialsFace& contents = TutorialsFace::Get();
  // An open content stays open for this Context: once a flag is true it is not asked for again.
  // While it is false, each SetData asks anew, so content that opens during play is noticed at the
  // next call.
  if (!IsConentsOpenSPLVUp) IsConentsOpenSPLVUp = contents.IsOpenContents(kContentSPLevelUp);
  if (!IsConentsOpenCPLVUp) IsConentsOpenCPLVUp = contents.IsOpenContents(kContentCPLevelUp);
  SkillKey = item.SkillKey;
  IsShowNotice = false;
  // CP entries count from 1, and -1 stands for the skill itself.
  if (item.CurSelectedCPIndex > 0) {
    LevelUpType = SkillSetLevelUpType::CP_LEVEL_UP;
    IsShowNotice = item.IsGetSelectedCPNotice();
    // The request names the level to reach, not a step: a CP entry at level 2 asks for 3.
    RequestCPLevel = screen.SelectedCPLvUpInfo.curCPLevel + 1;
    RequestCPIndex = screen.SelectedCPLvUpInfo.cpIndex;
  } else {
    LevelUpType = SkillSetLevelUpType::SP_LEVEL_UP;
    IsShowNotice = item.IsSkillNotice();
    // An owned skill at level 4 asks for 5; one without a packet is not owned yet and asks for
    // level 1.
    RequestSPLevel = item.SkillPacket ? item.SkillPacket->level() + 1 : 1;
  }
  // Kept as a snapshot, so a later press is judged by the state that was drawn.
  IsCanLvUp = screen.SelectedLvUpBtnState == UISkillSettingPanelContext::kCanLevelUp;
}

// Before the first SetData the type is NONE and IsCanLvUp is false, so a press sends nothing. The
// false result also keeps the caller from playing the sound and the effect.
bool UISkillSetLevelupBtn::Context::OnClickLvUpBtn() const {
  if (!IsCanLvUp || LevelUpType == SkillSetLevelUpType::NONE) return false;
  if (LevelUpType == SkillSetLevelUpType::SP_LEVEL_UP) {
    CollectionsFace::Get().SendSkillChangeReq({.action = kActionSPLevelUp, .key = SkillKey, .value = RequestSPLevel});
  } else {
    CollectionsFace::Get().SendSkillChangeReq(
        {.action = kActionCPLevelUp, .key = SkillKey, .value = RequestCPLevel, .subKey = RequestCPIndex});
  }
  return true;
}

// Fills in the references that Start, SetData and the click handlers work through. A new state
// object needs its reference set here, a place in the hiding loop below and a place in the one in
// SetData.
UISkillSetLevelupBtn* UISkillSetLevelupBtn::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UISkillSetLevelupBtn", {240, 70});
  object->AddComponent<engine::Image>();
  auto* btn = object->AddComponent<UISkillSetLevelupBtn>();
  btn->button = object->AddComponent<engine::Button>();
  engine::SceneObject* lack = UiParts::Rect(object->transform(), "goodsLackState", {240, 70});
  btn->goodsLackState = lack;
  // Each state: its caption, then the point's icon (SP or CP, one place)
  // and the cost.
  btn->goodsLackDescText = UiParts::RichLabel(lack->transform(), "desc", kDescSize, kDescAt);
  btn->goodsLackCostText = UiParts::RichLabel(lack->transform(), "cost", kCostSize, kCostAt);
  btn->goodsLackSPImage = UiParts::Rect(lack->transform(), "sp", kPointIconSize, kPointIconAt);
  btn->goodsLackCPImage = UiParts::Rect(lack->transform(), "cp", kPointIconSize, kPointIconAt);
  engine::SceneObject* up = UiParts::Rect(object->transform(), "levelupState", {240, 70});
  btn->levelupState = up;
  btn->levelupDescText = UiParts::RichLabel(up->transform(), "desc", kDescSize, kDescAt);
  btn->levelupCostText = UiParts::RichLabel(up->transform(), "cost", kCostSize, kCostAt);
  btn->levelupSPIconImage = UiParts::Rect(up->transform(), "sp", kPointIconSize, kPointIconAt);
  btn->levelupCPIconImage = UiParts::Rect(up->transform(), "cp", kPointIconSize, kPointIconAt);
  btn->maxState = UiParts::Rect(object->transform(), "maxState", {240, 70});
  btn->maxDescText = UiParts::RichLabel(btn->maxState.Get()->transform(), "desc", {240, 70}, {0, 0});
  btn->levelLackState = UiParts::Rect(object->transform(), "levelLackState", {240, 70});
  btn->levelLackText = UiParts::RichLabel(btn->levelLackState.Get()->transform(), "text", {240, 70}, {0, 0});
  btn->red_dot = UiParts::Rect(object->transform(), "red_dot", {16, 16}, {112, 30});
  btn->effSkillLevelUp = UiParts::Rect(object->transform(), "effSkillLevelUp", {240, 70});
  // The cover has its own Image and Button, so a tap on it leads to the opening condition and not
  // to the level-up request.
  engine::SceneObject* cover = UiParts::Rect(object->transform(), "contentsLockBtn", {240, 70});
  cover->AddComponent<engine::Image>();
  cover->AddComponent<engine::Button>();
  btn->contentsLockBtn = cover;
  // Nothing but the bare button shows until SetData picks a state.
  for (engine::SceneObject* o : {lack, up, btn->maxState.Get(), btn->levelLackState.Get(), btn->red_dot.Get(),
                                 btn->effSkillLevelUp.Get(), cover}) {
    o->SetActive(false);
  }
  return btn;
}

// Both captions get the same text here. ShowState writes to the same labels, so the later of the
// two calls decides what is read.
void UISkillSetLevelupBtn::Start() {
  const std::string caption = StringsFace::Text("skUI_skPickUpBtnText");
  SetText(goodsLackDescText.Get(), caption);
  SetText(levelupDescText.Get(), caption);
  Core::ExtensionSceneObject::SetShown(effSkillLevelUp.Get(), false);
  // Capturing this is enough because Build puts the Button and this component on the same object.
  if (engine::Button* b = button.Get()) b->onClick.Add([this] { OnClickLvUpBtn(); });
  engine::SceneObject* cover = contentsLockBtn.Get();
  if (engine::Button* b = cover ? cover->GetComponent<engine::Button>() : nullptr) {
    b->onClick.Add([this] { OnClickContentsLockBtn(); });
  }
}

// Follows the type of the last SetData; before that the type is NONE and a tap shows nothing.
void UISkillSetLevelupBtn::OnClickContentsLockBtn() {
  switch (context_.LevelUpType) {
    case SkillSetLevelUpType::SP_LEVEL_UP: TutorialsFace::Get().ShowOpeningCondition(kContentSPLevelUp); break;
    case SkillSetLevelUpType::CP_LEVEL_UP: TutorialsFace::Get().ShowOpeningCondition(kContentCPLevelUp); break;
    case SkillSetLevelUpType::NONE: break;
  }
}

// Shared by the two looks that have a cost. It only switches the given state on, so SetData hides
// the others first, and it needs context_ already filled to choose between the SP and CP icons,
// which share one place.
void UISkillSetLevelupBtn::ShowState(engine::SceneObject* state, engine::RichTextLabel* desc,
                                     engine::RichTextLabel* cost, engine::SceneObject* spImage,
                                     engine::SceneObject* cpImage, const UISkillSettingPanelContext& screen) {
  Core::ExtensionSceneObject::SetShown(state, true);
  SetText(desc, screen.SelectedLvUpBtnText);
  SetText(cost, screen.SelectedLvUpReqPointText);
  const bool sp = context_.LevelUpType == SkillSetLevelUpType::SP_LEVEL_UP;
  Core::ExtensionSceneObject::SetShown(spImage, sp);
  Core::ExtensionSceneObject::SetShown(cpImage, !sp);
}

void UISkillSetLevelupBtn::SetData(const UISkillSettingPanelContext& screen, UISkillSetListItemContext& item) {
  context_.SetData(screen, item);
  // The button is redrawn for one selection after another, so the former look must go before the
  // new one is shown, or two would overlap.
  for (engine::SceneObject* state : {goodsLackState.Get(), levelupState.Get(), maxState.Get(), levelLackState.Get()}) {
    Core::ExtensionSceneObject::SetShown(state, false);
  }
  // The lock is judged for the selected kind alone: with a CP entry selected, a locked SP level-up
  // does not bring up the cover.
  const bool open = context_.LevelUpType == SkillSetLevelUpType::CP_LEVEL_UP ? context_.IsConentsOpenCPLVUp
                                                                              : context_.IsConentsOpenSPLVUp;
  Core::ExtensionSceneObject::SetShown(contentsLockBtn.Get(), !open);
  // The state under the cover is chosen even while the content is locked. Any value without its
  // own case gets the level-lacking look with the screen's text.
  switch (screen.SelectedLvUpBtnState) {
    case UISkillSettingPanelContext::kPointsLacking:
      ShowState(goodsLackState.Get(), goodsLackDescText.Get(), goodsLackCostText.Get(), goodsLackSPImage.Get(),
                goodsLackCPImage.Get(), screen);
      break;
    case UISkillSettingPanelContext::kCanLevelUp:
      ShowState(levelupState.Get(), levelupDescText.Get(), levelupCostText.Get(), levelupSPIconImage.Get(),
                levelupCPIconImage.Get(), screen);
      break;
    case UISkillSettingPanelContext::kMaxReached:
      Core::ExtensionSceneObject::SetShown(maxState.Get(), true);
      break;
    default:
      Core::ExtensionSceneObject::SetShown(levelLackState.Get(), true);
      SetText(levelLackText.Get(), screen.SelectedLvUpBtnText);
      break;
  }
  Core::ExtensionSceneObject::SetShown(red_dot.Get(), context_.IsShowNotice);
}

// Sound and effect start as soon as the request is sent, without waiting for an answer; new levels
// reach the button through a later SetData.
void UISkillSetLevelupBtn::OnClickLvUpBtn() {
  if (!context_.OnClickLvUpBtn()) return;
  EngineEventExtensions::Play(UISoundType::SkillLevelUp);
  if (engine::SceneObject* effect = effSkillLevelUp.Get()) MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
  // The routine resumes 1.2 seconds later, when the button may be gone, so it holds a Ref and
  // looks the button up again before hiding the effect.
  engine::Ref<UISkillSetLevelupBtn> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::Seconds(kEffectSeconds);
    if (UISkillSetLevelupBtn* btn = self.Get()) Core::ExtensionSceneObject::SetShown(btn->effSkillLevelUp.Get(), false);
  });
}
