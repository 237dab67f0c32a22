/*
 * Turns an id into an index by subtracting the first entry's id; an empty table gives -1 and
 * throws.
 */
#include "kit/picture_table.h"

#include <stdexcept>
#include <string>

namespace art {

const char* fileOf(PictureTable pictures, int id) {
  const auto* first = pictures.begin();
  const std::ptrdiff_t i = first == pictures.end() ? -1 : id - first->id;
  if (i < 0 || i >= pictures.end() - first) throw std::out_of_range("no picture " + std::to_string(id));
  return first[i].file;
}

}  // namespace art
