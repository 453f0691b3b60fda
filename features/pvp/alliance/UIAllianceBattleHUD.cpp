/*
 * Builds the battle HUD's object tree and hands its parts to the top info, which sits on the panel
 * inside the view. One helper makes both sides, mirrored about the middle, and fills the fields of
 * the side it is asked for. The status and the time left stand between them and start hidden. No
 * battle values are set here; the tree only gives them a place.
 */
#include "features/pvp/alliance/UIAllianceBattleHUD.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/alliance/UIAllianceBattleTopInfo.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {

// One side's block: flag with its count, players and points.
void BuildSide(engine::Transform* parent, UIAllianceBattleTopInfo& info, bool red) {
  // Red stands right of the middle and blue left, at the same distance.
  const float x = red ? 230.0f : -230.0f;
  engine::SceneObject* flag = UiParts::Rect(parent, red ? "redFlagRoot" : "blueFlagRoot", {60, 60}, {x, 20});
  engine::Image* mark = UiParts::Panel(flag->transform(), "flag", {60, 60}, {0, 0}, UITheme::VioletPanel(1.0f));
  mark->SetColor(red ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 1));
  engine::RichTextLabel* flags = UiParts::RichLabel(
      flag->transform(), red ? "redTeamFlagCountText" : "blueTeamFlagCountText", {60, 40}, {0, 0}, 26);
  engine::RichTextLabel* users =
      UiParts::RichLabel(parent, red ? "redTeamUserRemainText" : "blueTeamUserRemainText", {160, 30}, {x, -30}, 20);
  // The points lie 120 in from the flag towards the middle on both sides: red at 230 - 120 = 110,
  // blue at -230 + 120 = -110.
  engine::RichTextLabel* points = UiParts::RichLabel(parent, red ? "redTeamPointText" : "blueTeamPointText", {160, 30},
                                                     {red ? x - 120 : x + 120, 20}, 24);
  engine::SceneObject* effect = UiParts::Rect(parent, red ? "redGetEffect" : "blueGetEffect", {80, 80}, {x, 20});
  // The effect lies over the flag at the same x and y, and stays off until something plays it.
  effect->SetActive(false);
  if (red) {
    info.redFlagRoot = flag;
    info.redTeamFlagCountText = flags;
    info.redTeamUserRemainText = users;
    info.redTeamPointText = points;
    info.redGetEffect = effect;
  } else {
    info.blueFlagRoot = flag;
    info.blueTeamFlagCountText = flags;
    info.blueTeamUserRemainText = users;
    info.blueTeamPointText = points;
    info.blueGetEffect = effect;
  }
}

}  // namespace

void UIAllianceBattleHUD::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Off while the top info is still being wired; the root's earlier state comes back at the end.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({640, 140});
  auto* view = root.AddComponent<UIAllianceBattleHUD>();
  engine::Image* panel =
      UiParts::Panel(root.transform(), "uiAllianceWarTopInfo", {640, 140}, {0, 0}, UITheme::VioletPanel(0.6f));
  // The component goes on the panel and not on the root, so the view keeps a reference to it,
  // which topInfo() hands out.
  auto* info = panel->sceneObject()->AddComponent<UIAllianceBattleTopInfo>();
  view->uiAllianceWarTopInfo = info;
  engine::Transform* body = panel->sceneObject()->transform();
  BuildSide(body, *info, false);
  BuildSide(body, *info, true);
  engine::SceneObject* status = UiParts::Rect(body, "statusDesc", {300, 30}, {0, -45});
  info->statusDescText = UiParts::RichLabel(status->transform(), "statusDescText", {300, 30}, {0, 0}, 18);
  // It is the holder that is switched off, not the label in it. Writing the text alone shows
  // nothing until the holder is active.
  status->SetActive(false);
  engine::SceneObject* remain = UiParts::Rect(body, "remainTime", {160, 40}, {0, 20});
  info->remainTimeText = UiParts::RichLabel(remain->transform(), "remainTimeText", {160, 40}, {0, 0}, 30);
  // Hidden through its holder like the status, so no empty time shows before there is one to
  // write.
  remain->SetActive(false);
  root.SetActive(wasActive);
}
