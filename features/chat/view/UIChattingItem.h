#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/chat/core/ChattingMsgStruct.h"
#include "features/chat/view/ChattingMarkup.h"
#include "features/chat/view/ChattingPieceLoader.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// One compact chat line of the HUD strip and the portrait panel: a header
// with the sender ("[name] ", "From. [name] ", "To. [name] "), the text cut
// into pieces loaded from small templates, and a button over the line that
// opens the nickname menu for the sender. Pieces of a line are placed in
// text order, and only those of its current content: a refill or reset
// releases the pieces still loading for the old one when they arrive.
// Inline tags are read only in lines the server or the client wrote
// (system lines and the system and notice channels); a player's line is
// shown as the plain text it is.
class UIChattingItem : public engine::Component {
 public:
  static constexpr const char* kTextAddress = "GUI/Templates/Chatting/Component/UICIText.template";
  static constexpr const char* kUnderbarAddress = "GUI/Templates/Chatting/Component/UICITextUnderbar.template";
  static constexpr const char* kEventTriggerAddress = "GUI/Templates/Chatting/Component/UICIEventTrigger.template";
  static constexpr const char* kNoBreakSpace = ChattingMarkup::kNoBreakSpace;

  // A line view under `parent`: the container, the button and its back.
  static UIChattingItem* Build(const std::string& name, engine::SceneObject& parent);
  // The piece templates' builders (idempotent).
  static void RegisterPieceTemplates();

  void SetData(const ChattingMsgStruct& chattingContext);
  void Reset();
  void SetAlpha(float value);
  void OnClickSender();
  // The user link's click: a popup with the info text and the key.
  void funcTest(const std::string& key);

  // The header and text the line shows for a message (none for the
  // all-zero message).
  static std::string LineText(const ChattingMsgStruct& line);

  engine::Ref<engine::SceneObject> acContext;
  engine::Ref<engine::Button> acChatBtn;
  engine::Ref<engine::Image> chatBtnBack;
  int transSeqId = 0;
  std::string senderNickName;
  std::int64_t senderId = 0;
  // The loaded pieces (links with their underline and click area), and the
  // loads still pending for the current content.
  const std::vector<engine::Ref<engine::SceneObject>>& childs() const;
  int remainAsyncLoad() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ChattingPieceLoader& Loader();
  void BuildPieces(const std::vector<ChattingMarkup::Piece>& pieces, const engine::Color& color, bool rich);
  void AddLink(const ChattingMarkup::Piece& tag, int order);

  std::unique_ptr<ChattingPieceLoader> loader_;
  bool wired_ = false;
};
