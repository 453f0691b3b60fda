/*
 * Copies the parts of a freshly built grid into a panel's reference fields one by one, so a part
 * added to RewardGridTemplate must be assigned here too or the panel's field keeps its old value.
 */
#include "ui/widgets/rewards/RewardGridFields.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/rewards/RewardGridTemplate.h"

void RewardGridFields::TakeGrid(const RewardGridTemplate& grid) {
  _labelTitle = grid.labelTitle;
  _sceneObjectSubTitle = grid.sceneObjectSubTitle;
  _labelSubTitle = grid.labelSubTitle;
  _scrollViewFrame = grid.scrollViewFrame;
  _layoutElement = grid.layoutElement;
  _scrollRect = grid.scrollRect;
  _rewardCellTemplate = grid.rewardCellTemplate;
}
