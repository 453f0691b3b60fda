/*
 * Defines the defaulted constructor and destructor of RewardPanelFaces out of line.
 */
#include "ui/widgets/testing/RewardPanelFaces.h"

namespace widgets_test {

RewardPanelFaces::RewardPanelFaces() = default;

RewardPanelFaces::~RewardPanelFaces() = default;

}  // namespace widgets_test
