/*
 * Builds in code a package model with the object names and animation states that the directing
 * core looks for. The numbered effects start switched off, and the core turns on the ones a
 * request needs by name. The animator gets its clip lengths from a function that answers by state
 * name, so those names must match the ones of the phases.
 */
#include "features/tutorials/directing/DirectingPackageModel.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"

namespace {

// A flat colour box that lets touches through.
engine::SceneObject* Box(engine::SceneObject& parent, const std::string& name, engine::Vector2 size,
                         const engine::Color& color) {
  return UiParts::WithoutTouches(UiParts::Panel(parent.transform(), name, size, {0, 0}, color))->sceneObject();
}

}  // namespace

void DirectingPackageModel::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({320, 260});
  Box(root, "box", {320, 260}, engine::Color(0.55f, 0.35f, 0.15f, 1.0f));
  Box(root, "lid", {340, 60}, engine::Color(0.85f, 0.65f, 0.2f, 1.0f))->transform()->SetLocalPosition({0, 150, 0});
  const engine::Color rare[] = {{0.6f, 0.8f, 1.0f, 0.5f}, {0.8f, 0.5f, 1.0f, 0.5f}, {1.0f, 0.8f, 0.2f, 0.5f}};
  for (int i = 0; i < 3; ++i) {
    // The numbering starts at 3, the lowest rarity a box shows: i = 0, 1, 2 give "fx_rare3",
    // "fx_rare4" and "fx_rare5".
    engine::SceneObject* fx = Box(root, "fx_rare" + std::to_string(i + 3), {420, 360}, rare[i]);
    // Moved behind the box. The effect is 420 by 360 against the box's 320 by 260, so it shows as
    // a rim 50 wide on each side.
    fx->transform()->SetAsFirstSibling();
    fx->SetActive(false);
  }
  engine::SceneObject* jackpot = UiParts::Rect(root.transform(), "fx_jackpot");
  for (int i = 0; i < 3; ++i) {
    // The widths grow with the number, 120, 180 and 240. The group above them stays active, as a
    // child cannot be seen under an inactive parent.
    Box(*jackpot, "fx_jackpot" + std::to_string(i), {120 + 60.0f * i, 40}, engine::Color(1, 0.9f, 0.3f, 0.9f))
        ->SetActive(false);
  }
  // An empty, inactive object serves as the controller; what the states are comes from the clip
  // source below.
  engine::SceneObject* controller = engine::SceneObject::Create("packageAnimatorController", root.transform());
  controller->SetActive(false);
  auto* animator = root.AddComponent<engine::Animator>();
  // The flag marks a clip that repeats, which only loop does. Other names, "none" among them, have
  // no clip.
  animator->SetClipSource([](std::string_view state) -> std::optional<engine::Animator::ClipInfo> {
    if (state == "start") return engine::Animator::ClipInfo{kStartSeconds, false};
    if (state == "loop") return engine::Animator::ClipInfo{kLoopSeconds, true};
    if (state == "end") return engine::Animator::ClipInfo{kEndSeconds, false};
    return std::nullopt;
  });
  animator->SetController(controller);
}
