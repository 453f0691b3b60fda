/*
 * Builds one tab cell and switches its looks. The cell is a button covered by two panels, one for
 * the selected and one for the unselected state, with a red dot beside them. A click goes from the
 * button through OnClick to the listener set last, which is how the strip learns the index.
 * SetNoti compares a notice with the name from SetTabName, so the name has to be set before
 * notices are passed in.
 */
#include "features/collections/book/UIPictorialTabItem.h"

#include "data/rows/GamePictorialGroupData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookParts.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr int kMonsterNotice = PictorialGroupTabs::kMonsterNotice;
constexpr int kGroupNotice = PictorialGroupTabs::kGroupNotice;
constexpr int kSkillNotice = PictorialGroupTabs::kSkillNotice;
}  // namespace

engine::SceneObject* UIPictorialTabItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "PanelTabItem", {200, 60}, {0, 0});
  auto* tab = root->AddComponent<UIPictorialTabItem>();
  engine::Transform* t = root->transform();
  tab->Button =
      UiParts::CaptionButton(t, "Button", {200, 60}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  engine::Image* active = UiParts::Panel(t, "PanelActive", {200, 60}, {0, 0}, UITheme::BlueGreyPanel(0.45f));
  tab->PanelActive = active->sceneObject();
  // Each label is a child of its own panel, so switching the panel shows or hides the text with
  // it.
  tab->TextLabelActive =
      UiParts::RichLabel(active->sceneObject()->transform(), "TextLabelActive", {190, 50}, {0, 0}, 22);
  engine::Image* inactive = UiParts::Panel(t, "PanelInactive", {200, 60}, {0, 0}, UITheme::BlueGreyPanel(0.2f));
  tab->PanelInactive = inactive->sceneObject();
  tab->TextLabelInactive =
      UiParts::RichLabel(inactive->sceneObject()->transform(), "TextLabelInactive", {190, 50}, {0, 0}, 22);
  // The dot hangs on the root and not on a panel, so SetSelected leaves it alone.
  tab->_topTapNoti = PictorialBookParts::RedDot(t, "TopTapNoti", {18, 18}, {90, 22});
  // The two looks and the red dot lie over the tab's button: touches go
  // through them to it.
  for (engine::SceneObject* over : {tab->PanelActive.Get(), tab->PanelInactive.Get(), tab->_topTapNoti.Get()}) {
    over->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  engine::Ref<UIPictorialTabItem> self(tab);
  EngineEventExtensions::AddListener(tab->Button.Get(), [self] {
    if (UIPictorialTabItem* item = self.Get()) item->OnClick();
  }, UISoundType::SelectTab);
  return root;
}

// Writes both labels, the hidden one too, so that SetSelected can swap the panels without touching
// the text.
void UIPictorialTabItem::SetData(const std::string& label) {
  UiParts::SetText(TextLabelActive.Get(), label);
  UiParts::SetText(TextLabelInactive.Get(), label);
}

void UIPictorialTabItem::SetSelected(bool selected) {
  if (engine::SceneObject* on = PanelActive.Get()) on->SetActive(selected);
  if (engine::SceneObject* off = PanelInactive.Get()) off->SetActive(!selected);
}

// The listener is looked up at the time of the click, so a cell dressed again acts for its newest
// tab. Without a listener the click does nothing.
void UIPictorialTabItem::OnClick() {
  if (_onClickListener) _onClickListener();
}

void UIPictorialTabItem::ShowNoti() {
  if (engine::SceneObject* dot = _topTapNoti.Get()) dot->SetActive(true);
}

void UIPictorialTabItem::SetOffNoti() {
  if (engine::SceneObject* dot = _topTapNoti.Get()) dot->SetActive(false);
}

bool UIPictorialTabItem::IsNotiOn() const {
  const engine::SceneObject* dot = _topTapNoti.Get();
  return dot && dot->activeSelf();
}

void UIPictorialTabItem::SetNoti(int key, int category) {
  for (const auto& region : GameWorldmapInfoData::FindAll(NullableString("ttower"))) {
    // Both the region's name and its key must match. With tower_b at key 102, the notice (102, 1)
    // lights the tab named tower_b and leaves tower_a as it was.
    if (region && category == kMonsterNotice && _tabName == region->name.str() &&
        key == region->showTypeValue01_int) {
      ShowNoti();
    }
  }
  // The skill tab looks at the category alone and ignores the key. The early return keeps it out
  // of the group check below, so a group notice does not light it even when the key's row names
  // this tab.
  if (_tabName == PictorialGroupTabs::kTabSkill) {
    if (category == kSkillNotice) ShowNoti();
    return;
  }
  const GamePictorialGroupData::Ptr row = GamePictorialGroupData::FindGroupKey(key);
  // A key without a row lights nothing. A notice that does not match leaves the dot unchanged and
  // never switches it off.
  if (row && category == kGroupNotice && _tabName == row->tab.str()) ShowNoti();
}
