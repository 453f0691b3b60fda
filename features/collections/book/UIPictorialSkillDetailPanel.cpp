/*
 * Shows one book skill with its current effect, what the next level brings and costs, and an
 * upgrade button whose look follows the character level and the book level. Set fills the common
 * part, then hands over to SetNextLevel if a control row for the next level exists, or to
 * SetLastLevel if not. It settles _isSkillOpen and _pictorialRequireLevel before that, because
 * SetNextLevel reads them. The disabled look does not take away the click listener: a click runs
 * the action stored by Set.
 */
#include "features/collections/book/UIPictorialSkillDetailPanel.h"

#include <fmt/format.h>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillAEControlData.h"
#include "data/rows/GameSkillData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookParts.h"
#include "features/collections/book/PictorialSkillRows.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {
constexpr const char* kUpgradeKey = "skUI_cpLvBtnText";
// The colour of a cost the player cannot pay. The engine takes channels from 0 to 1, hence the
// division by 255.
const engine::Color kShort(0xE9 / 255.0f, 0x87 / 255.0f, 0x7A / 255.0f, 1.0f);

// This and the two helpers below do nothing on an empty reference, so callers need no check of
// their own.
void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}
void ShowImage(const engine::Ref<engine::Image>& image, bool on) {
  if (engine::Image* i = image.Get()) i->sceneObject()->SetActive(on);
}
void ShowLabel(const engine::Ref<engine::RichTextLabel>& label, bool on) {
  if (engine::RichTextLabel* l = label.Get()) l->sceneObject()->SetActive(on);
}
// Gives an empty path when the item has no row.
std::string ItemIcon(int itemKey) {
  const auto item = GameItemData::Find(itemKey);
  return item ? ResourcePathExtensions::GetItemIconPath(*item) : std::string();
}
// A whole number with its thousands grouped by commas.
std::string Grouped(std::int64_t value) {
  return CompositeFormat::ToString(value, "N0");
}
// Writes a cost and colours it by what the player holds. Holding exactly the need is enough: with
// a need of 100, 100 held is white and 99 is red. The colour is set in both cases because the
// label is reused from skill to skill.
void Amount(const engine::Ref<engine::RichTextLabel>& label, std::int64_t need, int itemKey) {
  engine::RichTextLabel* l = label.Get();
  if (!l) return;
  l->SetText(Grouped(need));
  l->SetColor(MirelPlayer::GetHaveCommonItem(itemKey) < need ? kShort : engine::Color::White());
}
}  // namespace

UIPictorialSkillDetailPanel* UIPictorialSkillDetailPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "PanelSkillDetail", {640, 520}, {260, -20});
  // The root stays inactive while the parts are made. Awake needs the point icon, the upgrade text
  // and the button, and would find empty references if it ran as soon as the component was added.
  root->SetActive(false);
  auto* d = root->AddComponent<UIPictorialSkillDetailPanel>();
  engine::Transform* t = root->transform();
  UiParts::Panel(t, "Background", {640, 520}, {0, 0}, UITheme::BlueGreyPanel(0.12f));
  d->_thumbnail = UiParts::Panel(t, "Thumbnail", {90, 90}, {-250, 190}, UITheme::BlueGreyPanel(0.5f));
  d->_nameText = UiParts::RichLabel(t, "Name", {440, 40}, {40, 210}, 26);
  d->_descText = UiParts::RichLabel(t, "Desc", {600, 70}, {0, 120}, 18);
  d->_curLevelText = UiParts::RichLabel(t, "CurLevel", {120, 30}, {-240, 50}, 20);
  d->_curEffectName = UiParts::RichLabel(t, "CurEffectName", {220, 30}, {-40, 50}, 18);
  d->_curEffect = UiParts::RichLabel(t, "CurEffect", {220, 30}, {180, 50}, 18);
  d->_nextPanel = UiParts::Rect(t, "NextPanel", {600, 40}, {0, 0});
  engine::Transform* n = d->_nextPanel->transform();
  d->_nextLevelText = UiParts::RichLabel(n, "NextLevel", {120, 30}, {-240, 0}, 20);
  d->_nextEffectName = UiParts::RichLabel(n, "NextEffectName", {220, 30}, {-40, 0}, 18);
  d->_nextEffect = UiParts::RichLabel(n, "NextEffect", {220, 30}, {180, 0}, 18);
  d->_deco = UiParts::Panel(t, "Deco", {600, 4}, {0, 25}, UITheme::BlueGreyPanel(0.4f))->sceneObject();
  d->_pointIcon = UiParts::Panel(t, "PointIcon", {36, 36}, {-200, -80}, UITheme::BlueGreyPanel(0.5f));
  d->_pointAmount = UiParts::RichLabel(t, "PointAmount", {140, 30}, {-110, -80}, 20);
  d->_secondBg = UiParts::Panel(t, "SecondBg", {240, 44}, {120, -80}, UITheme::BlueGreyPanel(0.2f))->sceneObject();
  d->_secondIcon = UiParts::Panel(t, "SecondIcon", {36, 36}, {60, -80}, UITheme::BlueGreyPanel(0.5f));
  d->_secondAmount = UiParts::RichLabel(t, "SecondAmount", {140, 30}, {150, -80}, 20);
  d->_needLevelText = UiParts::RichLabel(t, "NeedLevel", {600, 30}, {0, -140}, 18);
  engine::RichTextLabel* label = nullptr;
  d->_upgradeButton = UiParts::CaptionButton(t, "UpgradeButton", {260, 60}, {0, -210},
                                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                             UITheme::kFontBody, &label);
  d->_upgradeText = label;
  engine::Transform* b = d->_upgradeButton->transform();
  d->_activeImage = UiParts::Panel(b, "Active", {260, 60}, {0, 0}, UITheme::BlueGreyPanel(0.45f))->sceneObject();
  d->_disabledImage = UiParts::Panel(b, "Disabled", {260, 60}, {0, 0}, UITheme::BlueGreyPanel(0.2f))->sceneObject();
  d->_disabledOverlay =
      UiParts::Panel(t, "DisabledOverlay", {640, 520}, {0, 0}, UITheme::BlueGreyPanel(0.02f))->sceneObject();
  d->_disabledOverlay->SetActive(false);
  d->_redDot = PictorialBookParts::RedDot(b, "RedDot", {18, 18}, {120, 24});
  // Activating the root lets Awake run now that the references are filled.
  root->SetActive(true);
  return d;
}

// Does what is the same for every skill: the point icon, the first caption and the click listener.
// The listener is added here once, not in Set, since each further Set would otherwise add another
// and one click would run the action several times.
void UIPictorialSkillDetailPanel::Awake() {
  PictorialBookParts::LoadSpriteInto(GetInstanceID(), ItemIcon(PictorialSkillRows::kPointItemKey), _pointIcon);
  UiParts::Write(_upgradeText.Get(), kUpgradeKey);
  if (engine::Button* button = _upgradeButton.Get()) {
    // The Ref keeps a click from reaching a panel that has been destroyed.
    engine::Ref<UIPictorialSkillDetailPanel> self(this);
    EngineEventExtensions::AddListener(button, [self] {
      if (UIPictorialSkillDetailPanel* panel = self.Get()) panel->OnClickUpgrade();
    }, UISoundType::SkillLevelUp);
  }
}

void UIPictorialSkillDetailPanel::OnClickUpgrade() {
  // Before the first Set there is no action, and calling an empty std::function would throw.
  if (_onClickUpgradeButton) _onClickUpgradeButton();
}

// Draws the skill at the given level and replaces the action of the button. The same panel serves
// one skill after another, so both branches below also undo what the other one showed.
void UIPictorialSkillDetailPanel::Set(int skillKey, int level, std::function<void()> onUpgrade) {
  _onClickUpgradeButton = std::move(onUpgrade);
  _skillKey = skillKey;
  _level = level;
  const GameSkillData::Ptr skill = GameSkillData::Find(skillKey);
  if (skill) {
    PictorialBookParts::LoadSpriteInto(GetInstanceID(), ResourcePathExtensions::GetSkillThumbnailPath(*skill),
                                       _thumbnail);
  }
  // The book level needed is read from the row of the current level. Level 0 has no row of its own
  // and shares row 1: levels 0 and 1 read row 1, level 3 reads row 3.
  if (const auto open = PictorialSkillRows::Control(skillKey, level < 2 ? 1 : level)) {
    _pictorialRequireLevel = open->skillRequirePictorialLv;
    _isSkillOpen = PictorialSkillRows::BookLevel() >= _pictorialRequireLevel;
  }
  if (skill) {
    UiParts::SetText(_curEffect.Get(), PictorialSkillRows::EffectText(*skill, skillKey, level));
    UiParts::SetText(_nameText.Get(), fmt::format("Lv{} {}", level, StringsFace::Text(skill->skillNameString.str())));
    UiParts::Write(_descText.Get(), skill->skillToolTip.str());
    UiParts::Write(_curEffectName.Get(), skill->spLevelString01.str());
    // Both lines carry the same effect name, as only the value differs between the levels.
    UiParts::Write(_nextEffectName.Get(), skill->spLevelString01.str());
  }
  UiParts::SetText(_curLevelText.Get(), fmt::format("Lv{}", level));
  // A row for level + 1 is what tells that the skill can still grow. SetNextLevel relies on this
  // check.
  if (PictorialSkillRows::Control(skillKey, level + 1)) {
    SetNextLevel(skillKey, level);
  } else {
    SetLastLevel();
  }
  // A locked skill is not recorded as selected. The record comes after the red dot was drawn, so
  // the dot shows the notice state from before this selection.
  if (_isSkillOpen) {
    if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) notices->SetRecordPictorialSkillSelectedKey(skillKey);
  }
}

void UIPictorialSkillDetailPanel::SetNextLevel(int skillKey, int level) {
  // This row must exist, since it is read below without a check; Set calls this method just when
  // it has found it.
  const auto next = PictorialSkillRows::Control(skillKey, level + 1);
  const GameSkillData::Ptr skill = GameSkillData::Find(skillKey);
  ShowImage(_pointIcon, true);
  Amount(_pointAmount, next->pointValue01, PictorialSkillRows::kPointItemKey);
  // pointValue02 is the key of the second item and pointValue03 the amount of it. A key of 0 means
  // the level costs points alone, and the second icon and amount are hidden.
  const bool second = next->pointValue02 != 0;
  if (second) {
    PictorialBookParts::LoadSpriteInto(GetInstanceID(), ItemIcon(next->pointValue02), _secondIcon);
    // The second cost is red against the item it names, the item the
    // upgrade itself checks: measured against another item the colour would
    // call a cost paid that the upgrade then refuses, or the reverse.
    Amount(_secondAmount, next->pointValue03, next->pointValue02);
  }
  ShowImage(_secondIcon, second);
  ShowLabel(_secondAmount, second);
  Show(_deco, true);
  Show(_nextPanel, true);
  Show(_secondBg, true);
  UiParts::SetText(_nextLevelText.Get(), fmt::format("Lv{}", level + 1));
  if (skill) UiParts::SetText(_nextEffect.Get(), PictorialSkillRows::EffectText(*skill, skillKey, level + 1));
  // Without a controlled character there is no level to compare, so the look of the button, the
  // texts about requirements and the red dot are left as they are.
  const std::optional<int> playerLevel = ActorsFace::Get().ControlActorLevel();
  if (!playerLevel) return;
  // Reaching the required level is enough: with 30 required, level 30 passes and 29 is short.
  const bool shortLevel = *playerLevel < next->skillRequireLv;
  const bool allowed = !shortLevel && _isSkillOpen;
  Show(_disabledImage, !allowed);
  Show(_activeImage, allowed);
  // The overlay over the whole panel needs both shortfalls, character and book level. With just
  // one of them the button alone is drawn disabled.
  Show(_disabledOverlay, !allowed && shortLevel && !_isSkillOpen);
  if (allowed) {
    UiParts::SetText(_needLevelText.Get(), "");
    UiParts::Write(_upgradeText.Get(), kUpgradeKey);
  } else {
    // The line gives the character level needed whichever requirement fails. A book level that is
    // too low is told by the button's caption instead, which otherwise keeps its usual text.
    UiParts::SetText(_needLevelText.Get(),
                     CompositeFormat::Format(StringsFace::Text("pictorialUI_sysmsg_03"), {next->skillRequireLv}));
    UiParts::SetText(_upgradeText.Get(),
                     _isSkillOpen ? StringsFace::Text(kUpgradeKey)
                                  : CompositeFormat::Format(StringsFace::Text("pictorialUI_skillRequirePictorialLv_2"),
                                                            {_pictorialRequireLevel}));
  }
  // The dot needs a notice for the skill that the player has not looked at yet.
  Show(_redDot, PictorialSkillRows::IsNoticed(skillKey) && !PictorialSkillRows::IsLookedAt(skillKey));
}

// At the top level there is no cost to show: the amount label says MAX without its icon, and the
// second cost and the next level's line are hidden. SetNextLevel turns the icon, the line and the
// next panel on again for a skill that can still grow.
void UIPictorialSkillDetailPanel::SetLastLevel() {
  ShowImage(_pointIcon, false);
  UiParts::SetText(_pointAmount.Get(), "MAX");
  ShowImage(_secondIcon, false);
  ShowLabel(_secondAmount, false);
  Show(_secondBg, false);
  Show(_deco, false);
  Show(_nextPanel, false);
  UiParts::SetText(_needLevelText.Get(), "");
  Show(_redDot, false);
}

void UIPictorialSkillDetailPanel::OnDestroy() {
  // These are the three images this panel loads sprites into. One added later has to join the
  // list, or its sprite is not given back.
  for (const auto* image : {&_thumbnail, &_pointIcon, &_secondIcon}) PictorialBookParts::ReleaseSprite(*image);
  engine::Behaviour::OnDestroy();
}
