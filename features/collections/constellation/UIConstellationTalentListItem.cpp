/*
 * Builds a talent row and fills it in two steps: Set writes what the talent is (name, picture,
 * description), and SetLevel writes its level, its cost and which of two buttons stands on the
 * right. The enabled and the disabled button share one place, and SetLevel shows one of them. It
 * also records in _isLevelUp whether the next level can be paid, which OnClickLevelUp checks
 * before it calls the owner. Rows are reused, so Set and Hide clear what an earlier use may have
 * left, and the callbacks are looked up at the moment of a touch rather than when the row is
 * built.
 */
#include "features/collections/constellation/UIConstellationTalentListItem.h"

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillSPControlData.h"
#include "data/rows/GameSystemValueData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/collections/constellation/ConstellationEffect.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"
#include "util/EngineEventExtensions.h"

namespace {

// Puts the value into the pattern's {0}, so "/{0}" with 10 gives "/10". If formatting fails, the
// pattern itself is returned, so the label is not left blank.
std::string Fill(const char* pattern, long long value) {
  std::string out;
  return CompositeFormat::TryFormat(pattern, {value}, out) ? out : std::string(pattern);
}

}  // namespace

UIConstellationTalentListItem* UIConstellationTalentListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIListItem", {560, 120}, {0, 0});
  auto* e = root->AddComponent<UIConstellationTalentListItem>();
  engine::Transform* t = root->transform();
  e->acToggleButton = UiParts::Panel(t, "Toggle", {560, 120}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade))
                          ->sceneObject()
                          ->AddComponent<engine::Toggle>();
  e->acSelectFrame = UiParts::Panel(t, "SelectFrame", {564, 124}, {0, 0}, UITheme::BlueGreyPanel(0.45f))->sceneObject();
  e->ThumbnailImage._image = UiParts::Panel(t, "Thumbnail", {90, 90}, {-225, 0}, UITheme::BlueGreyPanel(0.5f));
  e->acNameText = UiParts::RichLabel(t, "Name", {300, 32}, {-20, 35}, UITheme::kFontBody);
  // Both description labels take the same place and size. Set shows one and hides the other by
  // mode, so they do not overlap on screen.
  e->acPrevDescText = UiParts::RichLabel(t, "PrevDesc", {300, 60}, {-20, -15}, 16);
  e->acNextDescText = UiParts::RichLabel(t, "NextDesc", {300, 60}, {-20, -15}, 16);
  e->acRightLevelText = UiParts::RichLabel(t, "Level", {140, 30}, {200, 35}, UITheme::kFontBody);
  e->acResource = UiParts::Rect(t, "Resource", {140, 30}, {200, 0});
  e->acSkillUpSrcIcon._image =
      UiParts::Panel(e->acResource->transform(), "Icon", {26, 26}, {-50, 0}, UITheme::BlueGreyPanel(0.5f));
  e->acResourceText =
      UiParts::RichLabel(e->acResource->transform(), "Count", {90, 30}, {15, 0}, UITheme::kFontBody);
  e->acRegistButton = UiParts::Rect(t, "Regist", {140, 44}, {200, -35});
  engine::Transform* regist = e->acRegistButton->transform();
  engine::RichTextLabel* label = nullptr;
  e->acEnableBtn = UiParts::CaptionButton(regist, "EnableBtn", {140, 44}, {0, 0},
                                          UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                          UITheme::kFontBody, &label);
  e->acEnableBtnText = label;
  e->acBtnNotice =
      UiParts::Panel(e->acEnableBtn->transform(), "Notice", {14, 14}, {62, 16}, UITheme::BlueGreyPanel(0.9f))
          ->sceneObject();
  // Lies exactly over the enabled button's place. SetLevel must therefore show one and hide the
  // other in each of its branches.
  e->acDisableBtn = UiParts::CaptionButton(regist, "DisableBtn", {140, 44}, {0, 0},
                                           UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                           UITheme::kFontBody, &label);
  e->acDisableBtnText = label;
  e->acDisableResource = UiParts::Rect(e->acDisableBtn->transform(), "Resource", {140, 20}, {0, -14});
  e->acDisableSkillUpSrcIcon._image =
      UiParts::Panel(e->acDisableResource->transform(), "Icon", {18, 18}, {-40, 0}, UITheme::BlueGreyPanel(0.5f));
  e->acDisableResourceText = UiParts::RichLabel(e->acDisableResource->transform(), "Count", {80, 20}, {15, 0}, 14);
  e->acDisableMaxLevelText =
      UiParts::RichLabel(e->acDisableBtn->transform(), "MaxLevel", {140, 44}, {0, 0}, UITheme::kFontBody);
  UiParts::SetText(e->acDisableMaxLevelText.Get(), "MAX");
  e->effSkillLevelUp =
      UiParts::Panel(t, "LevelUpEffect", {560, 120}, {0, 0}, UITheme::BlueGreyPanel(0.9f))->sceneObject();
  e->acRegistSkillIconObj =
      UiParts::Panel(t, "RegistMark", {22, 22}, {-260, 40}, UITheme::BlueGreyPanel(0.9f))->sceneObject();
  for (engine::SceneObject* o : {e->acSelectFrame.Get(), e->effSkillLevelUp.Get(), e->acRegistSkillIconObj.Get()}) {
    o->SetActive(false);
  }
  // What the entry draws over its own button lets touches through, so a tap
  // on the picture, the texts or the frames still picks the talent.
  for (engine::SceneObject* over :
       {e->acSelectFrame.Get(), e->ThumbnailImage._image->sceneObject(), e->acNameText->sceneObject(),
        e->acPrevDescText->sceneObject(), e->acNextDescText->sceneObject(), e->acRightLevelText->sceneObject(),
        e->acResource.Get(), e->effSkillLevelUp.Get(), e->acRegistSkillIconObj.Get()}) {
    over->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  // Done once here, since SetLevel only changes which button is visible and never the touch state
  // of this one.
  e->acDisableBtn->SetInteractable(false);
  const engine::Ref<UIConstellationTalentListItem> self(e);
  EngineEventExtensions::AddListener(e->acEnableBtn.Get(), [self] {
    if (UIConstellationTalentListItem* i = self.Get()) i->OnClickLevelUp();
  }, UISoundType::ButtonClick);
  // The index and the listener are read when the toggle changes, so the owner can assign them
  // after Build, and a listener cleared by Hide is no longer called. Changes made through
  // SetToggle do not arrive here.
  e->acToggleButton->onValueChanged.Add([self](bool on) {
    UIConstellationTalentListItem* i = self.Get();
    if (i && i->_valueChangedListener) i->_valueChangedListener(i->_index, on);
  });
  return e;
}

// Finds the currency picture in two steps: kCurrencyItemId is the key of a system value, and that
// value is the key of the item. If the item or its path is missing, both icons stay as Build made
// them. The same picture goes to both cost rows, because either may be shown later.
void UIConstellationTalentListItem::Awake() {
  const auto item = GameItemData::Find(GameSystemValueData::GetValueById(kCurrencyItemId));
  if (!item) return;
  const std::string path = ResourcePathExtensions::GetItemIconPath(*item);
  if (path.empty()) return;
  acSkillUpSrcIcon.LoadSpriteAsync(path, nullptr);
  acDisableSkillUpSrcIcon.LoadSpriteAsync(path, nullptr);
}

// Fills the part of the row that does not depend on the next level; the level text, the cost and
// the buttons are left to SetLevel. It does not assign _index either, which the owner sets and the
// tutorial value is computed from: an _index of 1 answers 0.
void UIConstellationTalentListItem::Set(int talentKey, const GameSkillSPControlData* currentRow,
                                        UIConstellationModeType mode) {
  // A reused row may still carry the frame of its earlier talent. It is hidden directly rather
  // than through OnSelectFrame.
  UiParts::Show(acSelectFrame.Get(), false);
  _skillKey = talentKey;
  _selectMode = mode;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = acToggleButton ? acToggleButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  // The mode picks the label: the next description for SelectedContellation, the previous one for
  // any other mode. Both get the same text below, so only the visibility differs.
  const bool chosen = mode == UIConstellationModeType::SelectedContellation;
  if (engine::RichTextLabel* next = acNextDescText.Get()) next->sceneObject()->SetActive(chosen);
  if (engine::RichTextLabel* prev = acPrevDescText.Get()) prev->sceneObject()->SetActive(!chosen);
  const auto skill = GameSkillData::Find(talentKey);
  // A key without a skill row gets one placeholder text in the name and both descriptions, and the
  // lookups that need the row are skipped.
  if (!skill) {
    const std::string empty = StringsFace::Text(kEmptySkillKey);
    for (auto* label : {acNameText.Get(), acPrevDescText.Get(), acNextDescText.Get()}) UiParts::SetText(label, empty);
    return;
  }
  UiParts::Write(acNameText.Get(), skill->skillNameString.str());
  ThumbnailImage.LoadSpriteAsync(ResourcePathExtensions::GetSkillThumbnailPath(*skill), nullptr);
  // Without a current row the description is the one for level 1.
  const int level = currentRow ? currentRow->skillLevel : 1;
  const std::string desc = GameStringData::GetSkillTooltipText(talentKey, level, nullptr, skill->skillToolTip, false);
  UiParts::SetText(acPrevDescText.Get(), desc);
  UiParts::SetText(acNextDescText.Get(), desc);
}

// Takes the row of the level that would be bought next; a null row means there is none left, and
// the talent is shown as being at its highest level. Because rows are reused, each branch sets the
// visibility of both buttons and of the MAX text again instead of relying on the earlier state.
void UIConstellationTalentListItem::SetLevel(int talentKey, const GameSkillSPControlData* nextRow,
                                             bool chosenOnDisplay) {
  int shownLevel = 0;
  int highest = 0;
  if (nextRow) {
    // The parts are first set as if the level can be paid for, and the unaffordable case further
    // down turns back only what differs.
    UiParts::Show(acResource.Get(), true);
    if (engine::RichTextLabel* level = acRightLevelText.Get()) level->sceneObject()->SetActive(true);
    UiParts::Show(acEnableBtn.Get(), true);
    UiParts::Show(acDisableBtn.Get(), false);
    if (engine::RichTextLabel* max = acDisableMaxLevelText.Get()) max->sceneObject()->SetActive(false);
    UiParts::Show(acBtnNotice.Get(), false);
    UiParts::Write(acEnableBtnText.Get(), kLevelUpText);
    UiParts::Write(acDisableBtnText.Get(), kLevelUpText);
    // The number of level rows serves as the highest level, here looked up by the base key of the
    // next row and in the other branch by the talent key.
    highest = GameSkillSPControlData::GetCount(nextRow->skillBaseKey);
    const long long cost = nextRow->pointValue01;
    // Having exactly the cost is enough: with a cost of 30, 30 coins can pay and 29 cannot. The
    // result chooses the text colour, the button and _isLevelUp together, so the three agree.
    const bool canPay = MirelPlayer::constellationCoin >= cost;
    const std::string costText = Fill(canPay ? "<color=#6da6e1>{0}</color>" : "<color=#FF697E>{0}</color>", cost);
    UiParts::SetText(acResourceText.Get(), costText);
    UiParts::SetText(acDisableResourceText.Get(), costText);
    _isLevelUp = canPay;
    if (canPay) {
      UiParts::Show(acBtnNotice.Get(), true);
      acEnableBtn->SetInteractable(true);
    } else {
      // Swaps in the disabled button. Its cost row and caption are switched on explicitly, because
      // the highest-level branch hides them and the row may have been through it before.
      UiParts::Show(acEnableBtn.Get(), false);
      UiParts::Show(acDisableBtn.Get(), true);
      UiParts::Show(acDisableResource.Get(), true);
      if (engine::RichTextLabel* text = acDisableBtnText.Get()) text->sceneObject()->SetActive(true);
    }
    // The next row is one level ahead of the talent, so a next row of level 4 among 10 rows reads
    // "Lv. 3/10".
    shownLevel = nextRow->skillLevel - 1;
  } else {
    if (engine::RichTextLabel* level = acRightLevelText.Get()) level->sceneObject()->SetActive(chosenOnDisplay);
    // With no next level both numbers are the row count, so 10 rows read "Lv. 10/10".
    shownLevel = highest = GameSkillSPControlData::GetCount(talentKey);
    UiParts::Show(acEnableBtn.Get(), false);
    UiParts::Show(acBtnNotice.Get(), false);
    UiParts::Show(acDisableResource.Get(), false);
    // The cost and the caption make way for the MAX text, which covers the whole button.
    if (engine::RichTextLabel* text = acDisableBtnText.Get()) text->sceneObject()->SetActive(false);
    UiParts::Show(acDisableBtn.Get(), true);
    if (engine::RichTextLabel* max = acDisableMaxLevelText.Get()) max->sceneObject()->SetActive(true);
    _isLevelUp = false;
  }
  // Two calls are joined because Fill passes a single value, so each pattern can hold only its own
  // {0}.
  UiParts::SetText(acRightLevelText.Get(),
                   Fill("<color=#6da6e1>Lv. {0}</color>", shownLevel) + Fill("<color=#6da6e1>/{0}</color>", highest));
}

void UIConstellationTalentListItem::ShowLevelUpEffect() {
  ConstellationEffect::Replay(this, effSkillLevelUp.Get(), kLevelUpEffectSeconds);
  PlatformFace::PlayIfPresent(kLevelUpSound);
}

// Switches the parent of both buttons, so the choice SetLevel made between them is kept and shows
// again when the group returns.
void UIConstellationTalentListItem::SetActivation(bool on) { UiParts::Show(acRegistButton.Get(), on); }

// Only turning the frame on plays the sound; turning it off is silent.
void UIConstellationTalentListItem::OnSelectFrame(bool on) {
  UiParts::Show(acSelectFrame.Get(), on);
  if (on) EngineEventExtensions::Play(UISoundType::SelectTab);
}

void UIConstellationTalentListItem::SetRegistSkillIcon(bool on) { UiParts::Show(acRegistSkillIconObj.Get(), on); }

// A row without a rect frame reports a zero size, so layout code gets a usable value instead of a
// null to check.
engine::Vector2 UIConstellationTalentListItem::GetSize() const {
  const engine::RectTransform* frame = engine::RectTransform::Of(sceneObject());
  return frame ? frame->sizeDelta() : engine::Vector2{0, 0};
}

void UIConstellationTalentListItem::SetAnchoredPosition(engine::Vector2 position) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(sceneObject())) frame->SetAnchoredPosition(position);
}

// Prepares the row for its next use. The listeners are dropped and the toggle is reset without
// notice, so putting a row away does not reach the owner as a change of selection. The effect and
// the frame are hidden too, or they would show again as soon as the row is reactivated.
void UIConstellationTalentListItem::Hide() {
  sceneObject()->SetActive(false);
  _onClickListener = nullptr;
  _valueChangedListener = nullptr;
  SetToggle(false);
  UiParts::Show(effSkillLevelUp.Get(), false);
  UiParts::Show(acSelectFrame.Get(), false);
}

// Checks the result of the last SetLevel as well as the listener, so a direct call for a row that
// cannot be paid or is at its highest level does nothing.
void UIConstellationTalentListItem::OnClickLevelUp() {
  if (_isLevelUp && _onClickListener) _onClickListener();
}

void UIConstellationTalentListItem::SetToggle(bool on) {
  if (engine::Toggle* toggle = acToggleButton.Get()) toggle->SetIsOnWithoutNotify(on);
}

bool UIConstellationTalentListItem::IsToggleOn() const {
  const engine::Toggle* toggle = acToggleButton.Get();
  return toggle && toggle->isOn();
}

// Releases the three pictures loaded by Set and Awake before the base class finishes the teardown.
void UIConstellationTalentListItem::OnDestroy() {
  ThumbnailImage.Release();
  acSkillUpSrcIcon.Release();
  acDisableSkillUpSrcIcon.Release();
  engine::Behaviour::OnDestroy();
}
