/*
 * Assembles the view's template from three separately built parts and then places all of them from
 * a single layout text. The parts create their objects mostly without positions, and the text
 * addresses each object by its path of names below the root. Only structure and placement are set
 * up here.
 */
#include "platform/UIUPGPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "platform/UIUPGCenterPanel.h"
#include "platform/UIUPGDetailPanel.h"
#include "platform/UIUPGRegisterPopup.h"

namespace {

// Over the whole screen: the creators' list with its tabs, description and
// exit on the left, the chosen creator's detail with the support buttons
// on the right, and the registration popup on the centre in front.
constexpr const char* kPanelLayout =
    ".: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIUPGCenterPanel: 0 0 0.6 1 0.5 0.5 0 0 -20 -20\n"
    "UIUPGCenterPanel/TextTitle: 0 1 1 1 0.5 1 -40 -10 -120 50\n"
    "UIUPGCenterPanel/ButtonExit: 1 1 1 1 1 1 -10 -10 56 56\n"
    "UIUPGCenterPanel/ToggleGroup: 0 1 1 1 0.5 1 0 -76 -40 56\n"
    "UIUPGCenterPanel/ToggleGroup/ToggleCreatorList: 0 0 0.5 1 0.5 0.5 0 0 -10 0\n"
    "UIUPGCenterPanel/ToggleGroup/ToggleCreatorList/TextCreatorList: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIUPGCenterPanel/ToggleGroup/ToggleProgramList: 0.5 0 1 1 0.5 0.5 0 0 -10 0\n"
    "UIUPGCenterPanel/ToggleGroup/ToggleProgramList/TextProgramList: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIUPGCenterPanel/CreatorListView: 0 0 1 1 0.5 0.5 0 -10 -40 -260\n"
    "UIUPGCenterPanel/TextDescription: 0 0 1 0 0.5 0 0 20 -40 70\n"
    "UIUPGDetailPanel: 0.6 0 1 1 0.5 0.5 0 0 -20 -20\n"
    "UIUPGDetailPanel/TextTitle: 0 1 1 1 0.5 1 0 -10 -40 50\n"
    "UIUPGDetailPanel/ImageUserIcon: 0.5 1 0.5 1 0.5 1 0 -70 140 140\n"
    "UIUPGDetailPanel/UserEmptyIcon: 0.5 1 0.5 1 0.5 1 0 -70 140 140\n"
    "UIUPGDetailPanel/CreatorInfoGroup: 0 0 1 1 0.5 0.5 0 -20 -40 -340\n"
    "UIUPGDetailPanel/CreatorInfoGroup/TextNickname: 0 1 1 1 0.5 1 0 0 0 40\n"
    "UIUPGDetailPanel/CreatorInfoGroup/TextComment: 0 0 1 1 0.5 0.5 0 0 0 -90\n"
    "UIUPGDetailPanel/CreatorInfoGroup/TextCode: 0 0 1 0 0.5 0 0 0 0 40\n"
    "UIUPGDetailPanel/EmptyInfoGroup: 0 0 1 1 0.5 0.5 0 -20 -40 -340\n"
    "UIUPGDetailPanel/EmptyInfoGroup/TextEmptyDescription: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIUPGDetailPanel/ButtonTrySupport: 0.5 0 0.5 0 1 0 -10 20 200 60\n"
    "UIUPGDetailPanel/ButtonRemoveSupport: 0.5 0 0.5 0 0 0 10 20 200 60\n"
    "UIUPGRegisterPopup: 0.5 0.5 0.5 0.5 0.5 0.5 0 0 600 400\n"
    "UIUPGRegisterPopup/TextTitle: 0 1 1 1 0.5 1 0 -20 -120 50\n"
    "UIUPGRegisterPopup/ButtonClose: 1 1 1 1 1 1 -10 -10 56 56\n"
    "UIUPGRegisterPopup/InputEmail: 0.5 1 0.5 1 0.5 1 0 -100 500 60\n"
    "UIUPGRegisterPopup/InputCode: 0.5 1 0.5 1 0.5 1 0 -180 500 60\n"
    "UIUPGRegisterPopup/ButtonConfirm: 0.5 0 0.5 0 0.5 0 0 30 220 60\n";

}  // namespace

// Each layout row gives the lower and upper anchors, the pivot, the position and the size relative
// to the anchors. The center panel spans 0 to 0.6 of the width and the detail panel 0.6 to 1, each
// 20 smaller: on a root 1000 wide they come to 580 and 380.
void UIUPGPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UIUPGPanel>();
  panel->_centerPanel = UIUPGCenterPanel::Build(root.transform());
  panel->_detailPanel = UIUPGDetailPanel::Build(root.transform());
  // Built last, so it comes after the other two among the root's children and lies in front of
  // them.
  panel->_registerPopup = UIUPGRegisterPopup::Build(root.transform());
  std::string error;
  // The layout is applied after all three parts exist, because its rows look their objects up by
  // path. A failure is only logged, and the template is still kept.
  if (!engine::RectLayout::ApplyAll(*root.transform(), kPanelLayout, &error)) engine::Log::Warning("UIUPGPanel", "{}", error);
}
