#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Picture.h"
#include "Pixels.h"
#include "Render.h"

namespace artgen {
namespace {

// Rendering takes a few seconds, so every test shares one set.
const std::vector<RenderedPicture>& renderedPictures() {
  static const std::vector<RenderedPicture> rendered = [] {
    std::vector<RenderedPicture> pictures;
    for (const auto& picture : allPictures()) pictures.push_back(render(picture));
    return pictures;
  }();
  return rendered;
}

int width(const RenderedPicture& picture) { return cairo_image_surface_get_width(picture.image.get()); }
int height(const RenderedPicture& picture) { return cairo_image_surface_get_height(picture.image.get()); }

// Frames laid over a square piece of a picture: they run edge to edge but
// are clear in the middle.
const std::set<std::string> kEdgeToEdgeFrames{"sliding_tile_border", "sliding_tile_shine"};

bool fillsTheFrame(const RenderedPicture& picture) { return testing::alphaAt(picture.image.get(), 0, 0) == 255; }

// The most opaque pixel along the four edges.
int mostOpaqueEdgePixel(const RenderedPicture& picture) {
  cairo_surface_t* image = picture.image.get();
  int most = 0;
  for (int x = 0; x < width(picture); ++x) {
    most = std::max({most, testing::alphaAt(image, x, 0), testing::alphaAt(image, x, height(picture) - 1)});
  }
  for (int y = 0; y < height(picture); ++y) {
    most = std::max({most, testing::alphaAt(image, 0, y), testing::alphaAt(image, width(picture) - 1, y)});
  }
  return most;
}

TEST(Pictures, ShapesAndTheirShadowsStayInsideThePicture) {
  // A shape or shadow reaching the edge would be cut off there; a faint
  // tail of blur is invisible.
  constexpr int invisible = 2;
  for (const auto& picture : renderedPictures()) {
    if (fillsTheFrame(picture) || kEdgeToEdgeFrames.contains(picture.name)) continue;
    EXPECT_LE(mostOpaqueEdgePixel(picture), invisible) << picture.name;
  }
}

TEST(Pictures, BackgroundsAndAdvertsCoverTheWholeFrame) {
  int opaquePictures = 0;
  for (const auto& picture : renderedPictures()) {
    if (!fillsTheFrame(picture) || kEdgeToEdgeFrames.contains(picture.name)) continue;
    ++opaquePictures;
    cairo_surface_t* image = picture.image.get();
    int leastOpaque = 255;
    for (int y = 0; y < height(picture); y += 3) {
      for (int x = 0; x < width(picture); x += 3) leastOpaque = std::min(leastOpaque, testing::alphaAt(image, x, y));
    }
    EXPECT_EQ(leastOpaque, 255) << picture.name;
  }
  // The menu, sudoku, word-search, sliding and tic-tac-toe backgrounds, 5 banners, 5 interstitials, the
  // rewarded backdrop, the 10 sliding puzzle pictures and the maskable app icon.
  EXPECT_EQ(opaquePictures, 27);
}

TEST(Pictures, PicturesTheGameTintsAreLightAndGrey) {
  // The game colours these by multiplying: a hue of their own would skew
  // every tint, and a dark face would muddy it.
  constexpr int mostSpread = 32, darkestCentre = 225;
  constexpr std::array<int, 3> channelShifts{16, 8, 0};  // red, green, blue
  const std::set<std::string> tinted{"sudoku_cell",    "sudoku_slider_handle", "wordsearch_cell",
                                     "wordsearch_category", "wordsearch_word",     "tictactoe_cell",
                                     "tictactoe_x"};
  int checked = 0;
  for (const auto& picture : renderedPictures()) {
    if (!tinted.contains(picture.name)) continue;
    ++checked;
    cairo_surface_t* image = picture.image.get();
    int widestSpread = 0;
    for (int y = 0; y < height(picture); ++y) {
      for (int x = 0; x < width(picture); ++x) {
        // Only opaque pixels: the shadows are tinted blue-grey on purpose.
        if (testing::alphaAt(image, x, y) < 255) continue;
        const auto [least, most] = std::minmax({testing::channelAt(image, x, y, channelShifts[0]),
                                                testing::channelAt(image, x, y, channelShifts[1]),
                                                testing::channelAt(image, x, y, channelShifts[2])});
        widestSpread = std::max(widestSpread, most - least);
      }
    }
    EXPECT_LE(widestSpread, mostSpread) << picture.name;
    for (const int channel : channelShifts) {
      EXPECT_GE(testing::channelAt(image, width(picture) / 2, height(picture) / 2, channel), darkestCentre)
          << picture.name;
    }
  }
  EXPECT_EQ(checked, static_cast<int>(tinted.size()));
}

TEST(Pictures, FramesTheGameTintsAreGreyAndClearInTheMiddle) {
  // Drawn tinted over something else (a piece of the picture, a cell), so
  // they must not colour it where they are seen, nor hide it in the middle.
  // Even where only partly opaque they are grey: their softest parts are
  // the look, not a shadow.
  constexpr int mostSpread = 32, seen = 64;
  constexpr std::array<int, 3> channelShifts{16, 8, 0};  // red, green, blue
  const std::set<std::string> frames{"sliding_tile_border", "sliding_tile_shine", "tictactoe_o"};
  int checked = 0;
  for (const auto& picture : renderedPictures()) {
    if (!frames.contains(picture.name)) continue;
    ++checked;
    cairo_surface_t* image = picture.image.get();
    int widestSpread = 0;
    for (int y = 0; y < height(picture); ++y) {
      for (int x = 0; x < width(picture); ++x) {
        const int alpha = testing::alphaAt(image, x, y);
        if (alpha < seen) continue;
        std::array<int, 3> channels{};
        for (std::size_t i = 0; i < channels.size(); ++i) {
          channels[i] = testing::channelAt(image, x, y, channelShifts[i]) * 255 / alpha;
        }
        const auto [least, most] = std::minmax({channels[0], channels[1], channels[2]});
        widestSpread = std::max(widestSpread, most - least);
      }
    }
    EXPECT_LE(widestSpread, mostSpread) << picture.name;
    EXPECT_EQ(testing::alphaAt(image, width(picture) / 2, height(picture) / 2), 0) << picture.name;
  }
  EXPECT_EQ(checked, static_cast<int>(frames.size()));
}

TEST(Pictures, EveryPictureTheGameLoadsIsDrawnOnce) {
  std::multiset<std::string> drawn;
  for (const auto& picture : allPictures()) drawn.insert(picture.name);

  std::vector<std::string> expected{"fondo_menu", "boton_settings", "boton_signin", "boton_leaderboards",
                                    "boton_achievements", "boton_sliding", "boton_sudoku", "boton_tictactoe",
                                    "boton_wordsearch", "overlay_close", "overlay_button", "ad_rewarded",
                                    "ach_firstpairs", "ach_sharpmemory", "ach_hardnut", "ach_grandmaster",
                                    "ach_speedrunner", "ach_ladderclimber", "ach_highscorer", "ach_dedicated"};
  for (const char* code : {"en", "es", "fr", "de", "it", "pt"}) {
    for (const char* prefix : {"botoneasy_", "botonmedium_", "botonhard_", "botonveryhard_", "botonextra_",
                               "botonscores_", "titulo_", "tituloscores_", "titulosettings_", "scoreseasy_",
                               "scoresmedium_", "scoreshard_", "scoresveryhard_", "scoresextra_"}) {
      expected.push_back(std::string(prefix) + code);
    }
  }
  for (const char* key : {"memory", "sliding", "sudoku", "tictactoe", "wordsearch"}) {
    expected.push_back(std::string("ad_banner_") + key);
    expected.push_back(std::string("ad_interstitial_") + key);
  }
  for (int face = 0; face < 45; ++face) expected.push_back((face < 10 ? "face_0" : "face_") + std::to_string(face));
  for (const char* look : {"1", "2", "3", "4", "extra"}) expected.push_back(std::string("fondo_nivel") + look);
  for (const char* level : {"1", "2", "3", "4"}) expected.push_back(std::string("linea_nivel") + level);
  for (const char* colour : {"blue", "green", "red", "pink", "yellow", "teal", "white", "grey"}) {
    expected.push_back(std::string("pill_") + colour);
  }
  for (const char* name : {"iconosonido_on", "iconosonido_off", "iconosonido_", "boton_back", "boton_new",
                           "boton_undo", "boton_redo",
                           "mark_chosen", "icon_clock", "icon_star", "icon_trophy", "icon_privacy", "botonsonido_on",
                           "botonsonido_off", "boton_animaciones", "boton_privacidad", "emblema_extra",
                           "fondo_sudoku", "sudoku_box", "sudoku_cell", "sudoku_cover", "sudoku_tile",
                           "sudoku_eraser", "sudoku_solution", "sudoku_new", "sudoku_slider_track",
                           "sudoku_slider_handle", "sudoku_solved", "fondo_wordsearch", "wordsearch_cell",
                           "wordsearch_category", "wordsearch_word", "wordsearch_check", "wordsearch_undo",
                           "wordsearch_done", "icon_192", "icon_512", "icon_maskable_512"}) {
    expected.push_back(name);
  }
  for (const char* category : {"animals", "fruit", "colours", "countries", "sports", "jobs", "nature", "home"}) {
    expected.push_back(std::string("wordsearch_icon_") + category);
  }
  for (const char* name : {"fondo_sliding", "sliding_tile_border", "sliding_tile_shine", "sliding_slot",
                           "sliding_number", "sliding_mode_drag", "sliding_mode_tap", "sliding_done",
                           "fondo_tictactoe", "tictactoe_board", "tictactoe_cell", "tictactoe_x", "tictactoe_o",
                           "tictactoe_turn", "tictactoe_mode_two", "tictactoe_mode_one", "tictactoe_win",
                           "tictactoe_draw", "tictactoe_computer_wins"}) {
    expected.push_back(name);
  }
  for (int picture = 1; picture <= 10; ++picture) expected.push_back("sliding_picture_" + std::to_string(picture));
  for (const auto& name : expected) EXPECT_EQ(drawn.count(name), 1u) << name;
  EXPECT_EQ(drawn.size(), expected.size());
}

const RenderedPicture& renderedPicture(std::string_view name) {
  const auto& pictures = renderedPictures();
  const auto found = std::ranges::find(pictures, name, &RenderedPicture::name);
  if (found == pictures.end()) throw std::invalid_argument("no picture is named " + std::string(name));
  return *found;
}

TEST(AppIcons, RoundedIconsAreOpaqueTilesClearOnlyAtTheirCorners) {
  // A launcher shows these as they are: a see-through patch would show the
  // wallpaper through the emblem, square corners would poke out.
  for (const char* name : {"icon_192", "icon_512"}) {
    const RenderedPicture& icon = renderedPicture(name);
    cairo_surface_t* image = icon.image.get();
    const int size = width(icon), nearEdge = size * 3 / 100, farSide = size - 1 - nearEdge;
    // Inside a square tile, but outside the rounding of a rounded one.
    for (const auto& [x, y] : {std::pair{nearEdge, nearEdge}, {farSide, nearEdge}, {nearEdge, farSide},
                               {farSide, farSide}}) {
      EXPECT_EQ(testing::alphaAt(image, x, y), 0) << name << " corner " << x << "," << y;
    }
    const int pastCorner = size / 4;
    int leastOpaque = 255;
    for (int y = nearEdge; y < size - nearEdge; ++y) {
      for (int x = nearEdge; x < size - nearEdge; ++x) {
        const bool inCorner = (x < pastCorner || x >= size - pastCorner) && (y < pastCorner || y >= size - pastCorner);
        if (!inCorner) leastOpaque = std::min(leastOpaque, testing::alphaAt(image, x, y));
      }
    }
    EXPECT_EQ(leastOpaque, 255) << name;
  }
}

TEST(AppIcons, TheMaskableIconKeepsItsEmblemInsideTheSafeCircle) {
  // A launcher may cut the icon down to the central circle of 80% of its
  // width, so outside it there must be only background, which changes
  // gently; a card's edge or a shadow's rim there would jump.
  constexpr int largestStep = 3;
  const RenderedPicture& icon = renderedPicture("icon_maskable_512");
  cairo_surface_t* image = icon.image.get();
  const int size = width(icon);
  const double centre = size / 2.0, safeRadius = 0.4 * size;
  const auto outsideSafeCircle = [&](int x, int y) {
    return std::hypot(x + 0.5 - centre, y + 0.5 - centre) > safeRadius;
  };
  int steepest = 0;
  for (int y = 0; y + 1 < size; ++y) {
    for (int x = 0; x + 1 < size; ++x) {
      if (!outsideSafeCircle(x, y)) continue;
      for (const auto& [nextX, nextY] : {std::pair{x + 1, y}, {x, y + 1}}) {
        if (!outsideSafeCircle(nextX, nextY)) continue;
        for (const int shift : {16, 8, 0}) {
          steepest = std::max(steepest, std::abs(testing::channelAt(image, x, y, shift) -
                                                 testing::channelAt(image, nextX, nextY, shift)));
        }
      }
    }
  }
  EXPECT_LE(steepest, largestStep);
}

TEST(AppIcons, StaySmallEnoughToFetchOnInstall) {
  constexpr std::uintmax_t largestBytes = 60 * 1024;
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "zelquor_app_icons";
  std::filesystem::create_directories(folder);
  for (const char* name : {"icon_192", "icon_512", "icon_maskable_512"}) {
    const std::filesystem::path file = folder / (std::string(name) + ".png");
    writePng(renderedPicture(name).image.get(), file);
    EXPECT_LT(std::filesystem::file_size(file), largestBytes) << name;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace artgen
