/*
 * Builds the object tree of the titled grid from the outside in: title and subtitle under the
 * parent, then the frame, the scroll area inside it, and the cell template in the scroll's
 * content. Panels keep the resulting parts through RewardGridFields.
 */
#include "ui/widgets/rewards/RewardGridTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

RewardGridTemplate RewardGridTemplate::Build(engine::SceneObject& parent,
                                             const std::function<void(engine::SceneObject& cell)>& buildCell) {
  RewardGridTemplate grid;
  grid.labelTitle = UiParts::RichLabel(parent.transform(), "_labelTitle");
  grid.sceneObjectSubTitle = UiParts::Rect(parent.transform(), "_sceneObjectSubTitle");
  grid.sceneObjectSubTitle->AddComponent<engine::Image>();
  grid.labelSubTitle =
      UiParts::RichLabel(grid.sceneObjectSubTitle->transform(), "_labelSubTitle");
  engine::SceneObject* frame = UiParts::Rect(parent.transform(), "_scrollViewFrame");
  grid.scrollViewFrame = engine::RectTransform::Of(frame);
  grid.layoutElement = frame->AddComponent<engine::LayoutElement>();
  engine::SceneObject* area = UiParts::Rect(frame->transform(), "_scrollRect");
  engine::RectTransform* areaRect = engine::RectTransform::Of(area);
  // Anchors on opposite corners with a zero size delta make the area fill the frame, so resizing
  // the frame resizes the scroll area too.
  areaRect->SetAnchorMin({0, 0});
  areaRect->SetAnchorMax({1, 1});
  areaRect->SetSizeDelta({0, 0});
  // The grid's cells stand in rows from the top left, scrolling down.
  grid.scrollRect = RecyclingRows::ScrollOver(*area, RecyclingRows::Axis::Down);
  engine::RectTransform* content = grid.scrollRect->content();
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  grid.rewardCellTemplate = UiParts::Rect(content->sceneObject()->transform(), "_rewardCellTemplate");
  // An empty function leaves the template a bare rect.
  if (buildCell) buildCell(*grid.rewardCellTemplate);
  // The template is only a pattern, not a reward; RewardResultList still reads its size while it
  // is hidden.
  grid.rewardCellTemplate->SetActive(false);
  return grid;
}
