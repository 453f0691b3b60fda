#include "core/create/UICharacterCreatePopup.h"

#include "core/create/LobbySoundServices.h"
#include "core/create/LobbyUIServices.h"
#include "engine/core/SceneObject.h"
#include "util/GameStringService.h"

namespace {

bool IsBlank(const std::string& s) {
  for (unsigned char c : s) {
    if (c != ' ' && (c < '\t' || c > '\r')) return false;
  }
  return true;
}

}  // namespace

void UICharacterCreatePopup::Show() {
  sceneObject()->SetActive(true);
  text.clear();
  positiveEnabled = false;
}

void UICharacterCreatePopup::Hide() { sceneObject()->SetActive(false); }

bool UICharacterCreatePopup::IsVisible() const { return sceneObject()->activeInHierarchy(); }

void UICharacterCreatePopup::OnClickPositiveBtn() {
  if (IsBlank(text)) {
    LobbySoundServices::Get().PlaySound("event:/es2d/ui/cant_click");
    LobbyUIServices::MessageBox box;
    box.text = GameStringService::Text("charCreate_UI_nickMake");
    LobbyUIServices::Get().ShowMessageBox(std::move(box));
    text.clear();
    return;
  }
  Hide();
  if (_onClickCreateBtnEvent) _onClickCreateBtnEvent(text);
}
