// Replays the frame fuzzer's corpus and a large fixed set of generated
// inputs through the receive path (cutter, header and body reader, tunnel
// routing). Every run must end without a crash, a hang or a broken
// invariant (the harness aborts on one).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "net/connector/Dispatcher.h"
#include "net/connector/Protocol.h"
#include "net/connector/fuzz/FrameFuzzHarness.h"
#include "net/connector/testdata/test_records.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<Bytes> Corpus() {
  std::vector<Bytes> out;
  for (const auto& entry : std::filesystem::directory_iterator(CONNECTOR_FUZZ_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

// A stream of plausible frames: header fields from the protocol's values and
// a few outside them, bodies of the right size or close to it.
Bytes StructuredInput(std::mt19937& rng) {
  static const std::uint8_t kCommands[] = {'G', 'G', 'G', 'H', 'M', 'D', 'F', 0};
  std::uniform_int_distribution<int> byte(0, 255);
  Bytes out{static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng))};
  const int frames = 1 + static_cast<int>(rng() % 6);
  for (int i = 0; i < frames; ++i) {
    const std::uint8_t type = static_cast<std::uint8_t>(rng() % 12);
    const std::size_t sizes[] = {0, 8, 16, 16, 12, 16, 16, 312, 20, 4, 76, 3};
    std::size_t body = sizes[type];
    if (rng() % 4 == 0) body = rng() % 90;
    const std::size_t payload = rng() % 3 == 0 ? rng() % 40 : 0;
    Bytes rest(body + payload);
    for (auto& b : rest) b = static_cast<std::uint8_t>(byte(rng));
    if (payload >= 2 && rng() % 2) rest[body] = 0, rest[body + 1] = static_cast<std::uint8_t>(rng() % 32);
    std::uint32_t length = static_cast<std::uint32_t>(8 + rest.size());
    if (rng() % 50 == 0) length = static_cast<std::uint32_t>(rng());  // out of range or far ahead
    Protocol::Add(out, length);
    out.push_back(kCommands[rng() % std::size(kCommands)]);
    out.push_back(static_cast<std::uint8_t>(rng() % 4 == 0 ? byte(rng) : rng() % 8));
    out.push_back(static_cast<std::uint8_t>(rng() % 8));
    out.push_back(type);
    out.insert(out.end(), rest.begin(), rest.end());
  }
  return out;
}

Bytes Mutate(Bytes input, std::mt19937& rng) {
  if (input.empty()) return input;
  const int flips = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < flips; ++i) input[rng() % input.size()] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
  if (rng() % 3 == 0) input.resize(rng() % (input.size() + 1));
  return input;
}

class FrameFuzzReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dispatcher::RegisterRecordFile(KVNT::sc_echo_res::descriptor()->file());
    saved_ = engine::Log::Level();
    engine::Log::SetLevel(engine::LogLevel::Off);
  }
  void TearDown() override { engine::Log::SetLevel(saved_); }
  engine::LogLevel saved_{};
};

TEST_F(FrameFuzzReplayTest, CorpusAndGeneratedInputs) {
  const std::vector<Bytes> corpus = Corpus();
  ASSERT_GE(corpus.size(), 10u);
  std::size_t runs = 0, frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const Bytes& input : corpus) {
    frames += FrameFuzzOne(input.data(), input.size());
    ++runs;
  }
  std::mt19937 rng(20240611);
  for (int i = 0; i < 20000; ++i) {  // raw noise
    Bytes input(rng() % 2048);
    for (auto& b : input) b = static_cast<std::uint8_t>(rng());
    frames += FrameFuzzOne(input.data(), input.size());
    ++runs;
  }
  for (int i = 0; i < 30000; ++i) {  // plausible frames
    const Bytes input = StructuredInput(rng);
    frames += FrameFuzzOne(input.data(), input.size());
    ++runs;
  }
  for (int i = 0; i < 10000; ++i) {  // mutated corpus
    const Bytes input = Mutate(corpus[rng() % corpus.size()], rng);
    frames += FrameFuzzOne(input.data(), input.size());
    ++runs;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("frame fuzz replay: %zu inputs, %zu frames cut, %.2f s\n", runs, frames, seconds);
  EXPECT_EQ(runs, corpus.size() + 60000);
  EXPECT_GT(frames, 30000u);
}

}  // namespace
