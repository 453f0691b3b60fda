/*
 * Builds and drives one card of the book's category choice, made in code with a title, a points
 * row, a red dot and a button as large as the card. Build wires the parts while the root is
 * inactive; Awake then fills the points row and hides it. SetData must come before
 * SetOnClickListener and SetNoti, since it clears the listener and stores the tab names and tower
 * keys that SetNoti scans. A click runs from the button through OnClick to the listener, which
 * receives the stored key.
 */
#include "features/collections/book/UIPictorialItemSlot.h"

#include "data/rows/GameItemData.h"
#include "data/rows/GamePictorialGroupData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookParts.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "services/AssetsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {
constexpr int kMonsterNotice = PictorialGroupTabs::kMonsterNotice;
constexpr int kGroupNotice = PictorialGroupTabs::kGroupNotice;
constexpr int kSkillNotice = PictorialGroupTabs::kSkillNotice;
}  // namespace

UIPictorialItemSlot* UIPictorialItemSlot::Build(engine::Transform* parent, const char* name, float x) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {280, 420}, {x, -20});
  // Awake runs once the parts are in place.
  root->SetActive(false);
  auto* slot = root->AddComponent<UIPictorialItemSlot>();
  engine::Transform* t = root->transform();
  UiParts::Panel(t, "Card", {280, 420}, {0, 0}, UITheme::BlueGreyPanel(0.18f));
  slot->_selectButton =
      UiParts::CaptionButton(t, "SelectButton", {280, 420}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  slot->_titleText = UiParts::RichLabel(t, "TitleText", {260, 50}, {0, 150}, 30);
  engine::SceneObject* pp = UiParts::Rect(t, "PpPanel", {260, 60}, {0, -150});
  slot->_ppPanel = pp;
  slot->_ppIconImage = UiParts::Panel(pp->transform(), "PpIcon", {36, 36}, {-100, 0}, UITheme::BlueGreyPanel(0.5f));
  slot->_ppTitleText = UiParts::RichLabel(pp->transform(), "PpTitle", {120, 40}, {-20, 0}, 20);
  slot->_ppAmountText = UiParts::RichLabel(pp->transform(), "PpAmount", {100, 40}, {80, 0}, 20);
  slot->_imageRedDot = PictorialBookParts::RedDot(t, "RedDot", {24, 24}, {120, 190});
  root->SetActive(true);
  return slot;
}

void UIPictorialItemSlot::Awake() {
  if (!_ppPanel) return;
  const auto pointItem = GameItemData::Find(kPointItemKey);
  const std::string icon = pointItem ? ResourcePathExtensions::GetItemIconPath(*pointItem) : std::string();
  PictorialBookParts::LoadSpriteInto(GetInstanceID(), icon, _ppIconImage);
  UiParts::Write(_ppTitleText.Get(), "pictorialUI_config_16");
  // Keeps the row out of sight until there are points to show; SetPictorialPoint switches it on
  // again.
  _ppPanel->SetActive(false);
}

void UIPictorialItemSlot::OnDestroy() {
  PictorialBookParts::ReleaseSprite(_ppIconImage);
  FilterKey = -1;
  engine::Behaviour::OnDestroy();
}

void UIPictorialItemSlot::SetData(int filterKey, const std::string& filterTabName,
                                  std::vector<std::string> groupTabName) {
  // A slot given new data must not report to its earlier listener. The caller sets the listener
  // again after each SetData; until then a click does nothing.
  _onClickListener = nullptr;
  FilterKey = filterKey;
  // This is a copy, so a later change in the tower list reaches SetNoti only through another
  // SetData.
  ttowerKeyArray = GameWorldmapInfoData::GetTowerKeyList();
  UiParts::Write(_titleText.Get(), filterTabName);
  _groupTabname = std::move(groupTabName);
  if (engine::Button* button = _selectButton.Get()) {
    // The closure holds a Ref and resolves it on each click, so a click after the slot is gone
    // does nothing. Replacing the listener keeps repeated SetData calls from adding up to several
    // reports per click.
    engine::Ref<UIPictorialItemSlot> self(this);
    EngineEventExtensions::ReplaceListener(button, [self] {
      if (UIPictorialItemSlot* slot = self.Get()) slot->OnClick();
    }, UISoundType::ButtonClick);
  }
}

void UIPictorialItemSlot::OnClick() {
  if (_onClickListener) _onClickListener(FilterKey);
}

void UIPictorialItemSlot::SetPictorialPoint(int curPoint, int maxPoint) {
  if (!_ppPanel) return;
  _ppPanel->SetActive(true);
  _curPoint = curPoint;
  _maxPoint = maxPoint;
  UiParts::SetText(_ppAmountText.Get(), CompositeFormat::Format("{0} / {1}", {curPoint, maxPoint}));
}

void UIPictorialItemSlot::ShowPictorialPointPanel(bool show) {
  if (engine::SceneObject* panel = _ppPanel.Get()) panel->SetActive(show);
}

void UIPictorialItemSlot::SetRedDot(bool on) {
  if (engine::SceneObject* dot = _imageRedDot.Get()) dot->SetActive(on);
}

void UIPictorialItemSlot::SetOffNoti() { SetRedDot(false); }

bool UIPictorialItemSlot::IsNotiOn() const {
  const engine::SceneObject* dot = _imageRedDot.Get();
  // The dot's own active flag is the only record of a notice, so a hidden parent does not change
  // the answer.
  return dot && dot->activeSelf();
}

// Can only light the dot; SetOffNoti puts it out. The index is a tower key for a monster notice, a
// group key for a group notice, and unused for a skill notice. With the tabs "monster" and
// "pictorial_skill" in that order, category 3 passes over the first and lights the dot at the
// second.
void UIPictorialItemSlot::SetNoti(int index, int category) {
  for (const std::string& tab : _groupTabname) {
    if (tab == PictorialGroupTabs::kTabMonster) {
      if (category != kMonsterNotice) continue;
      for (std::int32_t tower : ttowerKeyArray) {
        if (tower == index) SetRedDot(true);
      }
      continue;
    }
    if (tab == PictorialGroupTabs::kTabSkill) {
      if (category == kSkillNotice) SetRedDot(true);
      return;
    }
    // Only a group notice can concern an ordinary tab; any other goes on to
    // the tabs after it (the book-skill tab may follow).
    if (category != kGroupNotice) continue;
    const GamePictorialGroupData::Ptr row = GamePictorialGroupData::FindGroupKey(index);
    // The same key is looked up for each ordinary tab, so without a row no later tab could match
    // either.
    if (!row) return;
    if (tab == row->tab.str()) SetRedDot(true);
  }
}
