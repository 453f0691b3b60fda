#include "features/enchant/MirelCrafting.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"

MirelCrafting::MirelCrafting() {
  engine::TemplateRegistry::Register(kEnchantSystemPanelBuilder,
                                     [](engine::SceneObject& root, const engine::TemplateParams&) {
                                       root.ReplaceTransform<engine::RectTransform>();
                                       UIEnchantSystemPanel::BuildTemplate(root);
                                     });
}

void MirelCrafting::OpenFusion() { Later().OpenFusion(); }

bool MirelCrafting::IsCanAddFusionItem() { return Later().IsCanAddFusionItem(); }

void MirelCrafting::OnAttachFusionItem(std::int64_t itemId) { Later().OnAttachFusionItem(itemId); }

bool MirelCrafting::IsContainRegitedItem(std::int64_t itemId) { return Later().IsContainRegitedItem(itemId); }

bool MirelCrafting::IsAllRegistedItem() { return Later().IsAllRegistedItem(); }

void MirelCrafting::OnDeAttachCostumeFusionItem(std::int64_t itemId) { Later().OnDeAttachCostumeFusionItem(itemId); }

bool MirelCrafting::IsContainEnchantItem(std::int64_t itemId) {
  return EnchantContext::IsDefault() && EnchantContext::getDefault()->IsContainEnchantItem(itemId);
}

std::int64_t MirelCrafting::EnchantAttachItemId() {
  UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
  UIEnchantPanel* single = window ? window->EnchantPanel() : nullptr;
  const KVNFCopyClass::InvenItem* item = single ? single->GetAttachItem() : nullptr;
  return item ? item->Id() : 0;
}

void MirelCrafting::OpenEnchant(const std::string& tab) { UIEnchantSystemPanel::Open(tab); }
