#include "features/chat/view/UIChattingItem.h"

#include <algorithm>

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
#include "features/chat/view/ChatViewParts.h"
#include "features/chat/view/UINickNameClickPopup.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIPopupManager.h"
#include "util/ChatType.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kTextBuilder = "UICIText";
constexpr const char* kUnderbarBuilder = "UICITextUnderbar";
constexpr const char* kEventTriggerBuilder = "UICIEventTrigger";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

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

void FillText(engine::SceneObject& piece, const std::string& text, const engine::Color* color, bool rich) {
  engine::Text* label = piece.GetComponent<engine::Text>();
  if (!label) return;
  label->SetSupportRichText(rich);
  label->SetText(ReplaceAll(text, "\\n", "\n"));
  label->SetFontSize(static_cast<float>(SettingsFace::Get().ChatFontSize()));
  if (color) label->SetColor(*color);
}

}  // namespace

UIChattingItem* UIChattingItem::Build(const std::string& name, engine::SceneObject& parent) {
  engine::SceneObject* line = ChatViewParts::Box(name, parent.transform(), {400, 28});
  auto* item = line->AddComponent<UIChattingItem>();
  engine::Button* button = ChatViewParts::Press("acChatBtn", line->transform(), {400, 28});
  item->acChatBtn = button;
  item->chatBtnBack = button->sceneObject()->GetComponent<engine::Image>();
  engine::SceneObject* context = ChatViewParts::Box("acContext", line->transform(), {400, 28});
  context->AddComponent<engine::HorizontalLayoutGroup>();
  item->acContext = context;
  return item;
}

void UIChattingItem::RegisterPieceTemplates() {
  RegisterPiece(kTextBuilder, false);
  RegisterPiece(kUnderbarBuilder, false);
  RegisterPiece(kEventTriggerBuilder, true);
}

void UIChattingItem::Awake() {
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
  return ReplaceAll(header, " ", kNoBreakSpace) + line.message;
}

bool UIChattingItem::ReadsTags(const ChattingMsgStruct& line) {
  return line.chatType == static_cast<int>(ChatType::SYSTEM) || line.chatCategoryType == ChatCategoryType::SYSTEM ||
         line.chatCategoryType == ChatCategoryType::NOTICE;
}

void UIChattingItem::SetData(const ChattingMsgStruct& chattingContext) {
  Reset();
  if (chattingContext.IsEmpty()) return;
  const engine::Color color =
      MirelUtil::GetChatSpeakTypeColor(chattingContext.chatType,
                                       ChatTypeExtensions::ToChatSpeakType(chattingContext.chatCategoryType),
                                       ChattingColorToneType::Dark);
  if (chattingContext.target_status != 1 && chattingContext.target_status != 2) {
    senderNickName = chattingContext.sender_name;
    senderId = chattingContext.sender_id;
  }
  const std::string text = LineText(chattingContext);
  const bool tags = ReadsTags(chattingContext);
  BuildPieces(tags ? ChattingMarkup::Split(text) : ChattingMarkup::Plain(text), color, tags);
}

void UIChattingItem::Reset() {
  for (auto it = childs.rbegin(); it != childs.rend(); ++it) {
    if (engine::SceneObject* piece = it->Get()) MirelAddressables::ReleaseInstance(piece);
  }
  childs.clear();
  placed_.clear();
  remainAsyncLoad = 0;
  ++fill_;
  senderNickName.clear();
  senderId = 0;
}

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
    LoadPiece(kTextAddress, order, acContext.Get(), [text = piece.text, color, rich](engine::SceneObject& object) {
      FillText(object, text, &color, rich);
    });
  }
}

void UIChattingItem::AddLink(const ChattingMarkup::Piece& tag, int order) {
  engine::Ref<UIChattingItem> self(this);
  const int fill = fill_;
  LoadPiece(kTextAddress, order, acContext.Get(), [self, fill, tag](engine::SceneObject& link) {
    FillText(link, tag.value, nullptr, false);
    UIChattingItem* item = self.Get();
    if (!item || item->fill_ != fill) return;
    const std::string underline(2 * tag.value.size(), '_');
    item->LoadPiece(kUnderbarAddress, 0, &link, [underline](engine::SceneObject& bar) {
      FillText(bar, underline, nullptr, false);
    });
    item->LoadPiece(kEventTriggerAddress, 1, &link, [self, key = tag.key](engine::SceneObject& area) {
      engine::Button* button = area.GetComponent<engine::Button>();
      if (!button) return;
      button->onClick.Add([self, key] {
        if (UIChattingItem* owner = self.Get()) owner->funcTest(key);
      });
    });
  });
}

void UIChattingItem::LoadPiece(const char* address, int order, engine::SceneObject* parent,
                               std::function<void(engine::SceneObject&)> fill) {
  if (!parent) return;
  ++remainAsyncLoad;
  engine::Ref<UIChattingItem> self(this);
  engine::Ref<engine::SceneObject> under(parent);
  const int content = fill_;
  MirelAddressables::InstantiateAsync(sceneObject()->GetInstanceID(), address,
                                      [self, under, content, order, fill = std::move(fill)](engine::SceneObject* piece) {
                                        if (!piece) return;
                                        UIChattingItem* item = self.Get();
                                        engine::SceneObject* parentObject = under.Get();
                                        if (!item || item->fill_ != content || !parentObject) {
                                          MirelAddressables::ReleaseInstance(piece);
                                          return;
                                        }
                                        --item->remainAsyncLoad;
                                        fill(*piece);
                                        item->Place(*piece, order, parentObject);
                                      });
}

void UIChattingItem::Place(engine::SceneObject& piece, int order, engine::SceneObject* parent) {
  piece.transform()->SetParent(parent->transform(), false);
  int index = 0;
  for (const Placed& p : placed_) {
    engine::SceneObject* other = p.object.Get();
    if (other && other->transform()->parent() == parent->transform() && p.order < order) ++index;
  }
  piece.transform()->SetSiblingIndex(index);
  placed_.push_back({order, engine::Ref<engine::SceneObject>(&piece)});
  childs.emplace_back(&piece);
}
