/*
 * Joins the three families into one list, faces first, then backs, then lines, moving the pictures
 * instead of copying them.
 */
#include "memory/MemoryArt.h"

namespace artgen::memory {

std::vector<Picture> pictures() {
  std::vector<Picture> all;
  for (const auto family : {cardFacePictures, cardBackPictures, decorativeLinePictures}) {
    std::vector<Picture> members = family();
    all.insert(all.end(), std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
  }
  return all;
}

}  // namespace artgen::memory
