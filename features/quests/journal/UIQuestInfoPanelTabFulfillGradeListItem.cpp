/*
 * Builds a grade cell, wires its four buttons once and rebinds it to a grade on each Set. Set
 * fills both looks and lets the status choose the button on the right: give up for an active
 * grade, challenge for a ready one, neither otherwise. SetSelected separately picks which look is
 * seen. Presses go to the listeners stored by the owner, except on the overlay of an unaffordable
 * challenge, which the cell answers itself with a message.
 */
#include "features/quests/journal/UIQuestInfoPanelTabFulfillGradeListItem.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/quests/journal/QuestItemIcon.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillActiveState.h"
#include "features/quests/model/QuestStat.h"
#include "net/connector/records/quest.pb.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

// Passes null through, so a part that is gone can be handed over without a check at each call.
engine::SceneObject* ObjectOf(engine::Component* part) { return part ? part->sceneObject() : nullptr; }

}  // namespace

UIQuestInfoPanelTabFulfillGradeListItem* UIQuestInfoPanelTabFulfillGradeListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIQuestInfoPanelTabFulfillGradeListItem", {320, 80});
  // The root stays inactive until every part is assigned, because Awake runs InitControl, which
  // attaches listeners to those parts.
  root->SetActive(false);
  auto* cell = root->AddComponent<UIQuestInfoPanelTabFulfillGradeListItem>();
  engine::Transform* t = root->transform();
  cell->_ButtonSelect = UiParts::Button(t, "Select", {320, 80}, {});
  cell->_activeState = UIQuestInfoPanelTabFulfillActiveState::Build("Active", t);
  cell->_inactiveState = UIQuestInfoPanelTabFulfillActiveState::Build("Inactive", t);
  // Either look lies over the grade's button and leaves its touches to it.
  for (UIQuestInfoPanelTabFulfillActiveState* look : {cell->_activeState.Get(), cell->_inactiveState.Get()}) {
    look->sceneObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  // Shares its place with the challenge button; Set shows at most one of the two, since a grade
  // has one status.
  cell->_ButtonGiveup = UiParts::Button(t, "Giveup", {100, 44}, {100, 0});
  cell->_TextGiveup = UiParts::Label(cell->_ButtonGiveup->transform(), "Text", {100, 44}, {});
  engine::SceneObject* challenge = UiParts::Rect(t, "Challenge", {100, 60}, {100, 0});
  challenge->AddComponent<engine::Image>();
  cell->_ButtonChallenge = challenge->AddComponent<ButtonCustom>();
  cell->_TextChallenge = UiParts::Label(challenge->transform(), "Text", {100, 30}, {0, 12});
  cell->_ImageMedalIcon =
      UiParts::Image(challenge->transform(), "MedalIcon", {24, 24}, {-20, -14});
  cell->_TextMedalValue = UiParts::Label(challenge->transform(), "MedalValue", {60, 24}, {16, -14});
  // Created after the challenge button with the same size and position, so it covers that button
  // and receives the press instead.
  cell->_ButtonChallengeDisabled = UiParts::Button(t, "ChallengeDisabled", {100, 60}, {100, 0});
  if (auto* hit = cell->_ButtonChallengeDisabled->sceneObject()->GetComponent<engine::Image>()) {
    // Zero alpha hides the overlay's image, so the challenge button beneath remains visible.
    hit->SetColor(engine::Color(0, 0, 0, 0));
  }
  root->SetActive(true);
  return cell;
}

void UIQuestInfoPanelTabFulfillGradeListItem::Awake() { InitControl(); }

void UIQuestInfoPanelTabFulfillGradeListItem::OnDestroy() {
  // Set before the icon is released, so a late Set returns early and cannot start another icon
  // load for this cell.
  _isDestroying = true;
  QuestItemIcon::Release(*this, _ImageMedalIcon.Get());
}

void UIQuestInfoPanelTabFulfillGradeListItem::InitControl() {
  // A second pass would add every listener again, and one press would then be handled twice.
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(_TextGiveup.Get(), StringsFace::Text("popUp_btn_cancel"));
  UiParts::SetText(_TextChallenge.Get(), StringsFace::Text("Quest_activatePossible"));
  // Each handler checks this reference before using the cell, so a press that arrives after the
  // cell is gone does nothing. The stored callbacks are looked up at press time, so the owner may
  // set or replace them after this has run.
  const engine::Ref<UIQuestInfoPanelTabFulfillGradeListItem> self(this);
  EngineEventExtensions::AddListener(_ButtonSelect.Get(), [self] {
    if (self && self->_onClickSelectButton) self->_onClickSelectButton();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_ButtonGiveup.Get(), [self] {
    if (self && self->_onClickGiveupButton) self->_onClickGiveupButton();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_ButtonChallenge.Get(), [self] {
    if (self && self->_onClickChallengeButton) self->_onClickChallengeButton();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_ButtonChallengeDisabled.Get(), [self] {
    if (self) self->OnClickChallengeDisableButton();
  }, UISoundType::ButtonClick);
}

void UIQuestInfoPanelTabFulfillGradeListItem::Set(const KVNF::QuestSubTab& subtab) {
  if (_isDestroying) return;
  if (auto* look = _activeState.Get()) look->Set(subtab);
  if (auto* look = _inactiveState.Get()) look->Set(subtab);
  const int status = subtab.status();
  UiParts::Show(ObjectOf(_ButtonGiveup.Get()), status == QuestSubTabStatus::ACTIVE);
  UiParts::Show(ObjectOf(_ButtonChallenge.Get()), status == QuestSubTabStatus::READY);
  // The price and medal icon keep their old values here, which does not show because they are
  // children of the hidden challenge button. The overlay is not a child of it and has to be hidden
  // separately.
  if (status != QuestSubTabStatus::READY) {
    UiParts::Show(ObjectOf(_ButtonChallengeDisabled.Get()), false);
    return;
  }
  // Holding exactly the price is enough: at a price of 5, 5 medals enable the challenge and 4
  // bring up the overlay. The balance is read only here, so a change in medals shows after the
  // next Set.
  SetChallengeInteractable(MirelPlayer::QuestMedal >= subtab.itemcount());
  QuestItemIcon::Load(*this, _ImageMedalIcon, subtab.itemkey_money());
  UiParts::SetText(_TextMedalValue.Get(), std::to_string(subtab.itemcount()));
}

// Keeps button and overlay opposite: the overlay is shown exactly when the challenge cannot be
// pressed.
void UIQuestInfoPanelTabFulfillGradeListItem::SetChallengeInteractable(bool interactable) {
  if (ButtonCustom* challenge = _ButtonChallenge.Get()) challenge->SetInteractable(interactable);
  UiParts::Show(ObjectOf(_ButtonChallengeDisabled.Get()), !interactable);
}

// Only switches visibility. Set has already filled both looks, so selection can change without the
// grade's data.
void UIQuestInfoPanelTabFulfillGradeListItem::SetSelected(bool selected) {
  UiParts::Show(ObjectOf(_activeState.Get()), selected);
  UiParts::Show(ObjectOf(_inactiveState.Get()), !selected);
}

void UIQuestInfoPanelTabFulfillGradeListItem::OnClickChallengeDisableButton() {
  HudFace::Get().OpenTopMessage(StringsFace::Text("QuestUI_repeat_medalInsufficient"), 3.0f, 100);
}
