#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/quests/dialog/UIQuestDialogMessage.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonPoolManager.h"

class NPCSceneData;

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Sprite;
}  // namespace engine

// Lets the player read again what was said in a quest: every scene line
// of the quest so far as a chat-like transcript, the speakers placed on
// alternate sides with their portrait and name beside each run of lines.
// A new popup per opening. Main thread only.
class UIQuestDialogPopup : public Core::UI::BaseUIView<UIQuestDialogPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Quest/UIQuestDialogPopup";
  static constexpr const char* kBuilder = "UIQuestDialogPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIQuestDialogPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);

  using NPCInfo = UIQuestDialogMessage::NPCInfo;
  using DialogInfo = UIQuestDialogMessage::DialogInfo;

  engine::Ref<engine::Button> _buttonBackground;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::RichTextLabel> _title;
  // The transcript scrolls; its lines stack down its content.
  engine::Ref<engine::ScrollRect> _scrollRectDialog;
  engine::Ref<engine::SceneObject> _content;
  // The line template the line pool clones.
  engine::Ref<UIQuestDialogMessage> _messageObj;
  static constexpr int kMessagePoolBatch = 20;

  // False (the popup closes) for a quest without a row or lines so far.
  bool Show(const std::string& questId);
  void Hide();
  void SetCloseEvent(std::function<void()> callback) { _EventClose = std::move(callback); }
  void OnClickCloseButton() { Hide(); }

  void SetQuestDialogData(const std::vector<std::shared_ptr<NPCSceneData>>& sceneDataList, bool isClear);
  const std::vector<DialogInfo>& DialogInfos() const { return _dialogInfoList; }
  const std::vector<engine::Ref<UIQuestDialogMessage>>& Lines() const { return _lines; }

  // The portraits, one load per actor key shared by its lines; released
  // when the popup closes.
  bool ExistPortraitIcon(int actorKey) const { return _npcIconDic.contains(actorKey); }
  void AsyncLoadPortraitIcon(int actorKey, const std::string& path, std::function<void(engine::Sprite*)> loadCallback);
  void UnloadAllPortraitIcon();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<NPCInfo> GetNPCInfo(int actorKey);
  void MakeDialogMessage();
  // Joins the key's waiting list; true when the list was empty (no load
  // runs for the key yet).
  bool AddLoadIconFinishedEvent(int actorKey, std::function<void(engine::Sprite*)> loadCallback);
  void OnLoadIconFinished(int actorKey);

  std::map<int, engine::Sprite*> _npcIconDic;
  std::map<int, std::vector<std::function<void(engine::Sprite*)>>> EventLoadIconFinished;
  std::map<std::string, std::shared_ptr<NPCInfo>> _npcInfoDic;
  std::vector<DialogInfo> _dialogInfoList;
  std::vector<engine::Ref<UIQuestDialogMessage>> _lines;
  std::function<void()> _EventClose;
  std::string _questId;
  std::unique_ptr<UICommonPoolManager<UIQuestDialogMessage>> _messagePool;
  std::vector<std::shared_ptr<NPCSceneData>> _sceneDataList;
  bool _isAcceptedQuest = false;
  bool _isCompletedQuest = false;
};
