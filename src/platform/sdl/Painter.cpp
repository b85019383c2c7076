#include "platform/sdl/Painter.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#include "platform/ValidUtf8.h"
#include "platform/sdl/FontThreads.h"
#include "platform/sdl/PictureFile.h"
#include "platform/sdl/TaskPool.h"

namespace platform::sdl {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// Decoded pictures the tree no longer names are let go beyond this much.
constexpr std::size_t kSparePictureBytes = std::size_t{8} << 20;
// A box drawn, or a picture scaled, in bands side by side from this many
// pixels; the bands.
constexpr std::int64_t kBigPixels = 512 * 1024;
constexpr int kBands = 4;

Uint8 toByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_Color bytesOf(Color color) { return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}; }

// FNV-1a over the fields that make a variant's pixels.
class KeyHash {
 public:
  template <class T>
  KeyHash& add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return bytes(&value, sizeof value);
  }
  KeyHash& add(std::string_view text) {
    add(text.size());
    return bytes(text.data(), text.size());
  }
  std::uint64_t value() const { return hash_; }

 private:
  KeyHash& bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    return *this;
  }
  std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t layoutKey(const DrawCommand& c) {
  const Text& t = c.text;
  return KeyHash()
      .add(std::string_view(t.content))
      .add(t.fontSize)
      .add(t.minFontSize)
      .add(t.bold)
      .add(t.wrap)
      .add(t.horizontal)
      .add(t.vertical)
      .add(c.width)
      .add(c.height)
      .value();
}

// What the command shows, whatever its size and colour.
KeyHash shapeKey(const DrawCommand& c) {
  KeyHash key;
  key.add(c.kind);
  if (c.kind == DrawKind::Picture) key.add(std::string_view(c.picture)).add(c.source);
  if (c.kind == DrawKind::Text) key.add(layoutKey(c));
  if (c.kind == DrawKind::RoundedFill) key.add(c.width).add(c.height).add(c.radius);
  return key;
}

// SDL's software renderer cuts a float rectangle to whole pixels this way.
SDL_Rect truncated(const SDL_FRect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

SDL_FRect uprightBox(const DrawCommand& c) {
  const auto& p = c.corners;
  return {p[0].x, p[3].y, p[1].x - p[0].x, p[0].y - p[3].y};
}

// The pixels an upright command covers.
std::int64_t areaOf(const DrawCommand& c) {
  const SDL_Rect box = truncated(uprightBox(c));
  return static_cast<std::int64_t>(box.w) * box.h;
}

bool isOpaque(SDL_Surface* surface) {
  if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) != 255) return false;
    }
  }
  return true;
}

// Colour modulation, once: each channel times the tint's, over 255.
void tintPixels(Uint32* pixels, int width, int height, int pitchInPixels, SDL_Color tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255) return;
  for (int y = 0; y < height; ++y) {
    Uint32* row = pixels + static_cast<std::ptrdiff_t>(y) * pitchInPixels;
    for (int x = 0; x < width; ++x) {
      const Uint32 p = row[x];
      const Uint32 r = ((p >> 16) & 0xff) * tint.r / 255, g = ((p >> 8) & 0xff) * tint.g / 255, b = (p & 0xff) * tint.b / 255;
      row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
    }
  }
}

// A part of a decoded picture scaled to the size it is shown at and tinted,
// as a sprite; null when nothing shows. The decoded pixels are only read,
// so any thread may make one.
struct ScaledSprite {
  std::unique_ptr<Sprite> sprite;
  SDL_Point at{};  // where its pixels start in the command's box
};

// The part of the picture inside it, as the scaler reads it; empty if none.
std::optional<BilinearScaler::Source> partOf(const SDL_Surface& decoded, SDL_Rect part) {
  const SDL_Rect all{0, 0, decoded.w, decoded.h};
  if (!SDL_IntersectRect(&part, &all, &part)) return std::nullopt;
  const auto* pixels = static_cast<const Uint32*>(decoded.pixels);
  const int pitch = decoded.pitch / 4;
  return BilinearScaler::Source{pixels + static_cast<std::ptrdiff_t>(part.y) * pitch + part.x, part.w, part.h, pitch};
}

ScaledSprite spriteOf(std::vector<Uint32>&& rows, int width, int height) {
  ScaledSprite result;
  result.sprite = std::make_unique<Sprite>(std::move(rows), width, height);
  if (result.sprite->empty()) result.sprite.reset();
  return result;
}

ScaledSprite scaledSprite(const BilinearScaler::Source& source, int width, int height, SDL_Color tint) {
  const BilinearScaler scaler(source, width, height);
  std::vector<Uint32> rows(static_cast<std::size_t>(width) * height);
  scaler.writeRows(0, height, rows.data());
  tintPixels(rows.data(), width, height, width, tint);
  return spriteOf(std::move(rows), width, height);
}

// A rounded shape at the size it covers, tinted, as a sprite.
ScaledSprite roundedSprite(int width, int height, int radius, SDL_Color tint) {
  Pixels pixels = rasterizeRoundedRectangle(width, height, radius);
  tintPixels(pixels.argb.data(), pixels.width, pixels.height, pixels.width, tint);
  ScaledSprite result;
  result.sprite = std::make_unique<Sprite>(std::move(pixels.argb), pixels.width, pixels.height);
  result.at = {pixels.x, pixels.y};
  if (result.sprite->empty()) result.sprite.reset();
  return result;
}

SDL_Rect sourcePart(const DrawCommand& command) {
  const Rect& s = command.source;
  return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
          std::max(1, static_cast<int>(std::lround(s.width))), std::max(1, static_cast<int>(std::lround(s.height)))};
}

// The pages of new memory, a window's surface after a resize, are found
// one fault at a time as a drawing first touches them, each a trip through
// the kernel; asked for at once they cost a fraction, and off the drawing
// thread nothing. Where the kernel cannot, the drawing finds them as before.
void prefaultForWriting(void* memory, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(memory) & ~(page - 1);
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(memory) + bytes;
  madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
  (void)memory;
  (void)bytes;
#endif
}

// The rows of the biggest sprite let go, a backdrop at the window's last
// size, are kept for the next drawing, which makes the backdrop's next size
// while the window is being resized; a drawing that does not use them lets
// them go.
void keepBiggestRows(Sprite* sprite, std::vector<Uint32>& spare) {
  if (sprite == nullptr) return;
  const std::size_t capacity = sprite->pixelCapacity();
  if (capacity < static_cast<std::size_t>(kBigPixels) || capacity <= spare.capacity()) return;
  spare = sprite->takePixels();
}

// Fontconfig's set-up takes several milliseconds: better spent once the
// first screen is up than in the first screen with text.
void warmUpFonts() {
  for (const bool bold : {false, true}) {
    Text sample;
    sample.content = "Zelquor";
    sample.bold = bold;
    rasterizeText(sample, 64, 32, 0.5f);
  }
}

}  // namespace

Painter::Painter(PicturePaths picturePaths, Log& log, FontThreads* fontThreads)
    : picturePaths_(std::move(picturePaths)), log_(log), fontThreads_(fontThreads) {
  workers_ = std::make_unique<TaskPool>();
}

Painter::~Painter() {
  workers_.reset();
  setTarget(nullptr);
}

bool Painter::setTarget(SDL_Surface* surface) {
  awaitTarget();
  std::vector<Uint32> spare;
  for (auto& [key, shown] : shown_) keepBiggestRows(shown.sprite.get(), spare);
  spareRows_ = std::move(spare);
  shown_.clear();
  for (auto& [key, turned] : turned_) {
    if (turned.texture) SDL_DestroyTexture(turned.texture);
  }
  turned_.clear();
  if (triangles_) SDL_DestroyRenderer(triangles_);
  triangles_ = nullptr;
  trianglesQueued_ = false;
  canvas_.reset();
  target_ = surface;
  drawnOn_ = surface;
  if (surface == nullptr) return true;
  // Pictures kept smaller for a smaller window are read again for this one.
  std::erase_if(pictures_, [this](const auto& entry) {
    const Decoded& picture = entry.second;
    if (!picture.surface || coversWindow(picture.file, {picture.surface->w, picture.surface->h}, windowSize())) return false;
    decodedBytes_ -= static_cast<std::size_t>(picture.surface->pitch) * picture.surface->h;
    return true;
  });
  if (!isDirectTarget(surface)) {
    canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, kFormat));
    drawnOn_ = canvas_.get();
  }
  if (drawnOn_ != nullptr) triangles_ = SDL_CreateSoftwareRenderer(drawnOn_);
  if (triangles_ == nullptr) {
    log_.error(std::string("Cannot draw: ") + SDL_GetError());
    drawnOn_ = nullptr;
    return false;
  }
  targetReady_ = workers_->submit([pixels = drawnOn_->pixels, bytes = static_cast<std::size_t>(drawnOn_->pitch) * drawnOn_->h] {
    prefaultForWriting(pixels, bytes);
  });
  return true;
}

// Waits for the target's memory to be made ready; when the workers have
// stopped, that job may never have run, which is fine too.
void Painter::awaitTarget() {
  if (targetReady_.valid()) targetReady_.wait();
}

// Off the drawing thread: the file read and decoded in the format its
// variants are made in, and made smaller where the window needs less of it.
Painter::Decoded Painter::decode(const std::filesystem::path& file, PixelSize window) {
  Decoded result;
  SurfacePtr loaded(loadPicture(file, result.error));
  if (!loaded) return result;
  result.file = {loaded->w, loaded->h};
  const PixelSize kept = decodedSize(result.file, window);
  if (kept != result.file) loaded = smallerCopy(*loaded, kept);
  if (!loaded) {
    result.error = SDL_GetError();
    return result;
  }
  result.opaque = isOpaque(loaded.get());
  result.surface = std::move(loaded);
  return result;
}

Painter::SurfacePtr Painter::smallerCopy(const SDL_Surface& picture, PixelSize size) {
  SurfacePtr smaller(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, picture.format->format));
  if (!smaller) return smaller;
  const BilinearScaler scaler({static_cast<const Uint32*>(picture.pixels), picture.w, picture.h, picture.pitch / 4},
                              size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    scaler.writeRows(y, y + 1, reinterpret_cast<Uint32*>(static_cast<Uint8*>(smaller->pixels) + static_cast<std::ptrdiff_t>(y) * smaller->pitch));
  }
  return smaller;
}

// The first screen's pictures decode while the window opens, before it has a surface.
PixelSize Painter::windowSize() const {
  return target_ == nullptr ? treeWindow_ : PixelSize{target_->w, target_->h};
}

// The part of the picture a command shows, counted in the picture's own
// pixels, in the pixels it is kept at.
std::optional<BilinearScaler::Source> Painter::partOf(const Decoded& picture, const DrawCommand& command) {
  if (!picture.surface) return std::nullopt;
  const SDL_Surface& kept = *picture.surface;
  SDL_Rect part = sourcePart(command);
  if (kept.w != picture.file.width || kept.h != picture.file.height) {
    const double across = static_cast<double>(kept.w) / picture.file.width;
    const double down = static_cast<double>(kept.h) / picture.file.height;
    const int left = static_cast<int>(std::floor(part.x * across)), top = static_cast<int>(std::floor(part.y * down));
    const int right = static_cast<int>(std::ceil((part.x + part.w) * across));
    const int bottom = static_cast<int>(std::ceil((part.y + part.h) * down));
    part = {left, top, std::max(1, right - left), std::max(1, bottom - top)};
  }
  return sdl::partOf(kept, part);
}

void Painter::prefetch(const ElementTree& tree) {
  const PlayArea& area = tree.playArea();
  treeWindow_ = {static_cast<int>(std::lround(area.window.width * area.pixelsPerUnit)),
                 static_cast<int>(std::lround(area.window.height * area.pixelsPerUnit))};
  std::set<std::string_view> named;  // the tree's own strings, for this call
  std::vector<std::string_view> wanted;
  requestPictures(tree.screenRoot(), named, wanted);
  for (const Element root : tree.persistentRoots()) requestPictures(root, named, wanted);
  requestPictures(tree.overlayRoot(), named, wanted);
  // The biggest files first: a screen waits for its slowest picture.
  std::vector<std::pair<std::uintmax_t, std::filesystem::path>> files;
  for (const std::string_view name : wanted) {
    std::filesystem::path file = picturePaths_(name);
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file, unknown);
    files.emplace_back(unknown ? 0 : size, std::move(file));
  }
  std::vector<std::size_t> order(files.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return files[a].first > files[b].first; });
  for (const std::size_t i : order) {
    decoding_.emplace(std::string(wanted[i]), workers_->submit([file = std::move(files[i].second), window = windowSize()] {
      return decode(file, window);
    }));
  }
  // A picture that left the tree before it was shown is let go.
  std::erase_if(decoding_, [&named](const auto& entry) { return named.count(std::string_view(entry.first)) == 0; });
  if (decodedBytes_ <= kSparePictureBytes) return;
  std::erase_if(pictures_, [&](const auto& entry) {
    if (named.count(std::string_view(entry.first)) != 0 || !entry.second.surface) return false;
    const SDL_Surface& s = *entry.second.surface;
    decodedBytes_ -= static_cast<std::size_t>(s.pitch) * s.h;
    return true;
  });
}

// Hidden elements too: a result panel or the next card is decoded by the time it shows.
void Painter::requestPictures(Element element, std::set<std::string_view>& named,
                              std::vector<std::string_view>& wanted) const {
  if (const auto* image = element.view<Image>(); image && image->picture.hasPixels()) {
    const std::string& name = image->picture.name;
    const bool known = pictures_.count(name) != 0 || decoding_.count(name) != 0;
    if (named.insert(name).second && !known) wanted.push_back(name);
  }
  for (int i = 0; i < element.childCount(); ++i) requestPictures(element.child(i), named, wanted);
}

const Painter::Decoded& Painter::decoded(const std::string& name) {
  if (const auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  Decoded result;
  bool asked = false;
  if (const auto it = decoding_.find(name); it != decoding_.end()) {
    result = it->second.get();
    decoding_.erase(it);
    asked = true;
  }
  // Never asked for, or made for a smaller window than this one.
  const bool tooSmall = result.surface && !coversWindow(result.file, {result.surface->w, result.surface->h}, windowSize());
  if (!asked || tooSmall) result = decode(picturePaths_(name), windowSize());
  if (!result.surface) log_.error("Cannot draw picture \"" + name + "\": " + result.error);
  if (result.surface) decodedBytes_ += static_cast<std::size_t>(result.surface->pitch) * result.surface->h;
  return pictures_.emplace(name, std::move(result)).first->second;
}

Pixels Painter::takeLayout(std::uint64_t key, const DrawCommand& command) {
  const auto it = layingOut_.find(key);
  if (it == layingOut_.end()) return rasterizeText(command.text, command.width, command.height, 1);
  Pixels pixels = it->second.get();
  layingOut_.erase(it);
  return pixels;
}

void Painter::paint(const DrawList& list, const std::vector<PixelBox>& boxes) {
  if (drawnOn_ == nullptr) return;
  ++paintCount_;
  keepUsed(list);
  awaitTarget();
  const SDL_Color background = bytesOf(list.background.withAlpha(1));
  for (const PixelBox& box : boxes) {
    const SDL_Rect clip{box.x, box.y, box.width, box.height};
    cover_.clear();
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
      const DrawCommand& command = list.commands[i];
      if (intersection(command.bounds(), box).empty()) continue;
      if (const std::optional<SDL_Rect> hidden = hiddenBeneath(command)) cover_.add(i, *hidden);
    }
    if (!paintInBands(list, box, background)) paintBox(list, box, background);
    if (canvas_) {
      SDL_Rect copy = clip;
      SDL_BlitSurface(canvas_.get(), &clip, target_, &copy);
    }
  }
  dropUnused();
  layingOut_.clear();
  if (paintCount_ == 1) workers_->submit(warmUpFonts);
}

void Painter::paintBox(const DrawList& list, const PixelBox& box, SDL_Color background) {
  const SDL_Rect clip{box.x, box.y, box.width, box.height};
  cover_.drawing(-1);
  fillRectangle(drawnOn_, clip, background, clip, cover_);
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& command = list.commands[i];
    if (intersection(command.bounds(), box).empty()) continue;
    cover_.drawing(static_cast<std::ptrdiff_t>(i));
    draw(command, clip);
  }
  flushTriangles();
}

// A big box (a whole window after a resize) is drawn in bands of rows side
// by side, each band on a thread of its own with its own cover: the rows
// never meet, and every sprite is made beforehand, so they only read what
// they share. A turned quad goes through SDL's triangles on this thread
// alone, so a box with one is drawn here.
bool Painter::paintInBands(const DrawList& list, const PixelBox& box, SDL_Color background) {
  if (static_cast<std::int64_t>(box.width) * box.height < kBigPixels) return false;
  std::vector<const Shown*> shown(list.commands.size(), nullptr);
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& command = list.commands[i];
    if (intersection(command.bounds(), box).empty()) continue;
    if (!command.upright()) return false;
    const SDL_Rect whole = truncated(uprightBox(command));
    if (command.kind != DrawKind::Fill && whole.w >= 1 && whole.h >= 1) shown[i] = &shownFor(command, whole.w, whole.h);
  }
  const auto paintBand = [this, &list, &shown, background](const PixelBox& band, Cover cover) {
    const SDL_Rect clip{band.x, band.y, band.width, band.height};
    cover.drawing(-1);
    fillRectangle(drawnOn_, clip, background, clip, cover);
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
      if (intersection(list.commands[i].bounds(), band).empty()) continue;
      cover.drawing(static_cast<std::ptrdiff_t>(i));
      drawUpright(list.commands[i], shown[i], clip, cover);
    }
  };
  const auto bandAt = [&box](int b) {
    const int top = box.y + box.height * b / kBands;
    return PixelBox{box.x, top, box.width, box.y + box.height * (b + 1) / kBands - top};
  };
  const auto coverOf = [this](const PixelBox& band) { return cover_.within({band.x, band.y, band.width, band.height}); };
  // The first band on this thread, the others on the workers.
  std::vector<std::future<void>> others;
  for (int b = 1; b < kBands; ++b) {
    others.push_back(workers_->submit([&paintBand, band = bandAt(b), cover = coverOf(bandAt(b))]() mutable {
      paintBand(band, std::move(cover));
    }));
  }
  paintBand(bandAt(0), coverOf(bandAt(0)));
  for (auto& band : others) band.get();
  return true;
}

// The pixels an upright, unfaded command hides whatever lies beneath: all
// of a plain rectangle or of a picture with no see-through pixels, else the
// opaque core of its sprite once it has one.
std::optional<SDL_Rect> Painter::hiddenBeneath(const DrawCommand& command) {
  if (bytesOf(command.color).a != 255 || !command.upright()) return std::nullopt;
  const SDL_Rect r = truncated(uprightBox(command));
  if (command.kind == DrawKind::Fill) return SDL_Rect{r.x, r.y, std::max(1, r.w), std::max(1, r.h)};
  if (r.w < 1 || r.h < 1) return std::nullopt;
  if (command.kind == DrawKind::Picture && decoded(command.picture).opaque) return r;
  const auto it = shown_.find(shownKey(command, r.w, r.h));
  if (it == shown_.end() || !it->second.sprite) return std::nullopt;
  const Sprite& sprite = *it->second.sprite;
  const SDL_Rect& core = sprite.opaqueCore();
  if (core.w < 1 || core.h < 1) return std::nullopt;
  const SDL_Point at{r.x + it->second.at.x + sprite.left(), r.y + it->second.at.y + sprite.top()};
  // Drawn only within the command's bounds, so it hides no more than them.
  const PixelBox hidden = intersection({at.x + core.x, at.y + core.y, core.w, core.h}, command.bounds());
  if (hidden.empty()) return std::nullopt;
  return SDL_Rect{hidden.x, hidden.y, hidden.width, hidden.height};
}

// What the list shows stays kept, drawn again this time or not. Texts not
// yet laid out start on the workers, to be ready when drawn; a lone one (a
// clock's next value) is laid out in place, which costs no thread a wake-up.
// Pictures and shapes not yet made at their size are made on the workers too.
void Painter::keepUsed(const DrawList& list) {
  std::vector<const DrawCommand*> toLayOut;
  std::vector<const DrawCommand*> toMake;
  for (const DrawCommand& command : list.commands) {
    if (command.kind == DrawKind::Fill) continue;
    if (!command.upright()) {
      if (const auto it = turned_.find(shapeKey(command).value()); it != turned_.end()) it->second.lastUsed = paintCount_;
      continue;
    }
    const SDL_Rect box = truncated(uprightBox(command));
    if (const auto it = shown_.find(shownKey(command, box.w, box.h)); it != shown_.end()) {
      it->second.lastUsed = paintCount_;
      continue;
    }
    if (intersection(command.bounds(), list.area()).empty() || box.w < 1 || box.h < 1) continue;
    if (command.kind == DrawKind::Picture || command.kind == DrawKind::RoundedFill) toMake.push_back(&command);
    if (command.kind == DrawKind::Text) toLayOut.push_back(&command);
  }
  // The pictures first, the biggest at the head of the queue: this drawing
  // waits for them here, and for each text only when it comes to draw it.
  std::sort(toMake.begin(), toMake.end(), [](const DrawCommand* a, const DrawCommand* b) { return areaOf(*a) > areaOf(*b); });
  std::vector<MadeSprite> made = makeOnWorkers(toMake);
  layOutOnWorkers(toLayOut);
  keepMade(made);
}

// Pango finds a font anew for each size it is asked for, on each thread,
// which costs more than laying a text out: the texts of one weight and size
// are laid out one after another on one thread, the one that measured them
// for the layout where the font threads are shared.
void Painter::layOutOnWorkers(const std::vector<const DrawCommand*>& toLayOut) {
  if (toLayOut.size() < 2) return;
  struct TextJob {
    Text text;
    int width;
    int height;
    std::promise<Pixels> laidOut;
  };
  std::map<std::pair<bool, float>, std::vector<TextJob>> bySize;  // in the order of the sizes
  for (const DrawCommand* command : toLayOut) {
    const std::uint64_t layout = layoutKey(*command);
    if (layingOut_.count(layout) != 0) continue;
    TextJob job{command->text, command->width, command->height, {}};
    layingOut_.emplace(layout, job.laidOut.get_future());
    bySize[{command->text.bold, command->text.fontSize}].push_back(std::move(job));
  }
  for (auto& [size, jobs] : bySize) {
    auto layOut = [jobs = std::move(jobs)]() mutable {
      for (TextJob& job : jobs) job.laidOut.set_value(rasterizeText(job.text, job.width, job.height, 1));
    };
    if (fontThreads_ != nullptr) {
      fontThreads_->submit(fontThreads_->threadFor(size.first, size.second), std::move(layOut));
    } else {
      workers_->submit(std::move(layOut));
    }
  }
}

void Painter::dropUnused() {
  std::vector<Uint32> spare;
  std::erase_if(shown_, [this, &spare](auto& entry) {
    if (entry.second.lastUsed == paintCount_) return false;
    keepBiggestRows(entry.second.sprite.get(), spare);
    return true;
  });
  spareRows_ = std::move(spare);
  std::erase_if(turned_, [this](const auto& entry) {
    if (entry.second.lastUsed == paintCount_) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

// The triangles queued so far are drawn before anything is drawn over them.
void Painter::flushTriangles() {
  if (!trianglesQueued_) return;
  SDL_RenderFlush(triangles_);
  trianglesQueued_ = false;
}

void Painter::draw(const DrawCommand& command, const SDL_Rect& clip) {
  if (!command.upright()) {
    SDL_RenderSetClipRect(triangles_, &clip);
    drawTurned(command);
    return;
  }
  flushTriangles();
  const SDL_Rect whole = truncated(uprightBox(command));
  const bool sized = command.kind != DrawKind::Fill && whole.w >= 1 && whole.h >= 1;
  drawUpright(command, sized ? &shownFor(command, whole.w, whole.h) : nullptr, clip, cover_);
}

void Painter::drawUpright(const DrawCommand& command, const Shown* shown, const SDL_Rect& clip, const Cover& cover) const {
  const SDL_Color color = bytesOf(command.color);
  const SDL_Rect whole = truncated(uprightBox(command));
  if (command.kind == DrawKind::Fill) {
    fillRectangle(drawnOn_, {whole.x, whole.y, std::max(1, whole.w), std::max(1, whole.h)}, color, clip, cover);
    return;
  }
  if (shown == nullptr || !shown->sprite) return;
  const Sprite& sprite = *shown->sprite;
  // Never past the command's own bounds, which are all that damage knows of it.
  const PixelBox within = intersection(command.bounds(), {clip.x, clip.y, clip.w, clip.h});
  sprite.draw(drawnOn_, whole.x + shown->at.x + sprite.left(), whole.y + shown->at.y + sprite.top(), color.a,
              {within.x, within.y, within.width, within.height}, cover);
}

std::uint64_t Painter::shownKey(const DrawCommand& command, int width, int height) {
  return shapeKey(command).add(width).add(height).add(bytesOf(command.color.withAlpha(1))).value();
}

const Painter::Shown& Painter::shownFor(const DrawCommand& command, int width, int height) {
  const SDL_Color tint = bytesOf(command.color.withAlpha(1));
  const std::uint64_t key = shownKey(command, width, height);
  auto it = shown_.find(key);
  if (it == shown_.end()) {
    Shown shown;
    if (command.kind == DrawKind::Picture) {
      shown.sprite = scaledPicture(command, width, height, tint);
    } else if (command.kind == DrawKind::RoundedFill) {
      // A shape is drawn at the size it covers.
      ScaledSprite rounded = roundedSprite(width, height, command.radius, tint);
      shown.sprite = std::move(rounded.sprite);
      shown.at = rounded.at;
    } else {
      // A text keeps the box it was laid out for.
      Pixels pixels = rasterOf(command);
      tintPixels(pixels.argb.data(), pixels.width, pixels.height, pixels.width, tint);
      shown.sprite = std::make_unique<Sprite>(pixels.argb.data(), pixels.width, pixels.height, pixels.width);
      shown.at = {pixels.x, pixels.y};
    }
    if (shown.sprite && shown.sprite->empty()) shown.sprite.reset();
    it = shown_.emplace(key, std::move(shown)).first;
  }
  it->second.lastUsed = paintCount_;
  return it->second;
}

// The part of the picture shown, scaled to the size it is drawn at and tinted.
std::unique_ptr<Sprite> Painter::scaledPicture(const DrawCommand& command, int width, int height, SDL_Color tint) {
  const std::optional<BilinearScaler::Source> source = partOf(decoded(command.picture), command);
  if (!source) return nullptr;
  return scaledSprite(*source, width, height, tint).sprite;
}

// A picture the size of the window, scaled and tinted in bands of rows on
// several workers at once, straight into the rows its sprite keeps.
struct Painter::BandedPicture {
  BilinearScaler scaler;
  SDL_Color tint;
  std::vector<Uint32> rows;
};

struct Painter::MadeSprite {
  std::uint64_t key;
  std::future<ScaledSprite> whole{};  // made on one worker, or
  std::shared_ptr<BandedPicture> banded{};
  std::vector<std::future<void>> bands{};
};

// Pictures and shapes new to this drawing (all of them after a resize) are
// made on the workers side by side, a big picture in bands; a lone small
// one is made in place.
std::vector<Painter::MadeSprite> Painter::makeOnWorkers(const std::vector<const DrawCommand*>& commands) {
  std::vector<MadeSprite> jobs;
  if (commands.empty() || (commands.size() == 1 && areaOf(*commands.front()) < kBigPixels)) return jobs;
  for (const DrawCommand* command : commands) {
    const SDL_Rect box = truncated(uprightBox(*command));
    const std::uint64_t key = shownKey(*command, box.w, box.h);
    if (shown_.count(key) != 0 || std::any_of(jobs.begin(), jobs.end(), [key](const MadeSprite& j) { return j.key == key; })) continue;
    const SDL_Color tint = bytesOf(command->color.withAlpha(1));
    if (command->kind == DrawKind::RoundedFill) {
      jobs.push_back({key, workers_->submit([box, radius = command->radius, tint] {
                        return roundedSprite(box.w, box.h, radius, tint);
                      })});
      continue;
    }
    // Decoded here, on the drawing thread, which owns the decoded pictures.
    const std::optional<BilinearScaler::Source> source = partOf(decoded(command->picture), *command);
    if (!source) continue;
    if (areaOf(*command) >= kBigPixels) {
      jobs.push_back(scaleInBands(key, *source, box, tint));
      continue;
    }
    jobs.push_back({key, workers_->submit([source = *source, box, tint] { return scaledSprite(source, box.w, box.h, tint); })});
  }
  return jobs;
}

Painter::MadeSprite Painter::scaleInBands(std::uint64_t key, const BilinearScaler::Source& source, SDL_Rect box,
                                          SDL_Color tint) {
  MadeSprite job{key};
  // The rows of the last big picture let go, a backdrop at the window's
  // last size, when they are big enough: new memory's pages cost more to
  // find than scaling the picture into them. Room to grow is kept beside.
  const std::size_t size = static_cast<std::size_t>(box.w) * box.h;
  std::vector<Uint32> rows = std::move(spareRows_);
  if (rows.capacity() < size) {
    rows = {};
    rows.reserve(size + size / 4);
  }
  rows.resize(size);
  job.banded = std::make_shared<BandedPicture>(BandedPicture{BilinearScaler(source, box.w, box.h), tint, std::move(rows)});
  for (int b = 0; b < kBands; ++b) {
    const int top = box.h * b / kBands, bottom = box.h * (b + 1) / kBands;
    job.bands.push_back(workers_->submit([picture = job.banded, top, bottom, width = box.w] {
      Uint32* out = picture->rows.data() + static_cast<std::size_t>(top) * width;
      picture->scaler.writeRows(top, bottom, out);
      tintPixels(out, width, bottom - top, width, picture->tint);
    }));
  }
  return job;
}

void Painter::keepMade(std::vector<MadeSprite>& jobs) {
  for (MadeSprite& job : jobs) {
    ScaledSprite made;
    if (job.banded) {
      for (std::future<void>& band : job.bands) band.get();
      const BilinearScaler& scaler = job.banded->scaler;
      made = spriteOf(std::move(job.banded->rows), scaler.width(), scaler.height());
    } else {
      made = job.whole.get();
    }
    shown_.emplace(job.key, Shown{std::move(made.sprite), made.at, paintCount_});
  }
}

// A text or a rounded shape, white with its coverage in alpha: the part of
// its box with ink.
Pixels Painter::rasterOf(const DrawCommand& command) {
  Pixels pixels;
  if (command.kind == DrawKind::RoundedFill) {
    pixels = rasterizeRoundedRectangle(command.width, command.height, command.radius);
  } else {
    pixels = takeLayout(layoutKey(command), command);
    const std::string& content = command.text.content;
    if (!isValidUtf8(content)) {
      log_.error("Text with bytes that are not UTF-8, drawn with U+FFFD: \"" + printableExcerpt(content) + "\"");
    }
    if (pixels.missingGlyphs > 0) log_.error("No font shows every character of \"" + printableExcerpt(content) + "\"");
  }
  return pixels;
}

// A turned or mirrored quad (a card mid-turn, a line at an angle) goes
// through SDL's triangles with the whole untinted picture; only animations
// and a few lines do this, so nothing is scaled ahead for them.
void Painter::drawTurned(const DrawCommand& command) {
  SDL_FRect uv{0, 0, 1, 1};
  SDL_Texture* texture = nullptr;
  if (command.kind != DrawKind::Fill) {
    texture = turnedTexture(command, uv);
    if (texture == nullptr) return;
  }
  const SDL_Color c = bytesOf(command.color);
  // Corner order: lower-left, lower-right, upper-right, upper-left; v runs top down.
  const SDL_FPoint tex[4] = {{uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}, {uv.x + uv.w, uv.y}, {uv.x, uv.y}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{command.corners[i].x, command.corners[i].y}, c, tex[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(triangles_, texture, vertices, 4, kIndices, 6);
  trianglesQueued_ = true;
}

SDL_Texture* Painter::turnedTexture(const DrawCommand& command, SDL_FRect& uv) {
  const std::uint64_t key = shapeKey(command).value();
  auto it = turned_.find(key);
  if (it == turned_.end()) {
    Turned whole;
    if (command.kind == DrawKind::Picture) {
      if (const Decoded& picture = decoded(command.picture); picture.surface) {
        whole.file = picture.file;
        whole.texture = SDL_CreateTextureFromSurface(triangles_, picture.surface.get());
        if (whole.texture) SDL_SetTextureScaleMode(whole.texture, SDL_ScaleModeLinear);
      }
    } else if (const Pixels raster = rasterOf(command); raster.width > 0) {
      // Placed in a texture of the whole box, for the box's corners.
      whole.texture = SDL_CreateTexture(triangles_, kFormat, SDL_TEXTUREACCESS_STATIC, command.width, command.height);
      std::vector<Uint32> box(static_cast<std::size_t>(command.width) * command.height, 0);
      for (int y = 0; y < raster.height; ++y) {
        std::memcpy(box.data() + static_cast<std::size_t>(y + raster.y) * command.width + raster.x,
                    raster.argb.data() + static_cast<std::size_t>(y) * raster.width, static_cast<std::size_t>(raster.width) * 4);
      }
      if (whole.texture) SDL_UpdateTexture(whole.texture, nullptr, box.data(), command.width * 4);
    }
    if (whole.texture) SDL_SetTextureBlendMode(whole.texture, SDL_BLENDMODE_BLEND);
    it = turned_.emplace(key, whole).first;
  }
  it->second.lastUsed = paintCount_;
  if (command.kind == DrawKind::Picture && it->second.texture) {
    const float width = static_cast<float>(std::max(1, it->second.file.width));
    const float height = static_cast<float>(std::max(1, it->second.file.height));
    const Rect& s = command.source;
    uv = {s.x / width, s.y / height, s.width / width, s.height / height};
  }
  return it->second.texture;
}

}  // namespace platform::sdl
