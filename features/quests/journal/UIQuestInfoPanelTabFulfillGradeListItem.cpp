#include "features/quests/journal/UIQuestInfoPanelTabFulfillGradeListItem.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/QuestHudParts.h"
#include "features/quests/journal/QuestItemIcon.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillActiveState.h"
#include "features/quests/model/QuestStat.h"
#include "net/connector/records/quest.pb.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ButtonCustom.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

void Listen(engine::Button* button, std::function<void()> action) {
  if (button) EngineEventExtensions::AddListener(button->onClick, std::move(action), UISoundType::ButtonClick);
}

engine::SceneObject* ObjectOf(engine::Component* part) { return part ? part->sceneObject() : nullptr; }

}  // namespace

UIQuestInfoPanelTabFulfillGradeListItem* UIQuestInfoPanelTabFulfillGradeListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = QuestHudParts::Box("UIQuestInfoPanelTabFulfillGradeListItem", parent, {320, 80});
  root->SetActive(false);
  auto* cell = root->AddComponent<UIQuestInfoPanelTabFulfillGradeListItem>();
  engine::Transform* t = root->transform();
  cell->_ButtonSelect = QuestHudParts::Press("Select", t, {320, 80}, {});
  cell->_activeState = UIQuestInfoPanelTabFulfillActiveState::Build("Active", t);
  cell->_inactiveState = UIQuestInfoPanelTabFulfillActiveState::Build("Inactive", t);
  cell->_ButtonGiveup = QuestHudParts::Press("Giveup", t, {100, 44}, {100, 0});
  cell->_TextGiveup = QuestHudParts::Caption("Text", cell->_ButtonGiveup->transform(), {100, 44}, {}, false);
  engine::SceneObject* challenge = QuestHudParts::Box("Challenge", t, {100, 60}, {100, 0});
  challenge->AddComponent<engine::Image>();
  cell->_ButtonChallenge = challenge->AddComponent<ButtonCustom>();
  cell->_TextChallenge = QuestHudParts::Caption("Text", challenge->transform(), {100, 30}, {0, 12}, false);
  cell->_ImageMedalIcon = QuestHudParts::Box("MedalIcon", challenge->transform(), {24, 24}, {-20, -14})
                              ->AddComponent<engine::Image>();
  cell->_TextMedalValue = QuestHudParts::Caption("MedalValue", challenge->transform(), {60, 24}, {16, -14}, false);
  cell->_ButtonChallengeDisabled = QuestHudParts::Press("ChallengeDisabled", t, {100, 60}, {100, 0});
  if (auto* hit = cell->_ButtonChallengeDisabled->sceneObject()->GetComponent<engine::Image>()) {
    hit->SetColor(engine::Color(0, 0, 0, 0));
  }
  root->SetActive(true);
  return cell;
}

void UIQuestInfoPanelTabFulfillGradeListItem::Awake() { InitControl(); }

void UIQuestInfoPanelTabFulfillGradeListItem::OnDestroy() {
  _isDestroying = true;
  QuestItemIcon::Release(*this, _ImageMedalIcon.Get());
}

void UIQuestInfoPanelTabFulfillGradeListItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  QuestHudParts::Write(_TextGiveup.Get(), StringsFace::Text("popUp_btn_cancel"));
  QuestHudParts::Write(_TextChallenge.Get(), StringsFace::Text("Quest_activatePossible"));
  const engine::Ref<UIQuestInfoPanelTabFulfillGradeListItem> self(this);
  Listen(_ButtonSelect.Get(), [self] {
    if (self && self->_onClickSelectButton) self->_onClickSelectButton();
  });
  Listen(_ButtonGiveup.Get(), [self] {
    if (self && self->_onClickGiveupButton) self->_onClickGiveupButton();
  });
  Listen(_ButtonChallenge.Get(), [self] {
    if (self && self->_onClickChallengeButton) self->_onClickChallengeButton();
  });
  Listen(_ButtonChallengeDisabled.Get(), [self] {
    if (self) self->OnClickChallengeDisableButton();
  });
}

void UIQuestInfoPanelTabFulfillGradeListItem::Set(const KVNF::QuestSubTab& subtab) {
  if (_isDestroying) return;
  if (auto* look = _activeState.Get()) look->Set(subtab);
  if (auto* look = _inactiveState.Get()) look->Set(subtab);
  const int status = subtab.status();
  QuestHudParts::Show(ObjectOf(_ButtonGiveup.Get()), status == QuestSubTabStatus::ACTIVE);
  QuestHudParts::Show(ObjectOf(_ButtonChallenge.Get()), status == QuestSubTabStatus::READY);
  if (status != QuestSubTabStatus::READY) {
    QuestHudParts::Show(ObjectOf(_ButtonChallengeDisabled.Get()), false);
    return;
  }
  SetChallengeInteractable(MirelPlayer::QuestMedal >= subtab.itemcount());
  QuestItemIcon::Load(*this, _ImageMedalIcon, subtab.itemkey_money());
  QuestHudParts::Write(_TextMedalValue.Get(), std::to_string(subtab.itemcount()));
}

void UIQuestInfoPanelTabFulfillGradeListItem::SetChallengeInteractable(bool interactable) {
  if (ButtonCustom* challenge = _ButtonChallenge.Get()) challenge->SetInteractable(interactable);
  QuestHudParts::Show(ObjectOf(_ButtonChallengeDisabled.Get()), !interactable);
}

void UIQuestInfoPanelTabFulfillGradeListItem::SetSelected(bool selected) {
  QuestHudParts::Show(ObjectOf(_activeState.Get()), selected);
  QuestHudParts::Show(ObjectOf(_inactiveState.Get()), !selected);
}

void UIQuestInfoPanelTabFulfillGradeListItem::OnClickChallengeDisableButton() {
  HudFace::Get().OpenTopMessage(StringsFace::Text("QuestUI_repeat_medalInsufficient"), 3.0f, 100);
}
