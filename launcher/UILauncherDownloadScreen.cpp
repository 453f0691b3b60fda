/*
 * Switches the animation root on and off and fills the listed labels from the string table.
 * Playing has no flag of its own: it is read back from the root's active state.
 */
#include "launcher/UILauncherDownloadScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherStringTable.h"

namespace {

bool Blank(const std::string& key) { return key.find_first_not_of(" \t\r\n") == std::string::npos; }

void Fill(const engine::Ref<engine::Text>& label, const std::string& key) {
  engine::Text* text = label.Get();
  // A blank key leaves the label's present text in place.
  if (text != nullptr && !Blank(key)) text->SetText(LauncherStringTable::GetString(key));
}

}  // namespace

void UILauncherDownloadScreen::ShowRoot(bool shown) {
  if (engine::SceneObject* root = _root.Get()) root->SetActive(shown);
}

void UILauncherDownloadScreen::InitControl() { ShowRoot(false); }

void UILauncherDownloadScreen::PrepareText() {
  // This hides the root, so texts are prepared before PlayAnimation, not during it.
  InitControl();
  for (const DownloadScreenTexts& entry : DownloadScreenTextList) {
    Fill(entry.titleText, entry.titleKey);
    Fill(entry.descText, entry.descKey);
  }
}

void UILauncherDownloadScreen::PlayAnimation() { ShowRoot(true); }

void UILauncherDownloadScreen::StopAnimation() { ShowRoot(false); }

bool UILauncherDownloadScreen::IsPlayAnimation() const {
  engine::SceneObject* root = _root.Get();
  return root && root->activeInHierarchy();
}
