/*
 * Keeps the fixed option table of the layers and hands out its entries by reference.
 */
#include "ui/framework/LayerOptionAttribute.h"

#include <array>

namespace Core::UI {

const LayerOptionAttribute& LayerOptionAttribute::Of(Layer layer) {
  // Rows are looked up by the numeric value of Layer, so their order must follow the enum.
  static const std::array<LayerOptionAttribute, kLayerCount> options = {{
      {1, 0, false, true, false},     // None
      {50, 0, false, true, false},    // Ingame
      {101, 0, false, true, true},    // Hud
      {102, 0, false, true, true},    // PhotoShoot
      {299, 0, true, false, false},   // Contents
      {301, 0, true, false, false},   // Popup
      {500, 0, false, false, false},  // Message
      {501, 0, false, true, false},   // Directing
      {502, 0, true, false, false},   // Webview
      {510, 0, false, false, true},   // NoticeMessage
      {511, 0, false, true, false},   // Lodding
      {601, 0, false, true, false},   // Tutorial
      {701, 0, false, true, false},   // System
  }};
  const int index = static_cast<int>(layer);
  // An index outside the table falls back to row 0, so the returned reference is valid for any
  // input.
  return options[static_cast<std::size_t>(index >= 0 && index < kLayerCount ? index : 0)];
}

}  // namespace Core::UI
