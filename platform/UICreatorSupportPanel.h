#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/shared_commands.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
}
class UICreatorSupportRegistPopup;
class UICreatorSupportDetailInfoPopup;

// Supporting a content creator: the player's registered support code is
// one of the server-kept options of the local player (type 10, id 1, the
// code in its text). The panel reads it back from the server whenever it
// refreshes, shows the register popup while none is registered and the
// creator's detail otherwise; registering sends the code and refreshes on
// the answer. While open, the player's input is blocked.
class UICreatorSupportPanel : public Core::UI::BaseUIView<UICreatorSupportPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/CreatorSupport/UICreatorSupportPanel";
  static constexpr int kOptionType = 10;  // MirelControlActorOption.OptionType.CreatorSupportInfo
  static constexpr int kOptionId = 1;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Hud, .OpenMode = Core::UI::OpenMode::Single};
  }
  // The panel's object tree: the background button and both popups.
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _buttonBackground;
  engine::Ref<UICreatorSupportRegistPopup> _uiviewUicreatorsupportregistpopup;
  engine::Ref<UICreatorSupportDetailInfoPopup> _uiviewUicreatorsupportinfopopup;

  // Sets up once, keeps the close callback and refreshes.
  void Show(std::function<void()> closeEvent);
  // Runs the close callback, then closes every creator support panel.
  void Hide();
  void ShowRegistPopup();
  // The detail of the code; without any code the failure message and the
  // panel closes.
  void ShowCreatorInfoPopup(const std::string& sponCode);
  // Reads the stored list of the option type back from the server;
  // `callback` gets the registered code ("" for none). Nothing without a
  // local player.
  void RequestSponCode(std::function<void(const std::string& sponCode)> callback);
  void SendCreatorSupportSponCode(const std::string& sponCode);
  void RefreshInfo();

  const std::string& SponCode() const { return _sponCode; }
  // The registered code in the local player's stored options, "" for none.
  static std::string StoredSponCode();
  // Closes every creator support panel without the close callback.
  static void CloseAllPanels();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Init();

  bool _isInit = false;
  std::string _sponCode;
  std::vector<KVNF::Param> tempGameOptionParams;
  std::function<void()> _closeEvent;
};
