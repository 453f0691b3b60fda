/*
 * Turns one chat message into a row of text pieces loaded from templates. SetData clears the line,
 * joins header and message in LineText, has ChattingMarkup cut the result, and queues one load per
 * piece; the callbacks fill in the text once the objects arrive. Plain pieces, links and the parts
 * nested in links go through one loader, so a single ReleaseAll in Reset drops them together. The
 * sender name and id that SetData keeps are what a click on the line hands to the nickname popup.
 */
#include "features/chat/view/UIChattingItem.h"

#include <string>
#include <string_view>

#include "assets/MirelAddressables.h"
#include "core/MirelPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/view/UINickNameClickPopup.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "util/ChatType.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kTextBuilder = "UICIText";
constexpr const char* kUnderbarBuilder = "UICITextUnderbar";
constexpr const char* kEventTriggerBuilder = "UICIEventTrigger";

// One pass from left to right that resumes behind each match, so inserted text is not searched
// again. `from` must not be empty: find would keep matching at the same place and the loop would
// not end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text.substr(start, at - start));
    out.append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

// A clickable piece gets an Image and a Button but no Text, so FillText leaves such a piece
// untouched.
void RegisterPiece(const char* builder, bool clickable) {
  engine::TemplateRegistry::Register(builder, [clickable](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    if (clickable) {
      root.AddComponent<engine::Image>();
      root.AddComponent<engine::Button>();
      return;
    }
    root.AddComponent<engine::Text>()->SetSupportRichText(false);
  });
}

// A null `color` keeps the colour the piece came with; links and their underlines use that, while
// plain pieces pass the channel colour.
void FillText(engine::SceneObject& piece, const std::string& text, const engine::Color* color, bool rich) {
  engine::Text* label = piece.GetComponent<engine::Text>();
  if (!label) return;
  label->SetSupportRichText(rich);
  // A backslash followed by the letter n becomes one real line feed; a backslash followed by
  // anything else stays as typed.
  label->SetText(ReplaceAll(text, "\\n", "\n"));
  label->SetFontSize(static_cast<float>(SettingsFace::Get().ChatFontSize()));
  if (color) label->SetColor(*color);
}

}  // namespace

UIChattingItem* UIChattingItem::Build(const std::string& name, engine::SceneObject& parent) {
  engine::SceneObject* line = UiParts::Rect(parent.transform(), name, {400, 28});
  line->SetActive(false);  // wakes once its parts are set
  // Awake wires the button a single time and needs acChatBtn and chatBtnBack, so both must be
  // assigned before the SetActive(true) below.
  auto* item = line->AddComponent<UIChattingItem>();
  engine::Button* button = UiParts::Button(line->transform(), "acChatBtn", {400, 28});
  item->acChatBtn = button;
  item->chatBtnBack = button->sceneObject()->GetComponent<engine::Image>();
  engine::SceneObject* context = UiParts::Rect(line->transform(), "acContext", {400, 28});
  context->AddComponent<engine::HorizontalLayoutGroup>();
  item->acContext = context;
  line->SetActive(true);
  return item;
}

void UIChattingItem::RegisterPieceTemplates() {
  RegisterPiece(kTextBuilder, false);
  RegisterPiece(kUnderbarBuilder, false);
  RegisterPiece(kEventTriggerBuilder, true);
}

void UIChattingItem::Awake() {
  // A second run would add a second listener, and one click would then open the popup twice.
  if (wired_) return;
  wired_ = true;
  SetAlpha(0.0f);
  if (engine::Button* button = acChatBtn.Get()) {
    engine::Ref<UIChattingItem> self(this);
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UIChattingItem* item = self.Get()) item->OnClickSender();
        },
        UISoundType::ButtonClick);
  }
}

void UIChattingItem::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()); }

// The target status is tested before any header is made, so a whisper that found no one shows just
// the notice, without names or the typed message. Otherwise a target id of 1 or more means a
// whisper: with our id 7001, a line from 7002 "Peer" to 7001 starts "From. [Peer] ", and one we
// sent to "Bob" starts "To. [Bob] ". System lines get no header.
std::string UIChattingItem::LineText(const ChattingMsgStruct& line) {
  if (line.IsEmpty()) return {};
  if (line.target_status == 2) return StringsFace::Text("systemMsg_chasearch_offline");
  if (line.target_status == 1) return StringsFace::Text("systemMsg_chasearch_notFind");
  std::string header;
  if (line.chatType != static_cast<int>(ChatType::SYSTEM)) {
    if (line.target_id >= 1) {
      header = line.sender_id == MirelPlayer::instanceId ? "To. [" + line.target_name + "] "
                                                         : "From. [" + line.sender_name + "] ";
    } else if (!line.sender_name.empty()) {
      header = "[" + line.sender_name + "] ";
    }
  }
  // Only the header's spaces are replaced. The message keeps its own, because SetData has tags cut
  // out of this text afterwards.
  return ChattingMarkup::NoBreakSpaces(header) + line.message;
}

// Reset comes before the empty check, so an empty message blanks the line instead of leaving the
// old content.
void UIChattingItem::SetData(const ChattingMsgStruct& chattingContext) {
  Reset();
  if (chattingContext.IsEmpty()) return;
  const engine::Color color =
      MirelUtil::GetChatSpeakTypeColor(chattingContext.chatType,
                                       ChatTypeExtensions::ToChatSpeakType(chattingContext.chatCategoryType),
                                       ChattingColorToneType::Dark);
  // For a failed whisper the sender stays as Reset left it: an empty name and id 0.
  if (chattingContext.target_status != 1 && chattingContext.target_status != 2) {
    senderNickName = chattingContext.sender_name;
    senderId = chattingContext.sender_id;
  }
  const std::string text = LineText(chattingContext);
  BuildPieces(ChattingMarkup::PiecesOf(chattingContext, text), color, ChattingMarkup::ReadsTags(chattingContext));
}

// Created on first use, which the first Reset or SetData brings about. The const accessors below
// don't create it and report an empty state until then.
ChattingPieceLoader& UIChattingItem::Loader() {
  if (!loader_) loader_ = std::make_unique<ChattingPieceLoader>(sceneObject()->GetInstanceID());
  return *loader_;
}

const std::vector<engine::Ref<engine::SceneObject>>& UIChattingItem::childs() const {
  // The function returns a reference, so the empty result needs an object that outlives the call.
  static const std::vector<engine::Ref<engine::SceneObject>> none;
  return loader_ ? loader_->Pieces() : none;
}

int UIChattingItem::remainAsyncLoad() const { return loader_ ? loader_->Remaining() : 0; }

void UIChattingItem::Reset() {
  Loader().ReleaseAll();
  senderNickName.clear();
  senderId = 0;
}

// Changes the alpha and keeps the back's colour. Awake sets 0 to hide the back; a click on the
// sender sets 0.5 to mark the line.
void UIChattingItem::SetAlpha(float value) {
  engine::Image* back = chatBtnBack.Get();
  if (!back) return;
  engine::Color color = back->color();
  color.a = value;
  back->SetColor(color);
}

void UIChattingItem::OnClickSender() {
  UINickNameClickPopup* popup = UINickNameClickPopup::CreateOrGetDefault();
  if (!popup) return;
  engine::SceneObject* context = acContext.Get();
  const engine::Vector3 at = context ? context->transform()->position() : engine::Vector3{};
  popup->Show(at.x, at.y, at.z, senderNickName, senderId, std::string(), this);
  SetAlpha(0.5f);
}

void UIChattingItem::funcTest(const std::string& key) {
  UIPopupManager::Show(StringsFace::Text("chat_user_info") + key, [] {}, [] {}, true);
}

// Orders run 3, 6, 9 and so on. A skipped item tag still uses up its step, which does no harm
// because only the relative order counts.
void UIChattingItem::BuildPieces(const std::vector<ChattingMarkup::Piece>& pieces, const engine::Color& color,
                                 bool rich) {
  int order = 0;
  for (const ChattingMarkup::Piece& piece : pieces) {
    order += 3;  // room for a link's underline and click area
    if (piece.isTag && piece.name == "item") continue;
    if (piece.isTag && piece.name == "user") {
      AddLink(piece, order);
      continue;
    }
    // Tags other than "item" and "user" also end up here and show their own text. The callback
    // copies text and colour, since both belong to the caller and may be gone when the load
    // finishes.
    Loader().Load(kTextAddress, order, acContext.Get(), [text = piece.text, color, rich](engine::SceneObject& object) {
      FillText(object, text, &color, rich);
    });
  }
}

// Loads the link's text first and requests underline and click area from inside its callback,
// because they become children of that object. Their orders 0 and 1 count within the link, not
// within the line.
void UIChattingItem::AddLink(const ChattingMarkup::Piece& tag, int order) {
  engine::Ref<UIChattingItem> self(this);
  Loader().Load(kTextAddress, order, acContext.Get(), [self, tag](engine::SceneObject& link) {
    FillText(link, tag.value, nullptr, false);
    UIChattingItem* item = self.Get();
    if (!item) return;
    // Two underscores per byte of the value: "Bob" has 3 bytes and gets 6.
    const std::string underline(2 * tag.value.size(), '_');
    item->Loader().Load(kUnderbarAddress, 0, &link, [underline](engine::SceneObject& bar) {
      FillText(bar, underline, nullptr, false);
    });
    item->Loader().Load(kEventTriggerAddress, 1, &link, [self, key = tag.key](engine::SceneObject& area) {
      engine::Button* button = area.GetComponent<engine::Button>();
      if (!button) return;
      // The click may come long after loading, so the listener keeps its own copy of the key and
      // checks the item again.
      button->onClick.Add([self, key] {
        if (UIChattingItem* owner = self.Get()) owner->funcTest(key);
      });
    });
  });
}
