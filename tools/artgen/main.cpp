// zelquor_artgen <output-folder>: draws the game's pictures and writes each
// as <name>.png, with contact-sheet.png showing them all for review, and
// makes its sounds, each as <name>.wav.

#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "ContactSheet.h"
#include "Picture.h"
#include "Render.h"
#include "Sound.h"
#include "Wav.h"

namespace {

constexpr const char* kContactSheetName = "contact-sheet";

// Two pictures of one name would silently overwrite each other's file.
void requireUniqueNames(const std::vector<artgen::Picture>& pictures) {
  // Starting with the sheet's own name makes a picture called that fail as well, since both would
  // go to the same file.
  std::set<std::string> seen{kContactSheetName};
  for (const auto& picture : pictures) {
    if (!seen.insert(picture.name).second) throw std::runtime_error("two pictures are named " + picture.name);
  }
}

void generate(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that already exists is no error here. The error code is turned into an exception
  // whose message names the folder.
  std::filesystem::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot create " + folder.string() + ": " + error.message());

  const std::vector<artgen::Picture> pictures = artgen::allPictures();
  // Checked before the first render, so a duplicate name ends the run with no picture written.
  requireUniqueNames(pictures);
  // Each rendered picture stays in memory after its file is written, because the contact sheet is
  // made from the whole list.
  std::vector<artgen::RenderedPicture> rendered;
  rendered.reserve(pictures.size());
  for (const auto& picture : pictures) {
    rendered.push_back(artgen::render(picture));
    artgen::writePng(rendered.back().image.get(), folder / (picture.name + ".png"));
  }
  const artgen::Surface sheet = artgen::contactSheet(rendered);
  artgen::writePng(sheet.get(), folder / (std::string(kContactSheetName) + ".png"));

  for (const auto& sound : artgen::allSounds()) {
    artgen::writeWav(folder / (std::string(sound.name) + ".wav"), sound.synthesise(), artgen::synth::kSampleRate);
  }
}

}  // namespace

// Exits with 2 for a wrong argument count, 1 when generating throws and 0 on success. Files
// written before a failure stay in the folder.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zelquor_artgen <output-folder>\n";
    return 2;
  }
  try {
    generate(argv[1]);
  } catch (const std::exception& failure) {
    std::cerr << "zelquor_artgen: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
