#include "features/exchange/shop/ShopUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

void ShopUiParts::Interactable(engine::Button* button, bool value) {
  if (button) button->SetInteractable(value);
}

void ShopUiParts::OnClick(engine::Button* button, std::function<void()> action, UISoundType sound) {
  if (button) EngineEventExtensions::AddListener(button->onClick, std::move(action), sound);
}

void ShopUiParts::OnClick(engine::Button* button, std::function<void()> action, const char* soundPath) {
  if (button) EngineEventExtensions::AddListener(button->onClick, std::move(action), soundPath);
}

bool ShopUiParts::Shown(const engine::SceneObject* object) { return object && object->activeSelf(); }

const std::string& ShopUiParts::TextOf(const engine::Text* label) {
  static const std::string kNone;
  return label ? label->text() : kNone;
}

std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> ShopUiParts::CopiesOf(int invenType) {
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> copies;
  const auto* items = ItemsFace::Get().GetInvenItemList(invenType);
  if (!items) return copies;
  for (const std::shared_ptr<KVNF::InvenItem>& record : *items) {
    if (!record) continue;
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*record);
    copies.push_back(std::move(copy));
  }
  return copies;
}

