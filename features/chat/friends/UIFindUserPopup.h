#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/chat/friends/UIFindUserListItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class InputField;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine
namespace KVNF {
class LoginSlotData;
}
namespace KVNFCopyClass {
class LoginPCSlot;
}

// The find-user popup: a nickname search through the friend list manager
// (list action 3) whose results, filled up with empty rows to five, are
// listed in UIFindUserListItem rows. A single default instance that stays
// alive across hides. The nickname is checked after its surrounding white
// space is taken off, so a name of spaces never goes out.
class UIFindUserPopup : public UIPanel<UIFindUserPopup> {
 public:
  using Slot = std::shared_ptr<KVNFCopyClass::LoginPCSlot>;
  static constexpr const char* kTemplatePath = "GUI/Templates/Friend/UIFindUserPopup";
  static constexpr const char* kBuilder = "UIFindUserPopup";
  static constexpr int DUMMY_SLOT_COUNT = 5;
  static constexpr int EMPTY_SLOT_LEVEL = -99;
  static constexpr int kNickNameLimit = 12;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIFindUserPopup();
  ~UIFindUserPopup() override;

  void Show(bool clearList);
  void Show();
  void Hide();
  bool IsShow() const;
  bool FindUser(const std::string& nickName);
  void SetData(const std::vector<Slot>& loginPCSlotList);
  void OnClickFind();

  int RowCount() const { return static_cast<int>(_levels.size()); }
  UIFindUserListItem* Row(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }
  bool IsEmptyTextShown() const;

  engine::Ref<engine::Text> _titleText, _emptyText;
  engine::Ref<engine::InputField> _input;
  engine::Ref<engine::Button> _findButton, _closeButton, _backgroundButton;
  engine::Ref<engine::SceneObject> _findButtonGroup;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UIFindUserListItem> _rowTemplate;

 private:
  void InitControl();
  void BindRow(int index, UIFindUserListItem* row);
  static void Message(const char* key);

  std::unique_ptr<UICommonScrollView<UIFindUserListItem>> _scrollView;
  std::vector<std::string> _guids, _nickNames, _guildNames;
  std::vector<int> _levels;
  std::vector<KVNF::LoginSlotData> _cultures;  // the slots' summaries, for their culture
  bool _isInit = false;
};
