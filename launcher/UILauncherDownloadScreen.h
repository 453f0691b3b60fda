#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The animated screen of long downloads: `_root` holds the animation and is
// shown while it plays; the listed labels take their texts from the
// launcher string table.
class UILauncherDownloadScreen : public UIWindow {
 public:
  struct DownloadScreenTexts {
    engine::Ref<engine::Text> titleText;
    std::string titleKey;
    engine::Ref<engine::Text> descText;
    std::string descKey;
  };

  engine::Ref<engine::SceneObject> _root;
  std::vector<DownloadScreenTexts> DownloadScreenTextList;

  void PrepareText();
  void PlayAnimation();
  void StopAnimation();
  bool IsPlayAnimation() const;
  void InitControl();

 protected:
  void Awake() override { InitControl(); }

 private:
  void ShowRoot(bool shown);
};
