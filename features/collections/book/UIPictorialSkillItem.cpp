/*
 * Draws one skill as a row of the skill list: name, effect, level out of the maximum, a lock cover
 * while the book level is too low, and a red dot. Set draws all of this except the dot, which
 * RefreshNotice updates from the skill key that Set stored, so Set has to come first. SetSelected
 * refreshes the dot too when an open skill loses the selection. A click runs the stored listener
 * whether the skill is locked or not.
 */
#include "features/collections/book/UIPictorialSkillItem.h"

#include <fmt/format.h>

#include "data/rows/GameSkillAEControlData.h"
#include "data/rows/GameSkillData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookParts.h"
#include "features/collections/book/PictorialSkillRows.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"
#include "util/EngineEventExtensions.h"

namespace {}  // namespace

engine::SceneObject* UIPictorialSkillItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "PanelSkillItem", {420, 90}, {0, 0});
  auto* item = root->AddComponent<UIPictorialSkillItem>();
  engine::Transform* t = root->transform();
  UiParts::Panel(t, "Background", {420, 90}, {0, 0}, UITheme::BlueGreyPanel(0.16f));
  item->_selected = UiParts::Panel(t, "Selected", {420, 90}, {0, 0}, UITheme::BlueGreyPanel(0.3f))->sceneObject();
  item->_selected->SetActive(false);
  item->_thumbnail = UiParts::Panel(t, "Thumbnail", {70, 70}, {-165, 0}, UITheme::BlueGreyPanel(0.5f));
  item->_nameText = UiParts::RichLabel(t, "Name", {240, 30}, {0, 20}, 20);
  item->_effectText = UiParts::RichLabel(t, "Effect", {240, 30}, {0, -18}, 16);
  item->_levelText = UiParts::RichLabel(t, "Level", {80, 30}, {165, 0}, 18);
  // The button covers the whole row, so a touch anywhere on it chooses the skill.
  item->_button =
      UiParts::CaptionButton(t, "Button", {420, 90}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  item->_lockCover = UiParts::Panel(t, "Lock", {420, 90}, {0, 0}, UITheme::BlueGreyPanel(0.05f))->sceneObject();
  item->_lockText = UiParts::RichLabel(item->_lockCover->transform(), "LockText", {400, 40}, {0, 0}, 18);
  item->_lockCover->SetActive(false);
  item->_redDot = PictorialBookParts::RedDot(t, "RedDot", {18, 18}, {195, 32});
  // A locked skill is still chosen to show what it needs: the lock cover and
  // the red dot over the button let touches through to it.
  for (engine::SceneObject* over : {item->_lockCover.Get(), item->_redDot.Get()}) {
    over->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  // The listener is added here, after _button is filled, so unlike work done in Awake it does not
  // depend on when the component wakes. The Ref turns a click on a destroyed cell into nothing.
  engine::Ref<UIPictorialSkillItem> self(item);
  EngineEventExtensions::AddListener(item->_button.Get(), [self] {
    if (UIPictorialSkillItem* cell = self.Get()) cell->OnClick();
  }, UISoundType::ButtonClick);
  return root;
}

void UIPictorialSkillItem::Set(int skillKey, int level) {
  _skillKey = skillKey;
  _level = level;
  const GameSkillData::Ptr skill = GameSkillData::Find(skillKey);
  if (skill) {
    PictorialBookParts::LoadSpriteInto(GetInstanceID(), ResourcePathExtensions::GetSkillThumbnailPath(*skill),
                                       _thumbnail);
    UiParts::Write(_nameText.Get(), skill->skillNameString.str());
  }
  SetByLevel(skillKey, level);
  SetOpenSkillState(skillKey, level);
}

void UIPictorialSkillItem::SetByLevel(int skillKey, int level) {
  const GameSkillData::Ptr skill = GameSkillData::Find(skillKey);
  if (!skill) return;
  // Level 0 has no control row and is let through, so a skill not yet learned still shows its
  // effect and, with a maximum of 5, the level 0/5. From level 1 on, a level without a row leaves
  // both texts as they were.
  if (level >= 1 && !PictorialSkillRows::Control(skillKey, level)) return;
  if (!PictorialSkillRows::HasEffect(*skill)) return;
  UiParts::SetText(_effectText.Get(), PictorialSkillRows::EffectText(*skill, skillKey, level));
  UiParts::SetText(_levelText.Get(), fmt::format("{}/{}", level, GameSkillAEControlData::GetMaxLevel(skillKey)));
}

void UIPictorialSkillItem::SetOpenSkillState(int skillKey, int level) {
  const int required = PictorialSkillRows::RequiredBookLevel(skillKey, level);
  // A negative result means there is no requirement to compare with, so the lock keeps its state.
  if (required < 0) return;
  // Reaching the required book level opens the skill: with 3 required, level 3 opens it and 2 does
  // not.
  _isOpenSkill = PictorialSkillRows::BookLevel() >= required;
  if (engine::SceneObject* lock = _lockCover.Get()) lock->SetActive(!_isOpenSkill);
  // The text lies on the lock cover and is not seen while the skill is open, so it is written for
  // a locked skill alone.
  if (!_isOpenSkill) {
    UiParts::SetText(_lockText.Get(),
                     CompositeFormat::Format(StringsFace::Text("pictorialUI_skillRequirePictorialLv"), {required}));
  }
}

// The result and the dot can differ. For a notice the player has already looked at, the dot is off
// but the method still returns true, so a caller must not take the result for the state of the
// dot.
bool UIPictorialSkillItem::RefreshNotice() {
  const bool noticed = PictorialSkillRows::IsNoticed(_skillKey);
  if (engine::SceneObject* dot = _redDot.Get()) dot->SetActive(noticed && !PictorialSkillRows::IsLookedAt(_skillKey));
  return noticed;
}

void UIPictorialSkillItem::SetSelected(bool selected) {
  // The old state has to be read before it is overwritten, because the dot is refreshed just on
  // the change from selected to not selected. Clearing a cell that was not selected leaves the dot
  // alone.
  const bool was = _isSelected;
  _isSelected = selected;
  if (engine::SceneObject* mark = _selected.Get()) mark->SetActive(selected);
  if (_isOpenSkill && was && !selected) RefreshNotice();
}

void UIPictorialSkillItem::OnClick() {
  // A cell without a listener ignores the click; calling an empty std::function would throw.
  if (_onClickListener) _onClickListener();
}

void UIPictorialSkillItem::OnDestroy() {
  // Gives back the thumbnail, the one sprite this cell loads, before the base class finishes the
  // teardown.
  PictorialBookParts::ReleaseSprite(_thumbnail);
  engine::Behaviour::OnDestroy();
}
