/*
 * Switches one row between a buff's look and the empty slot's look. Show resolves the key to a
 * buff row and then to its action row, which supplies the name and icon, while the description is
 * looked up by the buff key itself. The visibility of _emptyIcon is the only record of which look
 * is on.
 */
#include "features/rankings/ui/UIRankingDimensionBuffItem.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GamebuffActData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/ui/RankingBuffIcon.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

UIRankingDimensionBuffItem* UIRankingDimensionBuffItem::Build(engine::Transform* parent) {
  engine::SceneObject* row =
      UiParts::Panel(parent, "_buffItem", {700, 56}, {0, 0}, UITheme::VioletPanel(0.6f))->sceneObject();
  auto* item = row->AddComponent<UIRankingDimensionBuffItem>();
  engine::Transform* t = row->transform();
  item->_buffIcon = UiParts::Image(t, "_buffIcon", {48, 48}, {-320, 0});
  // Both icons occupy the same spot, so the row shows one look or the other by hiding one of them.
  item->_emptyIcon = UiParts::Panel(t, "_emptyIcon", {48, 48}, {-320, 0}, UITheme::VioletPanel(1.0f));
  item->_nameLabel = UiParts::RichLabel(t, "_nameLabel", {200, 48}, {-180, 0}, 20);
  item->_descLabel = UiParts::RichLabel(t, "_descLabel", {400, 48}, {130, 0}, 16);
  return item;
}

void UIRankingDimensionBuffItem::Show(int buffKey) {
  sceneObject()->SetActive(true);
  // Key 0 stands for an empty slot and skips the lookup; a key without a buff row ends up the same
  // way.
  const GameBuffData::Ptr buff = buffKey != 0 ? GameBuffData::Find(buffKey) : nullptr;
  if (!buff) {
    SetEmptySlot();
    return;
  }
  const GamebuffActData::Ptr act = GamebuffActData::Find(buff->buffActKey);
  if (!act) return;
  RankingBuffIcon::Show(_buffIcon.Get(), sceneObject()->GetInstanceID(), *act, _iconLoads);
  UiParts::Show(_emptyIcon.Get() ? _emptyIcon->sceneObject() : nullptr, false);
  UiParts::Write(_nameLabel.Get(), act->abnormalName.str());
  UiParts::SetText(_descLabel.Get(), GameStringData::GetBuffTooltipText(buffKey, nullptr, 1));
}

// The icon's resources are released before it is hidden, so a slot that held a buff earlier does
// not keep them.
void UIRankingDimensionBuffItem::SetEmptySlot() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  RankingBuffIcon::Release(_buffIcon.Get());
  UiParts::Show(_buffIcon.Get() ? _buffIcon->sceneObject() : nullptr, false);
  UiParts::Show(_emptyIcon.Get() ? _emptyIcon->sceneObject() : nullptr, true);
  UiParts::Write(_nameLabel.Get(), "unionRanking_ui_28");
  UiParts::Write(_descLabel.Get(), "unionRanking_ui_29");
}

// A row whose last Show found no action row still answers for what it displayed before.
bool UIRankingDimensionBuffItem::IsEmptySlot() const { return UiParts::IsShown(_emptyIcon.Get()); }

std::string UIRankingDimensionBuffItem::NameText() const { return _nameLabel.Get() ? _nameLabel->text() : ""; }

std::string UIRankingDimensionBuffItem::DescriptionText() const { return _descLabel.Get() ? _descLabel->text() : ""; }

// Makes the same two release calls as SetEmptySlot, but leaves the labels and visibility alone as
// the row is going away.
void UIRankingDimensionBuffItem::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  RankingBuffIcon::Release(_buffIcon.Get());
}
