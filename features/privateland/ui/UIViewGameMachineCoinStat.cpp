/*
 * Builds and places a wide coin gauge with three zones and three labelled markers. It does no
 * scaling of its own: Set passes the coin amounts and the bar's width to
 * UIViewGameMachineItem::Layout, so this gauge and the one in the list divide their bars by the
 * same rule. The markers are then put on the zone borders that Layout returned.
 */
#include "features/privateland/ui/UIViewGameMachineCoinStat.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewGameMachineItem.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

namespace {

// Width the bar is built with, and the fallback when _bar is missing.
constexpr float kBarWidth = 300.0f;

}  // namespace

UIViewGameMachineCoinStat* UIViewGameMachineCoinStat::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewGameMachineCoinStat", {340, 80}, {0, 0});
  auto* stat = root->AddComponent<UIViewGameMachineCoinStat>();
  // Half the bar plus 20 puts the icon's centre at x -170, left of the bar's edge at -150.
  stat->_chipIcon = UiParts::Panel(root->transform(), "_chipIcon", {28, 28}, {-(kBarWidth / 2 + 20), 0}, UITheme::kLandFill);
  stat->_chipIcon->SetSprite(AssetsFace::Get().LoadSprite(kChipIcon));
  engine::SceneObject* bar = UiParts::Rect(root->transform(), "_bar", {kBarWidth, 16}, {0, 0});
  stat->_bar = engine::RectTransform::Of(bar);
  // The zones start with no width and get their extent from Set.
  stat->_offZone = PrivateLandPieces::LeftPiece(bar->transform(), "_offZone", {0, 16});
  stat->_safeZone = PrivateLandPieces::LeftPiece(bar->transform(), "_safeZone", {0, 16});
  stat->_revenueZone = PrivateLandPieces::LeftPiece(bar->transform(), "_revenueZone", {0, 16});
  stat->_minPoint = PrivateLandPieces::LeftPiece(bar->transform(), "_minPoint", {3, 24});
  stat->_defaultPoint = PrivateLandPieces::LeftPiece(bar->transform(), "_defaultPoint", {3, 24});
  stat->_currentPoint = PrivateLandPieces::LeftPiece(bar->transform(), "_currentPoint", {3, 28});
  // Each label is a child of its marker, so moving the marker carries the label along and Set has
  // no label positions to work out. The current label sits on the opposite side from the other
  // two, which keeps them apart when the markers come close.
  stat->_minLabel =
      UiParts::RichLabel(stat->_minPoint->sceneObject()->transform(), "_minLabel", {80, 20}, {0, -22}, UITheme::kFontFine);
  stat->_defaultLabel =
      UiParts::RichLabel(stat->_defaultPoint->sceneObject()->transform(), "_defaultLabel", {80, 20}, {0, -22}, UITheme::kFontFine);
  stat->_currentLabel =
      UiParts::RichLabel(stat->_currentPoint->sceneObject()->transform(), "_currentLabel", {80, 20}, {0, 24}, UITheme::kFontFine);
  return stat;
}

// Null leaves the gauge showing what it showed before.
void UIViewGameMachineCoinStat::Set(const Data::PrivateLand::DataPlacementObject* private_land_object) {
  if (!private_land_object) return;
  Set(private_land_object->GameMachineMinCoin(), private_land_object->GameMachineDefaultCoin(),
      private_land_object->ViewGameMachineCurrentCoin);
}

// With 26, 100 and 65 coins on a bar of 300, the full scale is 130: the off zone takes 60, the
// safe zone runs from there to about 231, and the current marker stands at 150.
void UIViewGameMachineCoinStat::Set(std::int64_t min_coin, std::int64_t default_coin, std::int64_t current_coin) {
  const float width = _bar ? _bar->sizeDelta().x : kBarWidth;
  const UIViewGameMachineItem::Zones z = UIViewGameMachineItem::Layout(min_coin, default_coin, current_coin, width);
  PrivateLandPieces::PlaceX(_offZone.Get(), z.offX, z.offWidth);
  PrivateLandPieces::PlaceX(_safeZone.Get(), z.safeX, z.safeWidth);
  PrivateLandPieces::PlaceX(_revenueZone.Get(), z.revenueX, z.revenueWidth);
  PrivateLandPieces::PlaceX(_currentPoint.Get(), z.currentX, -1);
  // The minimum marker stands where the off zone ends and the default marker where the safe zone
  // ends. For a positive default the latter is the same place whatever the amount, at 1/1.3 of the
  // width. Markers take just an x from the layout and pass -1 in place of a width.
  PrivateLandPieces::PlaceX(_minPoint.Get(), z.offX + z.offWidth, -1);
  PrivateLandPieces::PlaceX(_defaultPoint.Get(), z.safeX + z.safeWidth, -1);
  // The labels show the amounts as given, so they stay right even when a default of zero collapses
  // the layout.
  UiParts::SetText(_minLabel.Get(), std::to_string(min_coin));
  UiParts::SetText(_defaultLabel.Get(), std::to_string(default_coin));
  UiParts::SetText(_currentLabel.Get(), std::to_string(current_coin));
}

}  // namespace UI::PrivateLand
