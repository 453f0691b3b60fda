#include "features/exchange/shop/ShopUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

void ShopUiParts::Interactable(engine::Button* button, bool value) {
  if (button) button->SetInteractable(value);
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


ShopUiParts::Titles ShopUiParts::ColumnTitles(engine::Transform* parent, std::size_t count) {
  constexpr float kWidth = 160.0f;
  Titles titles;
  for (std::size_t i = 0; i < count; ++i) {
    titles.emplace_back(UiParts::Label(parent, "columnTitle" + std::to_string(i), {kWidth, 40},
                                       {kWidth * static_cast<float>(i), 0}));
  }
  return titles;
}

void ShopUiParts::SetTitles(const Titles& titles, std::initializer_list<const char*> keys) {
  std::size_t i = 0;
  for (const char* key : keys) {
    if (i < titles.size()) UiParts::SetText(titles[i].Get(), StringsFace::Text(key));
    ++i;
  }
}
