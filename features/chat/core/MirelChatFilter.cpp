/*
 * Keeps banned words in two tries, one per list, and masks their occurrences in texts. Load and
 * AddSlang store words lowered, and the searches lower their input the same way, so case does not
 * matter. Filter takes a byte-wise path for ASCII texts and a UTF-16 path for the rest; both rely
 * on LongestAt for the match length. Lowering keeps the number of units, so a position found in
 * the lowered text is valid in the original.
 */
#include "features/chat/core/MirelChatFilter.h"

#include <algorithm>

#include "data/strings/GameBanTextData.h"
#include "engine/core/Utf8.h"

void MirelChatFilter::Load() {
  if (isLoad) return;
  for (const std::shared_ptr<GameBanTextData>& row : GameBanTextData::FindAll()) {
    if (!row) continue;
    // In these columns 0 means the word belongs to the list; a row can feed both lists or neither.
    if (row->ID == 0) AddSlang(row->text.str(), ChatFilterType::ID);
    if (row->chat == 0) AddSlang(row->text.str(), ChatFilterType::Chat);
  }
  isLoad = true;
}

void MirelChatFilter::AddSlang(std::string_view text, ChatFilterType type) {
  // An empty word would mark the root itself as a word end.
  if (text.empty() || text == "0") return;
  MirelSlangNode* node = &Root(type);
  for (char16_t ch : Lowered(text)) node = node->AddChild(ch, type);
  // Marks a word end without closing the path: "bad" and "badword" share their first three nodes,
  // and both nodes "d" that end them are marked.
  node->SetIsLastNode(true);
}

namespace {

// The bytes of an ASCII text read as lowered UTF-16 units.
struct AsciiUnits {
  std::string_view text;
  std::size_t size() const { return text.size(); }
  char16_t operator[](std::size_t i) const {
    return MirelChatFilter::ToLowerUnit(static_cast<unsigned char>(text[i]));
  }
};

}  // namespace

std::string MirelChatFilter::Filter(const std::string& text, ChatFilterType type) {
  const MirelSlangNode& root = Root(type);
  if (IsAscii(text)) return FilterAscii(root, text);
  const std::u16string lowered = Lowered(text);
  std::u16string masked;
  for (std::size_t i = 0; i < lowered.size();) {
    // An ASCII unit that starts no word needs no walk from it.
    const char16_t unit = lowered[i];
    const bool starts = unit >= 128 || root.HasAsciiChild(static_cast<unsigned char>(unit));
    const std::size_t n = starts ? LongestAt(root, lowered, i) : 0;
    if (n == 0) {
      ++i;
      continue;
    }
    // The copy is made at the first match only, so an empty copy means nothing matched so far. It
    // comes from the original text, which keeps the case of the unmasked letters.
    if (masked.empty()) masked = engine::Utf8::ToUtf16(text);
    MaskUnits(masked, i, n);
    i += n;
  }
  return masked.empty() ? text : engine::Utf8::FromUtf16(masked);
}

bool MirelChatFilter::IsSlang(std::string_view text, ChatFilterType type) {
  const MirelSlangNode& root = Root(type);
  const std::u16string lowered = Lowered(text);
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    if (LongestAt(root, lowered, i) > 0) return true;
  }
  return false;
}

int MirelChatFilter::Match(std::string_view text, ChatFilterType type) {
  // The lowered string is a temporary that lives until the end of this full expression, so the
  // view into it stays valid during the walk.
  return static_cast<int>(LongestAt(Root(type), std::u16string_view(Lowered(text)), 0));
}

std::string MirelChatFilter::Replace(std::u16string charArray, int start, int count) {
  const std::size_t size = charArray.size();
  // Start is clamped first, then count to what is left. For "abc", start 2 and count 5 give one
  // masked unit, "ab*"; start 5 becomes 3 and leaves none.
  const std::size_t from = std::min<std::size_t>(static_cast<std::size_t>(std::max(start, 0)), size);
  MaskUnits(charArray, from, std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), size - from));
  return engine::Utf8::FromUtf16(charArray);
}

void MirelChatFilter::MaskUnits(std::u16string& units, std::size_t start, std::size_t count) {
  units.replace(start, count, count, kMask);
}

void MirelChatFilter::ClearVariables() {
  // New roots rather than null ones, because Root() dereferences them unchecked.
  rootNode_CHAT = std::make_unique<MirelSlangNode>();
  rootNode_ID = std::make_unique<MirelSlangNode>();
}

void MirelChatFilter::ResetForTests() {
  ClearVariables();
  isLoad = false;
}

char16_t MirelChatFilter::ToLowerUnit(char16_t ch) {
  if (ch >= u'A' && ch <= u'Z') return static_cast<char16_t>(ch + 32);
  // Capitals that sit 32 below their small letters. 0xD7 is the multiplication sign and 0x3A2 is
  // unassigned, so both are left out.
  if ((ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) || (ch >= 0x391 && ch <= 0x3AB && ch != 0x3A2) ||
      (ch >= 0x410 && ch <= 0x42F)) {
    return static_cast<char16_t>(ch + 32);
  }
  if (ch >= 0x400 && ch <= 0x40F) return static_cast<char16_t>(ch + 80);
  return ch;
}

MirelSlangNode& MirelChatFilter::Root(ChatFilterType type) {
  return type == ChatFilterType::ID ? *rootNode_ID : *rootNode_CHAT;
}

bool MirelChatFilter::IsAscii(std::string_view text) {
  // OR-ing the bytes together leaves the top bit set if any byte had it; an empty text counts as
  // ASCII.
  unsigned char bits = 0;
  for (char c : text) bits |= static_cast<unsigned char>(c);
  return bits < 128;
}

std::string MirelChatFilter::FilterAscii(const MirelSlangNode& root, const std::string& text) {
  const AsciiUnits units{text};
  std::string masked;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = root.HasAsciiChild(static_cast<unsigned char>(units[i])) ? LongestAt(root, units, i) : 0;
    if (n == 0) {
      ++i;
      continue;
    }
    if (masked.empty()) masked = text;
    masked.replace(i, n, n, static_cast<char>(kMask));
    i += n;
  }
  return masked.empty() ? text : masked;
}

// Walks on past a word end in case a longer word follows. With "bad" and "badword" listed,
// "badwords" records 3, then 7, and stops at "s"; "badwo" runs out of text and keeps 3.
template <class Units>
std::size_t MirelChatFilter::LongestAt(const MirelSlangNode& root, const Units& lowered, std::size_t start) {
  std::size_t longest = 0;
  const MirelSlangNode* node = &root;
  for (std::size_t i = start; i < lowered.size(); ++i) {
    node = node->FindChild(lowered[i]);
    if (!node) break;
    if (node->IsLastNode()) longest = i - start + 1;
  }
  return longest;
}

std::u16string MirelChatFilter::Lowered(std::string_view text) {
  std::u16string units = engine::Utf8::ToUtf16(text);
  for (char16_t& ch : units) ch = ToLowerUnit(ch);
  return units;
}
