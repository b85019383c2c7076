#pragma once

#include <vector>

#include "platform/ServiceTexts.h"

namespace shell {

// The studio's puzzles that the house adverts show, in turn, with their
// words; each name also names its advert pictures.
std::vector<platform::HouseAdvert> houseAdverts();

// What every house advert says around its own words.
platform::AdvertTexts advertTexts();

}  // namespace shell
