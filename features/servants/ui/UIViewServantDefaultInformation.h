#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/servants/ui/detail/UIViewServantEvolution.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace Shortcut::Popup {
class UIPopupOpen;
}
namespace UI::Common::PopupWindow {
class ContextPopupButton;
}

namespace KVNF {
class sc_summoned_monster_set_nickname_res;
}
class UIViewServantIcon;

// The summary strip of the servant window: the selected servant's card,
// name (plain text), weapon-type icon and ethnic text, and the rename
// buttons. Renaming opens a popup whose field starts at the servant's name
// and keeps at most 12 allowed characters; its change button (two
// characters or more, at the renaming cost) and its button that gives the
// servant back its own name each ask for confirmation first.
class UIViewServantDefaultInformation : public engine::Behaviour {
 public:
  static constexpr int kNameLimit = 12;
  static UIViewServantDefaultInformation* BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIViewServantIcon> _uiViewServantSelectIcon;
  engine::Ref<engine::Text> _nameText, _ethnicText;
  engine::Ref<engine::Image> _weaponTypeIcon;
  std::vector<engine::Ref<engine::Button>> _elementButtonRename;
  // The system values of the renaming cost: its item and count.
  static constexpr int kRenameCostItemId = 259, kRenameCostCountId = 260;

  void Refresh();
  // In the fusion screen the first rename button is hidden.
  void SetShowType(ServantDetailUIShowType type);
  ServantDetailUIShowType ShowType() const { return _showType; }
  // The naming popup of the servant shown, not yet opened (none without a
  // servant); its field starts at the servant's name.
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> NamingPopup();
  void OpenNamingPopup();
  // The typed name, filtered to the allowed characters.
  void OnInputChanged(const std::string& text);
  const std::string& InputText() const { return _inputText; }
  // Whether the naming popup's change button answers: two characters or more.
  bool IsChangeable() const;
  void OnClickChange();
  void OnClickDefault();
  // The field's text and the request it confirms (tests skip the popup).
  void SendChange();
  void SendDefault();

 private:
  ServantDetailUIShowType _showType = ServantDetailUIShowType::DEAFULT;
  void ResultNicknameChange(const KVNF::sc_summoned_monster_set_nickname_res& reply);
  void ShowNameOnFieldPlate(std::int32_t actorKey);

  std::string _inputText;
  // The change button of the open naming popup.
  std::shared_ptr<UI::Common::PopupWindow::ContextPopupButton> _nicknameChangeButton;
};
