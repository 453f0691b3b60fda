#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The fixed stacking order of the template panels on their canvases. Panels
// are made lazily, in whatever order the player opens them, yet a popup
// opened from a content window must lie above it, the contents top bar above
// the full-screen windows and below the small popups over them. The table
// below keeps that order per canvas group and is applied again every time a
// panel of a group is made; it also tells the UI manager which canvas a
// panel type belongs to.
//
// Panel types are named by their full type name ("UIInventoryPanel",
// "UI.PrivateLand.UIPrivateLandInformation"), so that the table can name
// panels of every feature. Main thread only.
class UIRelativeSibling {
 public:
  enum class SiblingType : std::int32_t { HUD = 0, CasinoHUD = 1, Contents = 2, CashShop = 3, None = 4 };

  // One made panel in the order.
  struct RelativeSiblingData {
    SiblingType siblingType = SiblingType::None;
    std::int32_t sortOrder = 0;
    engine::Ref<engine::SceneObject> hasObject;
  };

  UIRelativeSibling() = delete;

  // The group and index of a panel type; None and -1 when no list holds it.
  // The HUD list is searched first, then the contents list, then the casino
  // HUD list; the cash shop list is never searched.
  static void GetSiblingInfo(std::string_view type, SiblingType& siblingType, int& siblingOrder);
  // Records a newly made panel and restacks its group: the group's panels
  // take the first sibling places under their canvas, in table order.
  static void RefreshRelativeSibling(std::string_view type, engine::SceneObject* uiObject);
  // Forgets one panel; the other siblings are not moved.
  static void RemoveRelativeSiblingIndex(std::string_view type, engine::SceneObject* uiObject);
  // Forgets every recorded panel of every group (the order lists stay).
  static void Clear();
  static bool CompareByRelativeSiblingSortOrder(const RelativeSiblingData& a, const RelativeSiblingData& b);

  // The records of a group (empty when the group has none yet).
  static const std::vector<RelativeSiblingData>& Records(SiblingType group);
  // The order list of a group.
  static const std::vector<std::string_view>& OrderList(SiblingType group);
};
