#include "ui/widgets/rewards/RewardGridTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"

namespace {

engine::SceneObject* Child(engine::SceneObject& parent, const char* name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent.transform());
}

}  // namespace

RewardGridTemplate RewardGridTemplate::Build(engine::SceneObject& parent,
                                             const std::function<void(engine::SceneObject& cell)>& buildCell) {
  RewardGridTemplate grid;
  grid.labelTitle = Child(parent, "_labelTitle")->AddComponent<engine::RichTextLabel>();
  grid.sceneObjectSubTitle = Child(parent, "_sceneObjectSubTitle");
  grid.sceneObjectSubTitle->AddComponent<engine::Image>();
  grid.labelSubTitle = Child(*grid.sceneObjectSubTitle, "_labelSubTitle")->AddComponent<engine::RichTextLabel>();
  engine::SceneObject* frame = Child(parent, "_scrollViewFrame");
  grid.scrollViewFrame = engine::RectTransform::Of(frame);
  grid.layoutElement = frame->AddComponent<engine::LayoutElement>();
  engine::SceneObject* area = Child(*frame, "_scrollRect");
  grid.scrollRect = area->AddComponent<engine::ScrollRect>();
  engine::RectTransform* areaRect = engine::RectTransform::Of(area);
  areaRect->SetAnchorMin({0, 0});
  areaRect->SetAnchorMax({1, 1});
  areaRect->SetSizeDelta({0, 0});
  engine::RectTransform* content = engine::RectTransform::Of(Child(*area, "Content"));
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  grid.scrollRect->SetViewport(areaRect);
  grid.scrollRect->SetContent(content);
  grid.rewardCellTemplate = Child(*content->sceneObject(), "_rewardCellTemplate");
  if (buildCell) buildCell(*grid.rewardCellTemplate);
  grid.rewardCellTemplate->SetActive(false);
  return grid;
}
