// A room's picture table (its layout's kPictures), looked up by picture id. The table is checked while the painter
// compiles: entry i must hold id first + i, so two swapped entries cannot paint one picture into the other's file.
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "rooms/framework/layout.h"

namespace art {

namespace detail {
// Not constexpr: reaching it while a table is checked at compile time is the compile error.
void pictureIdsOutOfOrder();
}  // namespace detail

class PictureTable {
 public:
  // A C array or a std::array of room::PictureFile; only a table known at compile time converts.
  template <class Table>
  requires std::same_as<std::remove_cvref_t<decltype(*std::data(std::declval<const Table&>()))>, room::PictureFile>
  consteval PictureTable(const Table& table) : files_(std::data(table)), count_(std::size(table)) {
    for (std::size_t i = 0; i < count_; i++)
      if (files_[i].id != files_[0].id + static_cast<int>(i)) detail::pictureIdsOutOfOrder();
  }

  const room::PictureFile* begin() const { return files_; }
  const room::PictureFile* end() const { return files_ + count_; }

 private:
  const room::PictureFile* files_;
  std::size_t count_;
};

// The file of picture `id`; an id outside the table throws std::out_of_range.
const char* fileOf(PictureTable pictures, int id);

}  // namespace art
