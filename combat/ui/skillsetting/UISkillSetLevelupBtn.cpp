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
#include "net/connector/AgentTypes.h"
#include "services/ConnectorFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "util/ExtensionSceneObject.h"

namespace {

constexpr int kActionSPLevelUp = 1, kActionCPLevelUp = 2;

void SetText(engine::RichTextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

engine::SceneObject* Part(const char* name, engine::Transform* parent) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform::Of(o)->SetSizeDelta({240, 70});
  return o;
}

engine::RichTextLabel* Label(const char* name, engine::SceneObject* parent) {
  return Part(name, parent->transform())->AddComponent<engine::RichTextLabel>();
}

}  // namespace

void UISkillSetLevelupBtn::Context::SetData(const UISkillSettingPanelContext& screen, UISkillSetListItemContext& item) {
  TutorialsFace& contents = TutorialsFace::Get();
  if (!IsConentsOpenSPLVUp) IsConentsOpenSPLVUp = contents.IsOpenContents(kContentSPLevelUp);
  if (!IsConentsOpenCPLVUp) IsConentsOpenCPLVUp = contents.IsOpenContents(kContentCPLevelUp);
  SkillKey = item.SkillKey;
  IsShowNotice = false;
  if (item.CurSelectedCPIndex > 0) {
    LevelUpType = SkillSetLevelUpType::CP_LEVEL_UP;
    IsShowNotice = item.IsGetSelectedCPNotice();
    RequestCPLevel = screen.SelectedCPLvUpInfo.curCPLevel + 1;
    RequestCPIndex = screen.SelectedCPLvUpInfo.cpIndex;
  } else {
    LevelUpType = SkillSetLevelUpType::SP_LEVEL_UP;
    IsShowNotice = item.IsSkillNotice();
    RequestSPLevel = item.SkillPacket ? item.SkillPacket->level() + 1 : 1;
  }
  IsCanLvUp = screen.SelectedLvUpBtnState == UISkillSettingPanelContext::kCanLevelUp;
}

bool UISkillSetLevelupBtn::Context::OnClickLvUpBtn() const {
  if (!IsCanLvUp || LevelUpType == SkillSetLevelUpType::NONE) return false;
  if (LevelUpType == SkillSetLevelUpType::SP_LEVEL_UP) {
    UISkillSettingPanelContext::SendSkillChangeReq({.action = kActionSPLevelUp, .key = SkillKey, .value = RequestSPLevel});
  } else {
    UISkillSettingPanelContext::SendSkillChangeReq(
        {.action = kActionCPLevelUp, .key = SkillKey, .value = RequestCPLevel, .subKey = RequestCPIndex});
  }
  return true;
}

UISkillSetLevelupBtn* UISkillSetLevelupBtn::Build(engine::Transform* parent) {
  engine::SceneObject* object = Part("UISkillSetLevelupBtn", parent);
  object->AddComponent<engine::Image>();
  auto* btn = object->AddComponent<UISkillSetLevelupBtn>();
  btn->button = object->AddComponent<engine::Button>();
  engine::SceneObject* lack = Part("goodsLackState", object->transform());
  btn->goodsLackState = lack;
  btn->goodsLackDescText = Label("desc", lack);
  btn->goodsLackCostText = Label("cost", lack);
  btn->goodsLackSPImage = Part("sp", lack->transform());
  btn->goodsLackCPImage = Part("cp", lack->transform());
  engine::SceneObject* up = Part("levelupState", object->transform());
  btn->levelupState = up;
  btn->levelupDescText = Label("desc", up);
  btn->levelupCostText = Label("cost", up);
  btn->levelupSPIconImage = Part("sp", up->transform());
  btn->levelupCPIconImage = Part("cp", up->transform());
  btn->maxState = Part("maxState", object->transform());
  btn->maxDescText = Label("desc", btn->maxState.Get());
  btn->levelLackState = Part("levelLackState", object->transform());
  btn->levelLackText = Label("text", btn->levelLackState.Get());
  btn->red_dot = Part("red_dot", object->transform());
  btn->effSkillLevelUp = Part("effSkillLevelUp", object->transform());
  engine::SceneObject* cover = Part("contentsLockBtn", object->transform());
  cover->AddComponent<engine::Image>();
  cover->AddComponent<engine::Button>();
  btn->contentsLockBtn = cover;
  for (engine::SceneObject* o : {lack, up, btn->maxState.Get(), btn->levelLackState.Get(), btn->red_dot.Get(),
                                 btn->effSkillLevelUp.Get(), cover}) {
    o->SetActive(false);
  }
  return btn;
}

void UISkillSetLevelupBtn::Start() {
  const std::string caption = StringsFace::Text("skUI_skPickUpBtnText");
  SetText(goodsLackDescText.Get(), caption);
  SetText(levelupDescText.Get(), caption);
  Core::ExtensionSceneObject::SetShown(effSkillLevelUp.Get(), false);
  if (engine::Button* b = button.Get()) b->onClick.Add([this] { OnClickLvUpBtn(); });
}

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
  for (engine::SceneObject* state : {goodsLackState.Get(), levelupState.Get(), maxState.Get(), levelLackState.Get()}) {
    Core::ExtensionSceneObject::SetShown(state, false);
  }
  const bool open = context_.LevelUpType == SkillSetLevelUpType::CP_LEVEL_UP ? context_.IsConentsOpenCPLVUp
                                                                              : context_.IsConentsOpenSPLVUp;
  Core::ExtensionSceneObject::SetShown(contentsLockBtn.Get(), !open);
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

void UISkillSetLevelupBtn::OnClickLvUpBtn() {
  if (!context_.OnClickLvUpBtn()) return;
  PlatformFace::Get().Play2dShot(kLevelUpSound);
  Core::ExtensionSceneObject::SetShown(effSkillLevelUp.Get(), true);
  engine::Ref<UISkillSetLevelupBtn> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::Seconds(kEffectSeconds);
    if (UISkillSetLevelupBtn* btn = self.Get()) Core::ExtensionSceneObject::SetShown(btn->effSkillLevelUp.Get(), false);
  });
}
