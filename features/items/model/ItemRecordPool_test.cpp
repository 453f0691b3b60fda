/*
 * Checks the pool's reuse by exact size and its limits, through the addresses it returns and its
 * count of kept bytes.
 */
#include "features/items/model/ItemRecordPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ItemRecordPool, GivesBackTheMemoryOfAPieceOfTheSameSizeOnly) {
  ItemRecordPool pool;
  const std::size_t size = ItemRecordPool::kSmallestKept * 2;
  void* first = pool.Take(size);
  pool.Give(first, size);
  EXPECT_EQ(pool.KeptBytes(), size);
  // The pool still holds the first piece here, so new memory cannot share its address.
  void* other = pool.Take(size + 16);  // another size: new memory
  EXPECT_NE(other, first);
  EXPECT_EQ(pool.Take(size), first);
  EXPECT_EQ(pool.KeptBytes(), 0u);
  pool.Give(first, size);
  pool.Give(other, size + 16);
  EXPECT_EQ(pool.KeptBytes(), size * 2 + 16);
}

TEST(ItemRecordPool, KeepsNoSmallPiecesAndNoMoreThanItsLimit) {
  ItemRecordPool pool;
  pool.Give(pool.Take(ItemRecordPool::kSmallestKept - 1), ItemRecordPool::kSmallestKept - 1);
  EXPECT_EQ(pool.KeptBytes(), 0u);
  // 2097152 / 3 gives 699050: three pieces make 2097150 and fit, while a fourth would make 2796200
  // and is freed.
  const std::size_t size = ItemRecordPool::kKeptBytes / 3;
  std::vector<void*> pieces;
  for (int i = 0; i < 4; ++i) pieces.push_back(pool.Take(size));
  for (void* p : pieces) pool.Give(p, size);
  EXPECT_EQ(pool.KeptBytes(), size * 3);
}

}  // namespace
