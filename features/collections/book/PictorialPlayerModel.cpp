/*
 * Puts the local player's look on a model view and builds the view and toggle that go with it.
 * Show and WornItemKeys both read the look through PlayerLook, which yields nothing without a
 * controlled actor. ApplyPose needs a model that has been created, so the callback given to Show
 * is the point from which a pose can take hold.
 */
#include "features/collections/book/PictorialPlayerModel.h"

#include <optional>
#include <utility>

#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "services/ActorsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/modelview/UIActorModelViewContext.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"

namespace {

std::optional<MirelDummyActor> PlayerLook() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return std::nullopt;
  return actors.ActorLook(actors.ControlActorId());
}
}  // namespace

bool PictorialPlayerModel::Show(UIActorModelViewPanel* view, const std::vector<int>& itemKeys,
                                std::function<void()> onLoaded) {
  if (!view) return false;
  // The old model goes before the look is read, so a failed Show leaves an empty view and not the
  // previous character.
  view->UnloadActorModel();
  const std::optional<MirelDummyActor> look = PlayerLook();
  if (!look) return false;
  UIActorModelViewContext context;
  // The page's keys are used here in place of look->itemKeys; a page that wants the worn items
  // passes WornItemKeys itself.
  context.SetItemKeys(itemKeys);
  context.ActorData = GameActorData::Find(look->actorDataKey);
  context.ModelTemplate = look->modelPath;
  context.HairColor = look->hair;
  context.SkinColor = look->skin;
  context.EyeColor = look->eye;
  context.OnFinishLoad = std::move(onLoaded);
  view->ApplyModel(context);
  return true;
}

std::vector<int> PictorialPlayerModel::WornItemKeys() {
  const std::optional<MirelDummyActor> look = PlayerLook();
  // An empty result can mean either no controlled actor or an actor wearing nothing.
  return look ? look->itemKeys : std::vector<int>();
}

void PictorialPlayerModel::ApplyPose(UIActorModelViewPanel* view, bool battle) {
  // Until the model exists there is no actor id to send the idle to, so an early call is dropped
  // and not remembered.
  if (!view || !view->IsCreatedModel() || view->Actor() == 0) return;
  ActorsFace::Get().DoIdle(view->Actor(), battle ? ActorsFace::kIdlePlayTypeBattle : ActorsFace::kIdlePlayTypeTown,
                           false);
}

UIActorModelViewPanel* PictorialPlayerModel::BuildView(engine::Transform* parent, engine::Vector2 size,
                                                       engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIActorModelViewPanel", size, position);
  UIActorModelViewPanel::BuildTemplate(*root);
  // The panel component is expected from BuildTemplate; the result is null if the root does not
  // carry one.
  auto* panel = root->GetComponent<UIActorModelViewPanel>();
  // The model's picture fills the area.
  if (engine::RawImage* image = panel ? panel->RawImage.Get() : nullptr) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(image->sceneObject())) rect->SetSizeDelta(size);
  }
  return panel;
}

Core::UI::View::Element::ElementToggle* PictorialPlayerModel::BuildToggle(engine::Transform* parent, const char* name,
                                                                          engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {48, 48}, position);
  auto* toggle = root->AddComponent<Core::UI::View::Element::ElementToggle>();
  toggle->on = UiParts::Panel(root->transform(), "On", {48, 48}, {0, 0}, UITheme::BlueGreyPanel(0.8f))->sceneObject();
  toggle->off = UiParts::Panel(root->transform(), "Off", {48, 48}, {0, 0}, UITheme::BlueGreyPanel(0.3f))->sceneObject();
  // Both marks must be assigned first, as the refresh shows the toggle's state through them.
  toggle->RefreshOnOff();
  return toggle;
}
