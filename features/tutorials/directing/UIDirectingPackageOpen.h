#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "features/tutorials/directing/BaseDirectingUI.h"
#include "features/tutorials/directing/DirectingOpenCore.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// A reward package or chest being opened: a quarter second after the show
// the model plays `start`; a touch-to-open request then waits in `loop` for
// the player's touch before `end`, any other plays `end` at once. A
// jackpot value above 0 shows the jackpot's title and description until the
// touch or the hide. The requester's close callback runs once: when `end`
// has played, or when the view is hidden before that. Opened anew for each
// request.
class UIDirectingPackageOpen : public BaseDirectingUI<UIDirectingPackageOpen, DirectingOpenCore> {
 public:
  static constexpr const char* kViewName = "UIDirectingPackageOpen";
  static constexpr const char* kTemplatePath = "GUI/Templates/Directing/UIDirectingPackageOpen";
  static constexpr const char* kBuilder = "UIDirectingPackageOpen";
  static constexpr float kStartDelaySeconds = 0.25f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kViewName,
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Multi};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _richTextLabelJackpotTitle;
  engine::Ref<engine::RichTextLabel> _richTextLabelJackpotDesc;

  IDirectingUI* Show(std::function<void()> onLoadCompleted) override;
  void Hide() override;
  IDirectingUI* SetData(const DirectingData& data) override;
  void OnFinishedAnimationEnd(const std::string& context) override;
  void OnFinishedNormalizedTimeEnd(const std::string& context) override;
  void OnClickClose() override;

  bool IsJackpotShown() const;

 protected:
  void InitControl() override;

 private:
  void ShowJackpot(bool shown);
  void SetJackpotTexts();

  int _jackpotValue = 0;
};
