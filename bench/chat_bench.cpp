// Chat: the slang filter over chat lines, beside the same search done by a
// plain loop of std::u16string_view::find over the banned words:
//   BM_SlangFilter/BanListSize/Trie: a line of as many words as the sample
//     ban list has chat words, masked by MirelChatFilter::Filter;
//   BM_SlangFilter/BanListSize/Find: the same line read as UTF-16 units and
//     lowered once (the filter's own lowering), then each banned word
//     searched with find from every match onwards and masked, and the
//     masked units written back as UTF-8, as the filter does;
//   BM_SlangFilter/Words10000/...: the same over a line of 10,000 words.
// The banned words are the chat list the client loads from the sample
// static data (tools/tablebuilder/sample/GameBanTextData.json, or the
// folder that MIREL_SAMPLE_DIR names: the rows of chat 0, as
// MirelChatFilter::Load takes them); a line mixes words of Latin (accented
// too), Cyrillic, Greek, Hangul, kana and kanji letters as players write
// them, and every tenth word is a banned one, in capitals.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "features/chat/core/MirelChatFilter.h"

namespace {

std::filesystem::path SampleBanList() {
  const char* dir = std::getenv("MIREL_SAMPLE_DIR");
  const std::filesystem::path folder = dir ? std::filesystem::path(dir) : std::filesystem::current_path() / "tools/tablebuilder/sample";
  return folder / "GameBanTextData.json";
}

// The chat words of the sample ban list, lowered (the filter's rule: chat 0,
// never the text "0"), as UTF-8.
std::vector<std::string> ChatWords() {
  std::vector<std::string> words;
  std::ifstream in(SampleBanList());
  if (!in) return words;
  const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
  if (!rows.is_array()) return words;
  for (const nlohmann::json& row : rows) {
    const std::string text = row.value("text", std::string());
    if (row.value("chat", 1) != 0 || text.empty() || text == "0") continue;
    std::u16string lowered = engine::Utf8::ToUtf16(text);
    for (char16_t& unit : lowered) unit = MirelChatFilter::ToLowerUnit(unit);
    words.push_back(engine::Utf8::FromUtf16(lowered));
  }
  return words;
}

std::string Line(const std::vector<std::string>& banned, std::size_t wordCount) {
  static const char* const kPlain[] = {"hello", "Ночью", "party",  "épée", "dungeon", "Δράκος",
                                       "gold",  "드래곤", "ドラゴン", "heal", "Straße",  "剣士"};
  constexpr std::size_t kPlainWords = sizeof kPlain / sizeof kPlain[0];
  std::string line;
  for (std::size_t i = 0; i < wordCount; ++i) {
    if (i > 0) line += ' ';
    if (i % 10 == 9 && !banned.empty()) {
      std::string word = banned[(i / 10) % banned.size()];
      std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
      line += word;
    } else {
      line += kPlain[i % kPlainWords];
    }
  }
  return line;
}

// The plain loop: the line's units lowered once, each word found again and
// again, the masked units written back.
std::string FindLoop(const std::string& text, const std::vector<std::u16string>& banned) {
  std::u16string lowered = engine::Utf8::ToUtf16(text);
  for (char16_t& unit : lowered) unit = MirelChatFilter::ToLowerUnit(unit);
  std::u16string masked;
  const std::u16string_view view(lowered);
  for (const std::u16string& word : banned) {
    for (std::size_t at = view.find(word); at != std::u16string_view::npos; at = view.find(word, at + word.size())) {
      if (masked.empty()) masked = engine::Utf8::ToUtf16(text);
      masked.replace(at, word.size(), word.size(), MirelChatFilter::kMask);
    }
  }
  return masked.empty() ? text : engine::Utf8::FromUtf16(masked);
}

struct Bed {
  std::vector<std::string> banned = ChatWords();
  std::vector<std::u16string> bannedUnits;
  Bed() {
    MirelChatFilter::ClearVariables();
    for (const std::string& word : banned) {
      MirelChatFilter::AddSlang(word, ChatFilterType::Chat);
      bannedUnits.push_back(engine::Utf8::ToUtf16(word));
    }
  }
};

Bed& TheBed() {
  static Bed bed;
  return bed;
}

std::size_t Words(int which) { return which == 0 ? std::max<std::size_t>(TheBed().banned.size(), 1) : 10000; }

// Which line: 0 as many words as the ban list, 1 10,000 words (a template
// argument rather than a benchmark argument, so that the pair's names end
// in their sides).
template <int Which>
void BM_SlangTrie(benchmark::State& state) {
  Bed& bed = TheBed();
  if (bed.banned.empty()) return state.SkipWithError("the sample ban list was not found");
  const std::string line = Line(bed.banned, Words(Which));
  for (auto _ : state) benchmark::DoNotOptimize(MirelChatFilter::Filter(line, ChatFilterType::Chat));
  if (MirelChatFilter::Filter(line, ChatFilterType::Chat) != FindLoop(line, bed.bannedUnits))
    state.SkipWithError("the filter and the plain loop masked the line differently");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

template <int Which>
void BM_SlangFind(benchmark::State& state) {
  Bed& bed = TheBed();
  if (bed.banned.empty()) return state.SkipWithError("the sample ban list was not found");
  const std::string line = Line(bed.banned, Words(Which));
  for (auto _ : state) benchmark::DoNotOptimize(FindLoop(line, bed.bannedUnits));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

}  // namespace

BENCHMARK(BM_SlangTrie<0>)->Name("BM_SlangFilter/BanListSize/Trie");
BENCHMARK(BM_SlangFind<0>)->Name("BM_SlangFilter/BanListSize/Find");
BENCHMARK(BM_SlangTrie<1>)->Name("BM_SlangFilter/Words10000/Trie");
BENCHMARK(BM_SlangFind<1>)->Name("BM_SlangFilter/Words10000/Find");
