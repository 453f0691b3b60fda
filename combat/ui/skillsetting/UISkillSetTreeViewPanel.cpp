/*
 * Shows the skills of one weapon type as a scrolling list of rows with a left and a right side.
 * SetData stores the skills, titles and weapon type in the context and asks for a refresh; the
 * context then runs OnCreate, which pools the old items, picks a row for each skill and binds a
 * pooled or new item to it. Presses and redraws come back through OnSelectedSKill, which decides
 * whether SkillSelected is raised. Build makes the rows up front, so a list that needs more rows
 * is cut short.
 */
#include "combat/ui/skillsetting/UISkillSetTreeViewPanel.h"

#include <fmt/format.h>

#include <string>

#include "actor/MirelControlActor.h"
#include "combat/ui/skillsetting/UISkillSetListItem.h"
#include "combat/ui/skillsetting/UISkillSetTreeViewColumn.h"
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/ExtensionSceneObject.h"

namespace {

constexpr float kRowHeight = 140.0f;
constexpr float kTreeWidth = 560.0f;
constexpr float kTitleHeight = 40.0f;

}  // namespace

UISkillSetTreeViewPanel* UISkillSetTreeViewPanel::Build(engine::Transform* parent, int rows) {
  engine::SceneObject* object = UiParts::Rect(parent, "UISkillSetTreeViewPanel");
  object->SetActive(false);
  auto* tree = object->AddComponent<UISkillSetTreeViewPanel>();
  // The rows scroll inside the tree's own area, below the two titles: a
  // tree longer than the area never reaches over the parts beneath it.
  engine::Transform* content = nullptr;
  engine::ScrollRect* scroll = UiParts::ListArea(object->transform(), "TreeScrollView", {kTreeWidth, kViewHeight},
                                                 {0.0f, -kViewHeight * 0.5f}, UiParts::Flow::Down, &content);
  scroll->viewport()->sceneObject()->AddComponent<engine::RectMask2D>();
  // The content is as tall as its rows: 8 rows of 140 make 1120 and scroll in the 480 view, while
  // 3 rows make 420 and fit.
  engine::RectTransform::Of(content)->SetSizeDelta({kTreeWidth, kRowHeight * static_cast<float>(rows)});
  tree->treeScrollView = scroll->sceneObject();
  for (int i = 0; i < rows; ++i) {
    UISkillSetTreeViewColumn* column = UISkillSetTreeViewColumn::Build(content, fmt::format("Row{}", i));
    engine::RectTransform* rect = engine::RectTransform::Of(column);
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    // Measured down from the content's top edge to the middle of the row: -70 for row 0, -210 for
    // row 1.
    rect->SetAnchoredPosition({0.0f, -kRowHeight * (static_cast<float>(i) + 0.5f)});
    tree->uiTreeViewColumn.emplace_back(column);
  }
  tree->leftItemTemplate = UISkillSetListItem::Build(object->transform(), 0);
  tree->rightItemTemplate = UISkillSetListItem::Build(object->transform(), 1);
  tree->leftSkillsTitleText = UiParts::RichLabel(object->transform(), "LeftTitle", {kTreeWidth * 0.5f, kTitleHeight},
                                                 {-kTreeWidth * 0.25f, kTitleHeight * 0.5f});
  tree->rightSkillsTitleText = UiParts::RichLabel(object->transform(), "RightTitle", {kTreeWidth * 0.5f, kTitleHeight},
                                                  {kTreeWidth * 0.25f, kTitleHeight * 0.5f});
  object->SetActive(true);
  return tree;
}

void UISkillSetTreeViewPanel::Start() {
  for (const auto& item : {leftItemTemplate, rightItemTemplate}) {
    if (item) Core::ExtensionSceneObject::SetShown(item->sceneObject(), false);
  }
  // A refresh asked for before this point waits for the flag, so a SetData made right after Build
  // fills the tree here.
  context_.SetIsReadyRefresh(true);
}

// The reset puts WeaponType back to kNone, so the next SetData rebuilds even for the weapon shown
// before.
void UISkillSetTreeViewPanel::OnDisable() { context_.Reset(); }

void UISkillSetTreeViewPanel::SetData(UISkillSettingPanelContext& screen) {
  context_.SetOnRefresh([this] { OnCreate(); });
  // Only the address is kept: the screen's list must outlive the refreshes that read it. It is
  // renewed even when the weapon is unchanged.
  context_.skillDatas = &screen.WeaponSkillData();
  if (screen.WeaponType() == context_.WeaponType) return;
  const std::string& name = screen.WeaponItemTypeStr();
  // The type name gets a suffix for each side: "sword" looks up "sword_1" for the left title and
  // "sword_2" for the right.
  context_.WeaponTypeTitleStr = {StringsFace::Text(name + "_1"), StringsFace::Text(name + "_2")};
  // This comes last because the refresh may run OnCreate at once, and OnCreate reads the titles
  // and skills set above.
  SetWeaponType(screen.WeaponType());
}

void UISkillSetTreeViewPanel::SetWeaponType(int weaponType) {
  context_.WeaponType = weaponType;
  RequestRefresh();
}

void UISkillSetTreeViewPanel::RequestRefresh() { context_.SetIsRefresh(true); }

void UISkillSetTreeViewPanel::ReturnItems() {
  for (const auto& ref : active_) {
    UISkillSetListItem* item = ref.Get();
    // An item destroyed in the meantime is dropped here and does not enter the pool.
    if (!item) continue;
    item->transform()->SetParent(transform(), false);
    item->sceneObject()->SetActive(false);
    pool_.push_back(ref);
  }
  active_.clear();
}

// Here i counts the skills placed so far, and the cursor holds the row of the last one. Sides
// left, right, right, left give rows 0, 1, 3, 4.
int UISkillSetTreeViewPanel::ChooseRow(int i, int side, bool reached, int& cursor) {
  if (i > 0) {
    int previous = UISkillSetTreeViewColumn::kEmpty;
    // Looks back from the cursor for the nearest row with a side, which is the side of the skill
    // placed before.
    for (int r = cursor; r >= 0 && previous == UISkillSetTreeViewColumn::kEmpty; --r) {
      if (UISkillSetTreeViewColumn* row = uiTreeViewColumn[static_cast<std::size_t>(r)].Get()) previous = row->Direction;
    }
    if (previous == side) {
      const std::size_t gap = static_cast<std::size_t>(cursor + 1);
      // The gap row may exist when the row after it does not: with 3 rows and the cursor at 1, the
      // gap is row 2, the cursor moves to 3 and the result is -1.
      if (reached && gap < uiTreeViewColumn.size() && uiTreeViewColumn[gap]) uiTreeViewColumn[gap]->ShowNextLine();
      cursor += 2;
    } else {
      cursor += 1;
    }
  }
  return cursor < static_cast<int>(uiTreeViewColumn.size()) ? cursor : -1;
}

UISkillSetListItem* UISkillSetTreeViewPanel::TakeItem(int side) {
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    if (!*it || (*it)->direction != side) continue;
    UISkillSetListItem* item = it->Get();
    // The pointer is taken before the erase, and the loop is left at once because the erase
    // invalidates the iterator.
    pool_.erase(it);
    return item;
  }
  return UISkillSetListItem::Build(transform(), side);
}

void UISkillSetTreeViewPanel::OnCreate() {
  for (const auto& row : uiTreeViewColumn) {
    // ChooseRow reads each row's Direction, so sides left from the previous build would shift the
    // new rows.
    if (row) row->Reset();
  }
  ReturnItems();
  if (!group_) {
    group_ = sceneObject()->AddComponent<engine::ToggleGroup>();
    group_->SetAllowSwitchOff(false);
  }
  MirelControlActor* player = MirelControlActor::Get();
  // The old items are already pooled by now, so without a player or a list the tree stays empty.
  if (!player || !context_.skillDatas) return;
  Core::ExtensionSceneObject::SetShown(treeScrollView.Get(), false);
  const int level = player->PlayerData().Level();
  const GameSkillData::List& skills = *context_.skillDatas;
  // Runs parallel to active_, which ReturnItems has just emptied: placed[k] is the skill shown by
  // active_[k].
  GameSkillData::List placed;
  int cursor = 0;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    if (!skills[i]) continue;
    const int side = skills[i]->styleTab == 2 ? UISkillSetTreeViewColumn::kRight : UISkillSetTreeViewColumn::kLeft;
    const bool reached = level >= skills[i]->skillRequireLv;
    const bool nextReached = i + 1 < skills.size() && skills[i + 1] && level >= skills[i + 1]->skillRequireLv;
    // The count of placed skills is passed, not the list index, so a null entry skipped above uses
    // no row.
    const int r = ChooseRow(static_cast<int>(placed.size()), side, reached, cursor);
    if (r < 0) {
      // More skills than rows: the tree template is too short for this weapon.
      engine::Log::Warning("UISkillSetTreeViewPanel", "{} rows hold no row for skill {} and the {} after it",
                           uiTreeViewColumn.size(), skills[i]->key, skills.size() - i - 1);
      break;
    }
    UISkillSetTreeViewColumn* row = uiTreeViewColumn[static_cast<std::size_t>(r)].Get();
    row->SetData(std::to_string(skills[i]->skillRequireLv), side, reached, nextReached);
    UISkillSetListItem* item = TakeItem(side);
    item->transform()->SetParent(row->RowTransform(side), false);
    item->transform()->SetLocalPosition({});
    item->sceneObject()->SetActive(true);
    active_.emplace_back(item);
    placed.push_back(skills[i]);
  }
  if (leftSkillsTitleText) leftSkillsTitleText->SetText(context_.WeaponTypeTitleStr[0]);
  if (rightSkillsTitleText) rightSkillsTitleText->SetText(context_.WeaponTypeTitleStr[1]);
  // The items' callbacks hold a reference that can turn null instead of a bare pointer, so one
  // that fires after the tree is gone does nothing.
  engine::Ref<UISkillSetTreeViewPanel> self(this);
  for (std::size_t i = 0; i < active_.size(); ++i) {
    active_[i]->SetData(placed[i], group_.Get(), [self](UISkillSetListItemContext& item, bool check) {
      if (UISkillSetTreeViewPanel* tree = self.Get()) tree->OnSelectedSKill(item, check);
    });
  }
  Core::ExtensionSceneObject::SetShown(treeScrollView.Get(), true);
  // A new tree starts at its top, where its first skill is.
  if (engine::ScrollRect* scroll = treeScrollView ? treeScrollView->GetComponent<engine::ScrollRect>() : nullptr) {
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1.0f);
  }
  // Comes after the binding, since selecting the item raises SkillSelected with that item's data.
  if (!active_.empty()) active_.front()->SetManualToggle();
}

void UISkillSetTreeViewPanel::OnSelectedSKill(UISkillSetListItemContext& item, bool isCheckRefreshSelect) {
  if (!isCheckRefreshSelect) {
    context_.SelectedItemKey = item.SkillKey;
  } else if (context_.SelectedItemKey != item.SkillKey) {
    return;
  }
  context_.SkillSelected.Invoke(item);
}

void UISkillSetTreeViewPanel::ApplyDataItem(int skillKey) {
  for (const auto& item : active_) {
    if (item && item->SkillKey() == skillKey) {
      item->Refresh();
      return;
    }
  }
}

void UISkillSetTreeViewPanel::RefreshEquipIcon() {
  for (const auto& item : active_) {
    if (item) item->RefreshEquipIcon();
  }
}
