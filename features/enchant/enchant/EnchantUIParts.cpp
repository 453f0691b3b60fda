/*
 * Builds a message box from a string key and hands it to the UI framework.
 */
#include "features/enchant/enchant/EnchantUIParts.h"

#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"

void EnchantUIParts::ShowNotice(const std::string& key) {
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text(key);
  box.onConfirm = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}
