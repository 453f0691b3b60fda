#pragma once

// The kinds of entry of the exchange search's category tree.
enum class CategoryType : int {
  All = 0,
  Favorite = 1,
  Main = 2,
  Sub = 3,
};
