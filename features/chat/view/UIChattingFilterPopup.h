#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/chat/core/ChatHUDTabType.h"
#include "features/chat/view/UIChattingCategoryFilterItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class SceneObject;
class ScrollRect;
class Text;
}  // namespace engine
class ChatPanelLink;

// The chat filter settings, on and off per channel, for the full chat
// panel's current tab. On the ALL tab every row can be switched; on a
// channel's tab only the system and notice rows can, the others are locked
// and read "ON" for that channel alone. Switching a row flips and saves
// the setting and has the panel re-filter its lines; the popup follows the
// panel's tab while it is shown. The rows sit in a recycling list built one
// frame after the popup first starts.
class UIChattingFilterPopup : public KVUI::UITemplateBehaviour<UIChattingFilterPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Chatting/UIChattingFilterPopup";
  static constexpr const char* kBuilder = "UIChattingFilterPopup";
  static constexpr std::array<ChatSpeakType, 7> SpeakTypeIndexArray = {
      ChatSpeakType::CHANNEL, ChatSpeakType::WORLD, ChatSpeakType::GUILD,  ChatSpeakType::PARTY,
      ChatSpeakType::WHISPER, ChatSpeakType::SYSTEM, ChatSpeakType::NOTICE};
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static void RegisterTemplate();
  // The tab's label key (empty for a value outside the tabs).
  static const char* TabKey(ChatHUDTabType tab);

  // For the open full chat panel (the one registered with the chat manager).
  void Show();
  void Hide() override;
  bool IsShow() const override;
  void SetTitle(ChatHUDTabType tab);
  void OnChangeChattingCategory(ChatHUDTabType tab);
  void OnClickChattingCategoryFilterItem(int index);
  // The rows the list shows, in display order (none before the list is built).
  std::vector<UIChattingCategoryFilterItem*> Rows() const;

  UIChattingFilterPopup();
  ~UIChattingFilterPopup() override;

  engine::Ref<engine::Text> topTitle;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::ScrollRect> categoryFilterScrollView;
  engine::Ref<UIChattingCategoryFilterItem> uiCategoryFilterItem;  // the row template
  ChatHUDTabType chatTabType = ChatHUDTabType::ALL;
  int chatSpeakTypeCount = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildList();
  void FillRows();
  // Fills the row at `index` with its speak type from SpeakTypeIndexArray.
  void OnUpdateChattingFiterItemList(int index, UIChattingCategoryFilterItem& row);
  void Refilter();
  // The panel the popup was shown for while it is still the manager's.
  ChatPanelLink* LivePanel() const;

  ChatPanelLink* uiChattingPanel = nullptr;
  engine::EventToken tabToken_{};
  bool listening_ = false;
  std::unique_ptr<UICommonScrollView<UIChattingCategoryFilterItem>> _scrollView;
};
