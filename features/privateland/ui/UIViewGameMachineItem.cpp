/*
 * Turns a machine's coin amounts into positions on a bar and shows them with the machine's status.
 * Layout is plain arithmetic without access to any widget, which lets UIViewGameMachineCoinStat
 * use it for a bar of another width. The record overload of Set handles the status marks and hands
 * the amounts to the other overload, which calls Layout and moves the pieces.
 */
#include "features/privateland/ui/UIViewGameMachineItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

namespace {

// Status values of the server's record; with any other value neither the off nor the on mark is
// shown.
constexpr int kClosed = 1;
constexpr int kRunning = 0;
constexpr float kUIViewGameMachineItemBarWidth = 160.0f;

}  // namespace

// With min 50, default 100, current 65 and width 160 the scale is 130: off covers 0 to about 61.5,
// safe runs on to about 123.1, revenue fills the remaining 36.9 and the current point is at 80.
UIViewGameMachineItem::Zones UIViewGameMachineItem::Layout(std::int64_t min_coin, std::int64_t default_coin,
                                                           std::int64_t current_coin, float width) {
  Zones z;
  const double scale = static_cast<double>(default_coin) * kScale;
  // A default of zero or less gives no scale to divide by, so the zones keep their zero positions
  // and widths.
  if (scale <= 0) return z;
  // The conversion to double comes before the division; dividing integers would drop the fraction.
  const auto at = [&](std::int64_t coins) { return static_cast<float>(static_cast<double>(coins) / scale * width); };
  z.offX = 0;
  z.offWidth = at(min_coin);
  // Each zone starts where the one before ends, and revenue takes what is left, so the three
  // widths add up to the bar's.
  z.safeX = z.offWidth;
  z.safeWidth = at(default_coin) - z.offWidth;
  z.revenueX = z.safeX + z.safeWidth;
  z.revenueWidth = width - z.revenueX;
  z.currentX = at(current_coin);
  return z;
}

UIViewGameMachineItem* UIViewGameMachineItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewGameMachineItem", {200, 40}, {-8, 0});
  auto* gauge = root->AddComponent<UIViewGameMachineItem>();
  engine::SceneObject* bar = UiParts::Rect(root->transform(), "_bar", {kUIViewGameMachineItemBarWidth, 12}, {0, -6});
  gauge->_bar = engine::RectTransform::Of(bar);
  // Built without width, as the sizes depend on amounts that come with Set.
  gauge->_offZone = PrivateLandPieces::LeftPiece(bar->transform(), "_offZone", {0, 12});
  gauge->_safeZone = PrivateLandPieces::LeftPiece(bar->transform(), "_safeZone", {0, 12});
  gauge->_revenueZone = PrivateLandPieces::LeftPiece(bar->transform(), "_revenueZone", {0, 12});
  gauge->_currentPoint = PrivateLandPieces::LeftPiece(bar->transform(), "_currentPoint", {3, 18});
  gauge->_currentCoin = UiParts::RichLabel(root->transform(), "_currentCoin", {120, 20}, {0, 12}, UITheme::kFontFine);
  gauge->_offMark = UiParts::Rect(root->transform(), "_offMark", {20, 20}, {90, 12});
  gauge->_onMark = UiParts::Rect(root->transform(), "_onMark", {20, 20}, {90, 12});
  gauge->_redDot = UiParts::Panel(root->transform(), "_redDot", {14, 14}, {96, 16}, UITheme::kLandFill)->sceneObject();
  return gauge;
}

// The record's field names differ from the parameters: default_value is passed as the minimum,
// total_value as the default and value as the current amount. Swapping the first two would
// exchange the borders of the zones.
void UIViewGameMachineItem::Set(const KVNF::Housing_info_games& game_machine) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject())) rect->SetAnchoredPosition({-8, 0});
  UiParts::Show(_redDot.Get(), game_machine.status() == kClosed);
  UiParts::Show(_offMark.Get(), game_machine.status() == kClosed);
  UiParts::Show(_onMark.Get(), game_machine.status() == kRunning);
  Set(game_machine.default_value(), game_machine.total_value(), game_machine.value());
}

void UIViewGameMachineItem::Set(std::int64_t min_coin, std::int64_t default_coin, std::int64_t current_coin) {
  // Read from the bar itself, so a resized bar is still divided in proportion.
  const float width = _bar ? _bar->sizeDelta().x : kUIViewGameMachineItemBarWidth;
  const Zones z = Layout(min_coin, default_coin, current_coin, width);
  PrivateLandPieces::PlaceX(_offZone.Get(), z.offX, z.offWidth);
  PrivateLandPieces::PlaceX(_safeZone.Get(), z.safeX, z.safeWidth);
  PrivateLandPieces::PlaceX(_revenueZone.Get(), z.revenueX, z.revenueWidth);
  PrivateLandPieces::PlaceX(_currentPoint.Get(), z.currentX, -1);
  UiParts::SetText(_currentCoin.Get(), std::to_string(current_coin));
}

}  // namespace UI::PrivateLand
