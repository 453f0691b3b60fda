/*
 * Checks how pressed and released keys become messages, pass by pass. The tests change the
 * incoming state, call ProcessChangedKeyState and look at the messages and at the current state it
 * leaves behind. Each test uses its own CINPUT, so no held key carries over.
 */
#include "features/minigames/arcade/CINPUT.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyInput, PressAndReleaseBetweenStepsGiveNoMessage) {
  CINPUT in;
  // Both calls change only the incoming state, so the pass finds the bit as it was before.
  in.PressKey(QvHostKey::Space);
  in.ReleaseKey(QvHostKey::Space);
  EXPECT_TRUE(in.ProcessChangedKeyState().empty());
}

TEST(KeyInput, HeldKeysGiveOneKeyDownEachInKeyOrder) {
  CINPUT in;
  in.PressKey(BitKeyFlag::RIGHT | BitKeyFlag::LEFT);
  auto msgs = in.ProcessChangedKeyState();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].wType, static_cast<std::uint32_t>(eMessageType::WM_KEYDOWN));
  EXPECT_EQ(msgs[0].wParam, 0x40u);
  EXPECT_EQ(msgs[1].wParam, 0x80u);
  EXPECT_FALSE(msgs[0].lParam);
  // The keys are still held, but holding is no change, so a second pass reports nothing.
  EXPECT_TRUE(in.ProcessChangedKeyState().empty());
  in.ReleaseKey(BitKeyFlag::LEFT);
  msgs = in.ProcessChangedKeyState();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].wType, static_cast<std::uint32_t>(eMessageType::WM_KEYUP));
  EXPECT_TRUE(in.IsCurrentPressed(BitKeyFlag::RIGHT));
  EXPECT_TRUE(in.IsCurrentNotPressed(BitKeyFlag::LEFT));
}

TEST(KeyInput, TouchMessagesCarryThePosition) {
  CINPUT in;
  in.PressKey(QvHostKey::Mouse0);
  // The position is set after the press and before the pass, and the message still carries it.
  in.SetTouchXY(10.0f, 20.0f);
  auto msgs = in.ProcessChangedKeyState();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].wType, static_cast<std::uint32_t>(eMessageType::WM_LBUTTONDOWN));
  EXPECT_EQ(msgs[0].wParam, static_cast<std::uint32_t>(BitKeyFlag::TOUCH));
  EXPECT_EQ(msgs[0].lParam, (std::pair<float, float>{10.0f, 20.0f}));
  in.ReleaseKey(QvHostKey::Mouse0);
  msgs = in.ProcessChangedKeyState();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].wType, static_cast<std::uint32_t>(eMessageType::WM_LBUTTONUP));
  // Unlike Mouse0, this button is reported as an ordinary key message.
  in.PressKey(QvHostKey::Mouse1);
  msgs = in.ProcessChangedKeyState();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].wType, static_cast<std::uint32_t>(eMessageType::WM_KEYDOWN));
  EXPECT_EQ(msgs[0].wParam, static_cast<std::uint32_t>(BitKeyFlag::TOUCH_R));
}

TEST(KeyInput, DirectlySetCurrentKeysStay) {
  CINPUT in;
  // X is set in the current state alone; passes that see only A change must not clear it.
  in.PressCurrentKey(BitKeyFlag::X);
  in.PressKey(BitKeyFlag::A);
  in.ProcessChangedKeyState();
  in.ReleaseKey(BitKeyFlag::A);
  in.ProcessChangedKeyState();
  EXPECT_TRUE(in.IsCurrentPressed(BitKeyFlag::X));
  auto held = in.MakeCurrentKeyStateMessageEvent();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].wParam, static_cast<std::uint32_t>(BitKeyFlag::X));
}

TEST(KeyInput, PollingReadsOnlyTheArrowsSpaceAndEscape) {
  CINPUT in;
  // The reader claims that every host key is held, so the result shows exactly which ones are
  // polled.
  in.hostKeys = [](QvHostKey) { return true; };
  in.ReadDefaultKeyState();
  EXPECT_EQ(in.incoming().StateValue(),
            BitKeyFlag::UP | BitKeyFlag::DOWN | BitKeyFlag::LEFT | BitKeyFlag::RIGHT | BitKeyFlag::A | BitKeyFlag::SELECT);
  EXPECT_EQ(CINPUT::GetKeyCode2BitKeyFlag(QvHostKey::Tab), BitKeyFlag::None);
  in.PressKey(QvHostKey::Tab);
  EXPECT_FALSE(CINPUT::IsPressed(in.incoming(), BitKeyFlag::B));
}

TEST(KeyInput, BitsAboveTheLastKeyGiveNoMessages) {
  CINPUT in;
  in.PressKey(static_cast<BitKeyFlag>(0x8000));
  auto msgs = in.ProcessChangedKeyState();
  EXPECT_TRUE(msgs.empty());
  EXPECT_TRUE(in.ProcessChangedKeyState().empty());
}

}  // namespace
