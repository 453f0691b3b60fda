/*
 * Feeds byte streams through PipeStream and FrameCutter and checks that the frames cut out do not
 * depend on how the bytes were split over writes. Frame and Join build the input, and CutInPieces
 * plays it through one stream in chosen pieces. Further tests cover lengths outside the accepted
 * range, the largest frame, and good frames ahead of a bad header.
 */
#include "net/connector/FrameCutter.h"

#include <gtest/gtest.h>

#include "net/connector/Protocol.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The frame is the 8-byte header plus `payload` bytes of `fill`, so Frame('G', 20, 9) is 28 bytes
// long.
Bytes Frame(std::uint8_t command, std::size_t payload, std::uint8_t fill) {
  return Protocol::BuildFrame(command, 0, 1, 0, {}, Bytes(payload, fill));
}

Bytes Join(const std::vector<Bytes>& frames) {
  Bytes all;
  for (const Bytes& f : frames) all.insert(all.end(), f.begin(), f.end());
  return all;
}

// Writes `stream` in the pieces given by the cut points and collects every
// frame cut after each write.
std::vector<Bytes> CutInPieces(const Bytes& all, const std::vector<std::size_t>& cuts) {
  PipeStream stream;
  std::vector<Bytes> out;
  std::size_t start = 0;
  // Runs once more than there are cuts: the last round writes from the final cut to the end, and
  // with no cuts it writes everything.
  for (std::size_t i = 0; i <= cuts.size(); ++i) {
    const std::size_t end = i < cuts.size() ? cuts[i] : all.size();
    stream.Write(all.data(), start, end - start);
    start = end;
    EXPECT_NE(FrameCutter::CutAll(stream, [&](Bytes&& f) { out.push_back(std::move(f)); }),
              Flag::HEADERSTATUS::ERROR);
  }
  EXPECT_EQ(stream.Length(), 0u);
  return out;
}

TEST(PipeStreamTest, ChunksOf1024) {
  PipeStream s;
  s.Write(Bytes(1500, 7));
  EXPECT_EQ(s.Length(), 1500u);
  EXPECT_EQ(s.ChunkCount(), 2u);
  Bytes out(1024);
  EXPECT_EQ(s.Read(out.data(), 0, 1024), 1024u);
  EXPECT_EQ(s.ChunkCount(), 1u);
  EXPECT_EQ(s.Length(), 476u);
  EXPECT_FALSE(s.Peek(477).has_value());
  EXPECT_EQ(s.Peek(476)->size(), 476u);
  // Asking for more than the 476 bytes held empties the stream, which can then be written again.
  s.RemoveLeft(1000);
  EXPECT_EQ(s.Length(), 0u);
  s.Write(Bytes{1, 2, 3});
  EXPECT_EQ(s.Peek(), (Bytes{1, 2, 3}));
}

TEST(FrameCutterTest, SplitAndMergedAtEveryByteBoundary) {
  // The frames are 13, 8, 1108 and 10 bytes long; the third is larger than a 1024-byte chunk and
  // so has to span chunks.
  const std::vector<Bytes> frames = {Frame('G', 5, 1), Frame('M', 0, 0), Frame('H', 1100, 3), Frame('G', 2, 4)};
  const Bytes all = Join(frames);
  EXPECT_EQ(CutInPieces(all, {}), frames);  // all merged in one write
  for (std::size_t cut = 1; cut < all.size(); ++cut) {
    ASSERT_EQ(CutInPieces(all, {cut}), frames) << "split at " << cut;
  }
  // The middle piece is a single byte; steps of 7 sample the positions instead of trying each one.
  for (std::size_t cut = 1; cut + 1 < all.size(); cut += 7) {
    ASSERT_EQ(CutInPieces(all, {cut, cut + 1}), frames) << "three pieces at " << cut;
  }
  std::vector<std::size_t> every;
  for (std::size_t i = 1; i < all.size(); ++i) every.push_back(i);
  EXPECT_EQ(CutInPieces(all, every), frames);  // one byte at a time
}

TEST(FrameCutterTest, FrameSplitOverThreeWritesIsCutOnce) {
  const Bytes f = Frame('G', 20, 9);
  PipeStream s;
  int n = 0;
  // The first piece ends inside the 4-byte length, the second after the header and 7 of the 20
  // payload bytes, and the third completes the frame.
  for (auto [from, to] : {std::pair<std::size_t, std::size_t>{0, 3}, {3, 15}, {15, 28}}) {
    s.Write(f.data(), from, to - from);
    FrameCutter::CutAll(s, [&](Bytes&&) { ++n; });
    EXPECT_EQ(n, to == f.size() ? 1 : 0);
  }
}

TEST(FrameCutterTest, HeaderLengthOutOfRangeIsAnError) {
  // 7 and the maximum plus one sit just outside the accepted range.
  for (std::uint32_t length : {0u, 1u, 7u, Protocol::DEZ_HEADER_MAX_PACKET_SIZE + 1, 0xFFFFFFFFu}) {
    PipeStream s;
    Bytes h;
    Protocol::Add(h, length);
    h.insert(h.end(), {'G', 0, 0, 0});
    s.Write(h);
    int frames = 0;
    EXPECT_EQ(FrameCutter::CutAll(s, [&](Bytes&&) { ++frames; }), Flag::HEADERSTATUS::ERROR) << length;
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(s.Length(), 8u);  // the bytes stay; the link is dropped
  }
}

TEST(FrameCutterTest, LargestFrameWaitsForItsBytes) {
  PipeStream s;
  Bytes h;
  Protocol::Add(h, Protocol::DEZ_HEADER_MAX_PACKET_SIZE);
  h.insert(h.end(), {'G', 0, 0, 0});
  s.Write(h);
  std::uint32_t length = 0;
  EXPECT_EQ(FrameCutter::Check(s, length), Flag::HEADERSTATUS::SKIP);
  // With the 8 header bytes this makes one byte less than the maximum, so the frame is still
  // incomplete.
  s.Write(Bytes(Protocol::DEZ_HEADER_MAX_PACKET_SIZE - 9, 0));
  EXPECT_EQ(FrameCutter::Check(s, length), Flag::HEADERSTATUS::SKIP);
  s.Write(Bytes(1, 0));
  Bytes frame;
  EXPECT_EQ(FrameCutter::Next(s, frame), Flag::HEADERSTATUS::OK);
  EXPECT_EQ(frame.size(), Protocol::DEZ_HEADER_MAX_PACKET_SIZE);
}

TEST(FrameCutterTest, ValidFramesBeforeABadHeaderAreCut) {
  Bytes all = Join({Frame('G', 3, 1), Frame('M', 0, 0)});
  // Length 3 is less than the 8 bytes of the header itself.
  all.insert(all.end(), {0, 0, 0, 3, 'G', 0, 0, 0});
  PipeStream s;
  s.Write(all);
  int frames = 0;
  EXPECT_EQ(FrameCutter::CutAll(s, [&](Bytes&&) { ++frames; }), Flag::HEADERSTATUS::ERROR);
  EXPECT_EQ(frames, 2);
}

}  // namespace
