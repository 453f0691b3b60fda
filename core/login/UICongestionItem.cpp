/*
 * Fills the five legend labels in Start with texts looked up by key; a label that is not set is
 * skipped.
 */
#include "core/login/UICongestionItem.h"

#include "engine/ui/Text.h"
#include "services/StringsFace.h"

void UICongestionItem::Start() {
  auto set = [](engine::Text* text, const char* key) {
    if (text) text->SetText(StringsFace::Text(key));
  };
  set(titleText, "charCreate_UI_population");
  set(marginTitleText, "charCreate_UI_userInfo_afford");
  set(congestionTitleText, "charCreate_UI_userInfo_average");
  set(saturationTitleText, "charCreate_UI_userInfo_crowded");
  set(limitTitleText, "charCreate_UI_userInfo_restriction");
}
