#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/CraftingFace.h"
#include "services/SceneLifecycle.h"

class MirelDyeingPanel;

// Enchanting, crafting, fusion and dyeing as the other subsystems reach
// them: whether an item sits in an enchant slot or the multi-level
// selection (the enchant state, features/enchant/enchant), the item the
// enchant window holds, and the opening of the enchant window; the
// crafting window (features/enchant/crafting); whether the fusion
// controller's tab takes another item, the registration of a costume and
// whether the slots hold an item or are all filled (features/enchant/fusion;
// false and nothing while no fusion controller exists); the play scene's
// dyeing controller (features/enchant/dyeing) with its screen.
//
// The fusion window (OpenFusion) opens through the fusion controller. The
// enchant window's, the enchant result's, the multi-level run's, the
// dyeing screen's and the fusion views' template builders are registered
// on construction. Main thread only.
class MirelCrafting final : public CraftingFace {
 public:
  static constexpr const char* kEnchantSystemPanelBuilder = "UIEnchantSystemPanel";
  static constexpr const char* kDyeingPanelBuilder = "UIDyeingPanel";
  static constexpr const char* kEnchantResultPanelBuilder = "UIEnchantResultPanel";

  MirelCrafting();
  // The play is over: the fusion controller's mileage balances forget
  // their callbacks.
  ~MirelCrafting() override;

  void OpenFusion() override;
  bool IsCanAddFusionItem() override;
  void OnAttachFusionItem(std::int64_t itemId) override;
  bool IsContainRegitedItem(std::int64_t itemId) override;
  bool IsAllRegistedItem() override;
  // Changes nothing: a registered costume leaves through its slot.
  void OnDeAttachCostumeFusionItem(std::int64_t itemId) override;
  // The servant is looked up among the owned ones; false for one not owned
  // or while no fusion controller exists.
  bool OnAttachServantItem(int actorKey) override;
  void OnDeattachServantFusionTime() override;
  void RefreshServantInventory() override;
  engine::Transform* FusionStatDetailsParent() override;
  // False while no enchant window has made the enchant state.
  bool IsContainEnchantItem(std::int64_t itemId) override;
  // The item on the open enchant window's tab; 0 without a window.
  std::int64_t EnchantAttachItemId() override;
  void OpenEnchant(const std::string& tab) override;
  // The play scene's one dyeing controller shows its screen.
  void ShowDyeingPanel(std::function<void()> hideEvent) override;
  MirelDyeingPanel& DyeingPanel() { return *_dyeingPanel; }
  // The crafting window (features/enchant/crafting), made on first use.
  void OpenMaking(const std::string& tabKey, int recipeKey) override;

 private:
  std::shared_ptr<MirelDyeingPanel> _dyeingPanel;
  SceneLifecycle::Subscription _playScene;
};
