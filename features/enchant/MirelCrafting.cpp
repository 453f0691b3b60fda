/*
 * Passes crafting requests from other subsystems on to the controllers and windows that do the
 * work, and registers the view templates those windows are built from. It keeps little state of
 * its own: the dyeing controller and the play scene subscription. Most fusion calls first ask
 * FusionControl::IsCheckInstance, because Instance() creates the controller and a mere question
 * must not do that. Enchant questions go to the shared EnchantContext or to the open window in the
 * same guarded way.
 */
#include "features/enchant/MirelCrafting.h"

#include <any>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/enchant/crafting/UIMakingConditionsPopup.h"
#include "features/enchant/crafting/UIMakingCraftPanel.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/dyeing/MirelDyeingPanel.h"
#include "features/enchant/dyeing/UIDyeingPanel.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/UIFusionCostumeResultPanel.h"
#include "features/enchant/fusion/UIFusionPanel.h"
#include "features/enchant/fusion/UIFusionSeasonBanner.h"
#include "features/enchant/multi/UIMultipleEnchantProcessPopup.h"
#include "features/enchant/result/UIEnchantResultPanel.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"
#include "services/ServantsFace.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

using Core::UI::ViewTemplates;

// Registration happens here so that the builders are known before any of the Open or Show calls
// below needs them.
MirelCrafting::MirelCrafting() : _dyeingPanel(std::make_shared<MirelDyeingPanel>()) {
  ViewTemplates::Register<UIDyeingPanel>(kDyeingPanelBuilder);
  ViewTemplates::Register<UIEnchantSystemPanel>(kEnchantSystemPanelBuilder);
  ViewTemplates::Register<UIMakingCraftPanel>();
  ViewTemplates::Register<UIMakingConditionsPopup>();
  ViewTemplates::Register<UIMakingPanel>();
  ViewTemplates::Register<UIFusionPanel>();
  ViewTemplates::Register<UIFusionCostumeResultPanel>();
  // The banner is registered directly because its builder also takes the template parameters. Its
  // root gets a RectTransform first, so that BuildTemplate lays it out as a UI object.
  engine::TemplateRegistry::Register(UIFusionSeasonBanner::kBuilder,
                                     [](engine::SceneObject& root, const engine::TemplateParams& params) {
                                       root.ReplaceTransform<engine::RectTransform>();
                                       UIFusionSeasonBanner::BuildTemplate(root, params);
                                     });
  ViewTemplates::Register<UIEnchantResultPanel>(kEnchantResultPanelBuilder);
  ViewTemplates::Register<UIMultipleEnchantProcessPopup>();
  // The mileage gauges' subscribers go with the field's screens.
  _playScene = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [] {
                                        if (FusionControl::IsCheckInstance()) FusionControl::Release();
                                      }});
}

// Covers the case where this object goes away without a play scene end before it. Release is
// static, so no controller is fetched for it.
MirelCrafting::~MirelCrafting() { FusionControl::Release(); }

// Unlike the calls below, this one goes straight to Instance(), so opening the window is what may
// create the controller.
void MirelCrafting::OpenFusion() {
  if (FusionControl* control = FusionControl::Instance()) control->Open();
}

bool MirelCrafting::IsCanAddFusionItem() {
  // The left side must come first: it stops the evaluation before Instance() when no controller
  // exists, and the answer is then false.
  return FusionControl::IsCheckInstance() && FusionControl::Instance()->IsCanAddFusionItem();
}

void MirelCrafting::OnAttachFusionItem(std::int64_t itemId) {
  if (FusionControl::IsCheckInstance()) FusionControl::Instance()->OnAttachFusionItem(itemId);
}

bool MirelCrafting::IsContainRegitedItem(std::int64_t itemId) {
  return FusionControl::IsCheckInstance() && FusionControl::Instance()->IsContainRegitedItem(itemId);
}

bool MirelCrafting::IsAllRegistedItem() {
  return FusionControl::IsCheckInstance() && FusionControl::Instance()->IsAllRegistedItem();
}

void MirelCrafting::OnDeAttachCostumeFusionItem(std::int64_t /*itemId*/) {}

// Callers know only the actor key, so the rank, level, rarity and soul stone are read from the
// owned servant before the controller gets them.
bool MirelCrafting::OnAttachServantItem(int actorKey) {
  if (!FusionControl::IsCheckInstance()) return false;
  for (const ServantsFace::OwnedServant& owned : ServantsFace::Get().OwnedServants()) {
    if (owned.actorKey != actorKey) continue;
    // The actor key fills both of the first two fields. The controller's own answer is returned,
    // so false alone does not tell a refusal from a servant that is not owned.
    return FusionControl::Instance()->OnAttachServantItem(
        {owned.actorKey, owned.actorKey, owned.rank, owned.level, owned.rarity, owned.soulStoneItemKey});
  }
  return false;
}

void MirelCrafting::OnDeattachServantFusionTime() {
  if (FusionControl::IsCheckInstance()) FusionControl::Instance()->OnDeattachServantFusionTime();
}

void MirelCrafting::RefreshServantInventory() {
  if (FusionControl::IsCheckInstance()) FusionControl::Instance()->RefreshServantInventory();
}

// Callers must expect nullptr, which is the answer while no fusion controller exists.
engine::Transform* MirelCrafting::FusionStatDetailsParent() {
  return FusionControl::IsCheckInstance() ? FusionControl::Instance()->ServantUIControl().StatDetailsParent() : nullptr;
}

bool MirelCrafting::IsContainEnchantItem(std::int64_t itemId) {
  // IsDefault is asked first so that the question does not reach for a context that no window has
  // made.
  return EnchantContext::IsDefault() && EnchantContext::getDefault()->IsContainEnchantItem(itemId);
}

// Each step may be missing: the window, its single-enchant panel or the item in it. Any gap ends
// in 0, so 0 also means an open window with nothing attached.
std::int64_t MirelCrafting::EnchantAttachItemId() {
  UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
  UIEnchantPanel* single = window ? window->EnchantPanel() : nullptr;
  const KVNFCopyClass::InvenItem* item = single ? single->GetAttachItem() : nullptr;
  return item ? item->Id() : 0;
}

// The window reads its arguments by position: the tab key at 0 and the recipe key at 2. Recipe key
// 12 gives {tabKey, empty, 12}, while 0 or a negative key gives {tabKey} alone.
void MirelCrafting::OpenMaking(const std::string& tabKey, int recipeKey) {
  std::vector<std::any> arguments{std::any(tabKey)};
  if (recipeKey > 0) {
    // An empty value fills position 1; without it the recipe key would land there instead of at 2.
    arguments.emplace_back();
    // Stored as an int, and std::any gives a value back only under its exact type, so changing the
    // parameter's type affects whoever reads it.
    arguments.emplace_back(recipeKey);
  }
  UIContentsTopbar::PushContents<UIMakingPanel>(std::move(arguments));
}

void MirelCrafting::OpenEnchant(const std::string& tab) { UIEnchantSystemPanel::Open(tab); }

void MirelCrafting::ShowDyeingPanel(std::function<void()> hideEvent) { _dyeingPanel->Show(std::move(hideEvent)); }
