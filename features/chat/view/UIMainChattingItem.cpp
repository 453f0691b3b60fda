/*
 * Lays out one message of the full chat panel and loads its text and time as template pieces.
 * SetData first returns the line to the left-hand layout, then switches it for own or system
 * messages, fills the labels and finally queues the pieces into the container that Context picks.
 * Later steps rely on fields set by earlier ones, such as isMyChat, chatType and speakType, so
 * their order matters. One loader serves text and time, and Reset releases both. The stored sender
 * id decides whether a click opens the nickname popup.
 */
#include "features/chat/view/UIMainChattingItem.h"

#include "assets/MirelAddressables.h"
#include "core/MirelPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/view/ChattingMarkup.h"
#include "features/chat/view/UINickNameClickPopup.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/ChatType.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

// Indexed by the number ToChatHUDTabType yields, so the order of the keys must follow that enum.
// An array with fewer than kTabs keys would still compile and end in null pointers.
constexpr const char* kUIMainChattingItemTabKeys[UIMainChattingItem::kTabs] = {
    "searchUI_ALL",       "chat_ui_cat_normal", "chat_ui_cat_world",   "chat_ui_cat_open",
    "chat_ui_cat_dimension", "ordeal_UI_alliance", "chat_ui_cat_party", "chat_ui_cat_whisper",
    "chat_ui_cat_guild",  "chat_ui_cat_system", "chat_ui_cat_noti"};

// Accepts null and leaves an object alone that is already in the wanted state, so the repeated
// switching in SetData causes no needless SetActive calls.
void Show(engine::SceneObject* object, bool value) {
  if (object && object->activeSelf() != value) object->SetActive(value);
}

void RegisterText(const char* builder) {
  engine::TemplateRegistry::Register(builder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    root.AddComponent<engine::Text>()->SetSupportRichText(false);
  });
}

// The backs of the sender's name and of the line, which take their touches.
const engine::Color kLineBack{0.12f, 0.16f, 0.24f, 1.0f};

}  // namespace

UIMainChattingItem* UIMainChattingItem::Build(const std::string& name, engine::SceneObject& parent) {
  engine::SceneObject* line = UiParts::Rect(parent.transform(), name, {600, 90});
  line->SetActive(false);  // wakes once its parts are set
  auto* item = line->AddComponent<UIMainChattingItem>();
  item->verticalLayoutGroup = line->AddComponent<engine::VerticalLayoutGroup>();
  // The 120 on the right is the free margin beside the bubble. Awake reads it back into `padding`,
  // so it must be set before the line is activated.
  item->verticalLayoutGroup->SetPadding({0, 120, 0, 0});
  engine::SceneObject* row = UiParts::Rect(line->transform(), "sender", {600, 26});
  item->sender = row;
  item->senderTypeText = UiParts::Label(row->transform(), "senderTypeText", {120, 26});
  engine::Button* name_button = UiParts::Button(row->transform(), "senderClickBtn", {300, 26}, {130, 0}, kLineBack);
  item->senderClickBtn = name_button;
  item->chatBtnBack = name_button->sceneObject()->GetComponent<engine::Image>();
  item->senderText = UiParts::Label(name_button->sceneObject()->transform(), "senderText", {300, 26});
  engine::Button* bubble = UiParts::Button(line->transform(), "contextClickBtn", {600, 40}, {0, 0}, kLineBack);
  item->contextClickBtn = bubble;
  item->context = UiParts::Rect(bubble->sceneObject()->transform(), "context", {480, 40});
  item->myContext = UiParts::Rect(line->transform(), "myContext", {480, 40});
  item->timeStampContext = UiParts::Rect(line->transform(), "timeStampContext", {120, 20});
  line->SetActive(true);
  return item;
}

void UIMainChattingItem::RegisterPieceTemplates() {
  RegisterText("UIMainChattingItemText");
  RegisterText("UISUbChattingItemText");
}

// Keeps the authored right margin, because SetData later moves it to the left side for own
// messages and ResetLayout has to put it back. Name and bubble share one click handler.
void UIMainChattingItem::Awake() {
  if (engine::VerticalLayoutGroup* layout = verticalLayoutGroup.Get()) padding = layout->padding().right;
  engine::Ref<UIMainChattingItem> self(this);
  for (engine::Button* button : {senderClickBtn.Get(), contextClickBtn.Get()}) {
    if (!button) continue;
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UIMainChattingItem* item = self.Get()) item->OnClickSender();
        },
        UISoundType::ButtonClick);
  }
}

void UIMainChattingItem::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()); }

ChattingPieceLoader& UIMainChattingItem::Loader() {
  if (!loader_) loader_ = std::make_unique<ChattingPieceLoader>(sceneObject()->GetInstanceID());
  return *loader_;
}

const std::vector<engine::Ref<engine::SceneObject>>& UIMainChattingItem::lstChildObject() const {
  static const std::vector<engine::Ref<engine::SceneObject>> none;
  return loader_ ? loader_->Pieces() : none;
}

// Depends on isMyChat, so SetData must store that flag before it queues pieces.
engine::SceneObject* UIMainChattingItem::Context() const { return isMyChat ? myContext.Get() : context.Get(); }

// Filled on the first call and kept for the item's lifetime; strings that change afterwards don't
// reach these labels.
const std::array<std::string, UIMainChattingItem::kTabs>& UIMainChattingItem::ChatTabTypeStr() {
  if (!tabTypeStr) {
    tabTypeStr = std::make_unique<std::array<std::string, kTabs>>();
    for (int i = 0; i < kTabs; ++i) (*tabTypeStr)[static_cast<std::size_t>(i)] = StringsFace::Text(kUIMainChattingItemTabKeys[i]);
  }
  return *tabTypeStr;
}

// Clears pieces, sender and layout, but leaves the time stamp, channel fields and isMyChat as they
// were; SetData overwrites those right after.
void UIMainChattingItem::Reset() {
  Loader().ReleaseAll();
  senderNickName.clear();
  senderId = 0;
  ResetLayout();
}

// The base state is someone else's message: margin on the right, aligned to the lower left, sender
// and left container visible. The time stays hidden until SetData knows there is one to show.
void UIMainChattingItem::ResetLayout() {
  if (engine::VerticalLayoutGroup* layout = verticalLayoutGroup.Get()) {
    layout->SetPadding({0, padding, layout->padding().top, layout->padding().bottom});
    layout->SetChildAlignment(engine::TextAnchor::LowerLeft);
  }
  Show(sender.Get(), true);
  Show(context.Get(), true);
  Show(timeStampContext.Get(), false);
  Show(myContext.Get(), false);
}

void UIMainChattingItem::SetData(const ChattingMsgStruct& chattingContext, bool isMine, bool isSystemMessage) {
  Reset();
  timeStamp = chattingContext.timeStamp;
  isMyChat = isMine;
  chatType = chattingContext.chatType;
  speakType = ChatTypeExtensions::ToChatSpeakType(chattingContext.chatCategoryType);
  hudTabTypeInt = static_cast<int>(ChatTypeExtensions::ToChatHUDTabType(chattingContext.chatCategoryType));
  // Mirrors the base layout: with a margin of 120, left and right go from 0 and 120 to 120 and 0,
  // and the line is aligned to the lower right.
  if (isMine) {
    if (engine::VerticalLayoutGroup* layout = verticalLayoutGroup.Get()) {
      layout->SetPadding({padding, 0, layout->padding().top, layout->padding().bottom});
      layout->SetChildAlignment(engine::TextAnchor::LowerRight);
    }
    Show(context.Get(), false);
    Show(myContext.Get(), true);
  }
  // Runs after the block for own messages so that its visibility settings win: no sender row and
  // no time.
  if (isSystemMessage) {
    Show(context.Get(), true);
    Show(sender.Get(), false);
    Show(myContext.Get(), false);
    Show(timeStampContext.Get(), false);
  }
  // An empty message stops here with its fields and layout already updated. The check on
  // senderText also covers the code below and FillName, which use it without testing again.
  if (chattingContext.IsEmpty() || !senderText.Get()) return;
  const engine::Color color = MirelUtil::GetChatSpeakTypeColor(chatType, speakType, ChattingColorToneType::Bright);
  if (engine::Text* label = senderTypeText.Get()) {
    label->SetColor(color);
    // Valid indexes are 0 to 10. A category without a tab, such as the value kTabs itself, gets an
    // empty label instead of a read past the array.
    const bool known = hudTabTypeInt >= 0 && hudTabTypeInt < kTabs;
    label->SetText(known ? "[" + ChatTabTypeStr()[static_cast<std::size_t>(hudTabTypeInt)] + "]" : std::string());
  }
  FillName(chattingContext);
  std::string text = chattingContext.message;
  if (chattingContext.target_status == 1 || chattingContext.target_status == 2) {
    // Takes back the name FillName has just written. The sender id is still 0 from Reset, so a
    // click on such a line opens nothing.
    senderText->SetText(std::string());
    text = StringsFace::Text(chattingContext.target_status == 2 ? "systemMsg_chasearch_offline"
                                                                : "systemMsg_chasearch_notFind");
  } else {
    senderNickName = chattingContext.sender_name;
    senderId = chattingContext.sender_id;
  }
  // Cut at the tags first: a tag's spaces are part of its form.
  const std::vector<ChattingMarkup::Piece> pieces = ChattingMarkup::PiecesOf(chattingContext, text);
  int order = 0;
  for (const ChattingMarkup::Piece& piece : pieces) {
    // Counted before the skip, so left-out tags leave gaps: text, user tag, text gives orders 1
    // and 3, and the text order is kept.
    ++order;
    if (piece.isTag && (piece.name == "item" || piece.name == "user")) continue;
    // Plain text gets no-break spaces, while a tag of another kind is shown exactly as written.
    Loader().Load(kTextAddress, order, Context(),
                  [text = piece.isTag ? piece.text : ChattingMarkup::NoBreakSpaces(piece.text), color](engine::SceneObject& object) {
      if (engine::Text* label = object.GetComponent<engine::Text>()) {
        label->SetText(text);
        label->SetColor(color);
      }
    });
  }
  // System lines and stamps of zero or less show no time; the time container then stays hidden as
  // ResetLayout left it.
  if (isSystemMessage || timeStamp <= 0) return;
  Show(timeStampContext.Get(), true);
  const std::string time = MirelUtil::ConvertUnixTimestampToLocalDate(timeStamp, "HH:mm");
  // Order 0 doesn't clash with the text pieces, which start at 1 and sit in another container.
  Loader().Load(kTimeAddress, 0, timeStampContext.Get(), [time](engine::SceneObject& object) {
    if (engine::Text* label = object.GetComponent<engine::Text>()) label->SetText(time);
  });
}

// A target id of 1 or more marks a whisper: one we sent to "Bob" reads "To. Bob", one from "Peer"
// reads "From. Peer". The colour comes from chatType and speakType, so SetData must have stored
// them before this call.
void UIMainChattingItem::FillName(const ChattingMsgStruct& line) {
  std::string name;
  if (line.target_id >= 1) {
    name = line.sender_id == MirelPlayer::instanceId ? CompositeFormat::Format("To. {0}", {line.target_name})
                                                     : CompositeFormat::Format("From. {0}", {line.sender_name});
  } else {
    name = line.sender_name;
  }
  senderText->SetText(ChattingMarkup::NoBreakSpaces(name));
  senderText->SetColor(MirelUtil::GetChatSpeakTypeColor(chatType, speakType, ChattingColorToneType::Bright));
}

void UIMainChattingItem::SetAlpha(float value) {
  engine::Image* back = chatBtnBack.Get();
  if (!back) return;
  engine::Color color = back->color();
  color.a = value;
  back->SetColor(color);
}

void UIMainChattingItem::OnClickSender() {
  // Id 0 means there is no sender to act on, as after a reset or for a whisper that found no one.
  if (senderId == 0) return;
  UINickNameClickPopup* popup = UINickNameClickPopup::CreateOrGetDefault();
  if (!popup) return;
  engine::Text* label = senderText.Get();
  // The popup opens at the name label, or at the origin if the label is gone.
  const engine::Vector3 at = label ? label->sceneObject()->transform()->position() : engine::Vector3{};
  popup->Show(at.x, at.y, at.z, senderNickName, senderId, std::string(), nullptr);
}
