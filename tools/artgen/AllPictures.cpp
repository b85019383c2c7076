/*
 * Calls each family's function in the order listed and gathers the results into one vector, moving
 * the pictures instead of copying them; a family left out of the array is not in the result.
 */
#include <array>

#include "Picture.h"

namespace artgen {

std::vector<Picture> allPictures() {
  constexpr std::array families{menuPictures,        overlayPictures,     gameButtonPictures,  hudPictures,
                                screenTitlePictures, recordCaptionPictures, wideButtonPictures, emblemPictures,
                                appIconPictures,     gamePictures};
  std::vector<Picture> pictures;
  for (const auto family : families) {
    std::vector<Picture> members = family();
    pictures.insert(pictures.end(), std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
  }
  return pictures;
}

}  // namespace artgen
