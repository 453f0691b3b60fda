/*
 * Covers the list's rules without a panel: its limit, who gets selected, and what becomes of a
 * selected name that drops out.
 */
#include "features/chat/panel/WhisperTargetList.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST(WhisperTargetList, APartnerPastTheLimitPushesOutTheOldest) {
  WhisperTargetList list(5);
  for (const char* name : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(list.Add(name));
  EXPECT_FALSE(list.Add("c"));  // known: keeps its place, no duplicate
  EXPECT_EQ(list.Names(), (Names{"a", "b", "c", "d", "e"}));
  // The five names fill the list, so "f" drops "a" and the others move up one place.
  EXPECT_TRUE(list.Add("f"));
  EXPECT_EQ(list.Names(), (Names{"b", "c", "d", "e", "f"}));
}

TEST(WhisperTargetList, AnIncomingPartnerNeverTakesOverAChosenOne) {
  WhisperTargetList list(10);
  list.AddAndSelect("peer", false);  // nothing selected yet: selected
  EXPECT_EQ(list.SelectedName(), "peer");
  // Adding without `select` appends "other" at position 1 but leaves "peer" as the target.
  list.AddAndSelect("other", false);
  EXPECT_EQ(list.SelectedName(), "peer");
  list.AddAndSelect("other", true);  // the player's own choice
  EXPECT_EQ(list.SelectedName(), "other");
  EXPECT_TRUE(list.IsSelectedRow(1));
  EXPECT_FALSE(list.IsSelectedRow(0));
}

TEST(WhisperTargetList, ASelectedPartnerPushedOutStaysTheTarget) {
  WhisperTargetList list(2);
  list.AddAndSelect("a", true);
  list.Add("b");
  list.Add("c");
  EXPECT_EQ(list.Names(), (Names{"b", "c"}));
  EXPECT_EQ(list.SelectedName(), "a");
  // Position 0 now holds "b" while the target is still "a", so no row may show as selected.
  EXPECT_FALSE(list.IsSelectedRow(0));
  EXPECT_TRUE(list.SelectAt(1));
  EXPECT_EQ(list.SelectedName(), "c");
  // With two names left, 2 is the first position out of range; a refused call must leave "c"
  // selected.
  EXPECT_FALSE(list.SelectAt(2));
  EXPECT_FALSE(list.SelectAt(-1));
  EXPECT_EQ(list.SelectedName(), "c");
  list.ClearSelection();
  EXPECT_EQ(list.SelectedName(), "");
}

}  // namespace
