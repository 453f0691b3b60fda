/*
 * Builds the tower information panel's object tree and drives one opening of it. BuildTemplate
 * makes the three child views, the description labels and the tooltip anchor and keeps references
 * to them on the panel. Start writes the descriptions and hands the anchor's position to the
 * tooltips, while OnShow sets the top bar title and has the child views load their data. OnHide
 * clears the tooltip position and gives up the default panel.
 */
#include "features/dungeons/ui/tower/UITowerInfoPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/tower/UITowerInfoQuest.h"
#include "features/dungeons/ui/tower/UITowerInfoRewardLevel.h"
#include "features/dungeons/ui/tower/UITowerInfoRewardSummary.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {


}  // namespace

void UITowerInfoPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The references are assigned after AddComponent, so the root stays inactive until they are all
  // set; the caller's active state is put back at the end.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UITowerInfoPanel>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {1280, 720}, {0, 0}, UITheme::kNavyPanel)
      ->SetColor(engine::Color(0.06f, 0.08f, 0.12f, 0.96f));
  panel->uiviewQuestInfo = UITowerInfoQuest::Build(t);
  panel->uiviewRewardLevelInfo = UITowerInfoRewardLevel::Build(t);
  panel->uiviewRewardSummaryInfo = UITowerInfoRewardSummary::Build(t);
  for (int i = 0; i < kDescriptions; ++i) {
    const std::string name = "richTextLabelTowerInfoDesc" + std::to_string(i);
    // Labels go down in steps of 80: y is 160, 80 and 0 for i = 0, 1 and 2.
    panel->richTextLabelTowerInfoDesc.emplace_back(
        UiParts::RichLabel(t, name.c_str(), {360, 60}, {440, 160.0f - 80.0f * static_cast<float>(i)}, 14));
  }
  panel->transformTooltiptarget = UiParts::Rect(t, "transformTooltiptarget", {10, 10}, {300, 0})->transform();
  root.SetActive(wasActive);
}

void UITowerInfoPanel::Start() {
  for (int i = 0; i < static_cast<int>(richTextLabelTowerInfoDesc.size()); ++i) {
    if (engine::RichTextLabel* label = richTextLabelTowerInfoDesc[static_cast<std::size_t>(i)].Get()) {
      // The string keys count from one: label 0 reads QuestUI_towermissionInfo1.
      label->SetText(StringsFace::Text(UiParts::Format("QuestUI_towermissionInfo{0}", {i + 1})));
    }
  }
  if (engine::Transform* target = transformTooltiptarget.Get(); target && FaceSlot<TooltipsFace>::IsProvided()) {
    TooltipsFace::Get().SetTooltipPosition(target->position());
  }
}

void UITowerInfoPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& /*paramArray*/) {
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("QuestUI_towermissiontitle"));
  if (UITowerInfoQuest* missions = uiviewQuestInfo.Get()) missions->SetQuestData();
  if (UITowerInfoRewardLevel* level = uiviewRewardLevelInfo.Get()) level->SetRewardLevelInfo();
  if (UITowerInfoRewardSummary* summary = uiviewRewardSummaryInfo.Get()) summary->SetRewardSummaryInfo();
}

void UITowerInfoPanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (FaceSlot<TooltipsFace>::IsProvided()) TooltipsFace::Get().ClearTooltipPosition();
  // A panel that is not the current default must not release the one that is.
  if (GetDefault() == this) ReleaseDefault();
}
