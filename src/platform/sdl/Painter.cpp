#include "platform/sdl/Painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/ValidUtf8.h"
#include "platform/sdl/TaskPool.h"

namespace platform::sdl {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// Decoded pictures the tree no longer names are let go beyond this much.
constexpr std::size_t kSparePictureBytes = std::size_t{48} << 20;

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

Painter::Painter(PicturePaths picturePaths, Log& log) : picturePaths_(std::move(picturePaths)), log_(log) {
  // SDL_image sets its decoders up on first use; once here, not on several threads at once.
  IMG_Init(IMG_INIT_PNG);
  workers_ = std::make_unique<TaskPool>();
}

Painter::~Painter() {
  workers_.reset();
  setTarget(nullptr);
}

bool Painter::setTarget(SDL_Surface* surface) {
  for (auto* kept : {&shown_, &turned_}) {
    for (auto& [key, shown] : *kept) {
      if (shown.texture) SDL_DestroyTexture(shown.texture);
    }
    kept->clear();
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  target_ = surface;
  if (surface == nullptr) return true;
  renderer_ = SDL_CreateSoftwareRenderer(surface);
  if (renderer_ == nullptr) {
    log_.error(std::string("Cannot draw: ") + SDL_GetError());
    return false;
  }
  return true;
}

// Off the drawing thread: the file read, decoded and converted for scaling.
Painter::Decoded Painter::decode(const std::filesystem::path& file) {
  Decoded result;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) {
    result.error = SDL_GetError();
    return result;
  }
  SDL_Surface* converted = loaded->format->format == kFormat ? loaded : SDL_ConvertSurfaceFormat(loaded, kFormat, 0);
  if (converted != loaded) SDL_FreeSurface(loaded);
  if (converted == nullptr) {
    result.error = SDL_GetError();
    return result;
  }
  result.opaque = isOpaque(converted);
  result.surface.reset(converted);
  return result;
}

void Painter::prefetch(const ElementTree& tree) {
  std::set<std::string_view> named;  // the tree's own strings, for this call
  requestPictures(tree.screenRoot(), named);
  for (const Element root : tree.persistentRoots()) requestPictures(root, named);
  requestPictures(tree.overlayRoot(), named);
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
void Painter::requestPictures(Element element, std::set<std::string_view>& named) {
  if (const auto* image = element.view<Image>(); image && image->picture.hasPixels()) {
    const std::string& name = image->picture.name;
    named.insert(name);
    if (pictures_.count(name) == 0 && decoding_.count(name) == 0) {
      decoding_.emplace(name, workers_->submit([file = picturePaths_(name)] { return decode(file); }));
    }
  }
  for (int i = 0; i < element.childCount(); ++i) requestPictures(element.child(i), named);
}

const Painter::Decoded& Painter::decoded(const std::string& name) {
  if (const auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  Decoded result;
  if (const auto it = decoding_.find(name); it != decoding_.end()) {
    result = it->second.get();
    decoding_.erase(it);
  } else {
    result = decode(picturePaths_(name));
  }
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
  if (renderer_ == nullptr) return;
  ++paintCount_;
  keepUsed(list);
  const SDL_Color background = bytesOf(list.background);
  for (const PixelBox& box : boxes) {
    const SDL_Rect clip{box.x, box.y, box.width, box.height};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer_, &clip);
    for (const DrawCommand& command : list.commands) {
      if (!intersection(command.bounds(), box).empty()) draw(command);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderFlush(renderer_);
  dropUnused();
  layingOut_.clear();
  if (paintCount_ == 1) workers_->submit(warmUpFonts);
}

// What the list shows stays kept, drawn again this time or not; texts not
// yet laid out start on the workers, to be ready when drawn.
void Painter::keepUsed(const DrawList& list) {
  for (const DrawCommand& command : list.commands) {
    if (command.kind == DrawKind::Fill) continue;
    if (!command.upright()) {
      if (const auto it = turned_.find(shapeKey(command).value()); it != turned_.end()) it->second.lastUsed = paintCount_;
      continue;
    }
    const SDL_Rect box = truncated(uprightBox(command));
    const std::uint64_t key = shapeKey(command).add(box.w).add(box.h).add(bytesOf(command.color.withAlpha(1))).value();
    if (const auto it = shown_.find(key); it != shown_.end()) {
      it->second.lastUsed = paintCount_;
      continue;
    }
    if (command.kind != DrawKind::Text || intersection(command.bounds(), list.area()).empty()) continue;
    const std::uint64_t layout = layoutKey(command);
    if (layingOut_.count(layout) != 0) continue;
    layingOut_.emplace(layout, workers_->submit([text = command.text, width = command.width, height = command.height] {
                         return rasterizeText(text, width, height, 1);
                       }));
  }
}

void Painter::dropUnused() {
  for (auto* kept : {&shown_, &turned_}) {
    std::erase_if(*kept, [this](const auto& entry) {
      if (entry.second.lastUsed == paintCount_) return false;
      if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }
}

void Painter::draw(const DrawCommand& command) {
  if (!command.upright()) {
    drawTurned(command);
    return;
  }
  const SDL_Color color = bytesOf(command.color);
  const SDL_FRect box = uprightBox(command);
  if (command.kind == DrawKind::Fill) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &box);
    return;
  }
  const SDL_Rect whole = truncated(box);
  if (whole.w < 1 || whole.h < 1) return;
  const Shown* shown = shownFor(command, whole.w, whole.h);
  if (shown == nullptr || shown->texture == nullptr) return;
  SDL_SetTextureAlphaMod(shown->texture, color.a);
  // Pixels that hide what lies beneath need no blending.
  SDL_SetTextureBlendMode(shown->texture, shown->opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect target{whole.x + shown->placed.x, whole.y + shown->placed.y, shown->placed.w, shown->placed.h};
  SDL_RenderCopy(renderer_, shown->texture, nullptr, &target);
}

Painter::Shown* Painter::shownFor(const DrawCommand& command, int width, int height) {
  const SDL_Color tint = bytesOf(command.color.withAlpha(1));
  const std::uint64_t key = shapeKey(command).add(width).add(height).add(tint).value();
  if (const auto it = shown_.find(key); it != shown_.end()) return &it->second;
  SurfacePtr pixels = command.kind == DrawKind::Picture ? scaledPicture(command, width, height) : rasterOf(command);
  Shown shown = pixels ? makeShown(std::move(pixels), tint) : Shown{};
  shown.lastUsed = paintCount_;
  return &shown_.emplace(key, shown).first->second;
}

// The part of the picture shown, scaled to the size it is drawn at, as
// SDL's renderer would scale it at each copy.
Painter::SurfacePtr Painter::scaledPicture(const DrawCommand& command, int width, int height) {
  const Decoded& picture = decoded(command.picture);
  if (!picture.surface) return nullptr;
  SDL_Surface* source = picture.surface.get();
  const Rect& s = command.source;
  SDL_Rect part{static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                std::max(1, static_cast<int>(std::lround(s.width))), std::max(1, static_cast<int>(std::lround(s.height)))};
  const SDL_Rect all{0, 0, source->w, source->h};
  if (!SDL_IntersectRect(&part, &all, &part)) return nullptr;
  SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
  if (!scaled) return nullptr;
  if (part.w == width && part.h == height) {
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, &part, scaled.get(), nullptr);
  } else if (SDL_SoftStretchLinear(source, &part, scaled.get(), nullptr) != 0) {
    log_.error("Cannot scale picture \"" + command.picture + "\": " + SDL_GetError());
    return nullptr;
  }
  return scaled;
}

// A text or a rounded shape, white with its coverage in alpha, at its box's size.
Painter::SurfacePtr Painter::rasterOf(const DrawCommand& command) {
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
  if (pixels.width < 1 || pixels.height < 1) return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, kFormat));
  if (!surface) return nullptr;
  for (int y = 0; y < pixels.height; ++y) {
    std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                pixels.argb.data() + static_cast<std::size_t>(y) * pixels.width, static_cast<std::size_t>(pixels.width) * 4);
  }
  return surface;
}

// Tints the pixels as SDL's colour modulation would at each copy, and keeps
// only the rectangle round the pixels that show.
Painter::Shown Painter::makeShown(SurfacePtr pixels, SDL_Color color) {
  SDL_Surface* s = pixels.get();
  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255;
  int left = s->w, right = -1, top = s->h, bottom = -1;
  bool opaque = true;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32& p = row[x];
      const Uint32 a = p >> 24;
      if (a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      if (!tinted) continue;
      const Uint32 r = ((p >> 16) & 0xff) * color.r / 255, g = ((p >> 8) & 0xff) * color.g / 255,
                   b = (p & 0xff) * color.b / 255;
      p = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  Shown shown;
  if (right < left) return shown;  // nothing shows
  shown.placed = {left, top, right - left + 1, bottom - top + 1};
  for (int y = top; y <= bottom && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = left; x <= right; ++x) {
      if ((row[x] >> 24) != 255) {
        opaque = false;
        break;
      }
    }
  }
  shown.opaque = opaque;
  shown.texture = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, shown.placed.w, shown.placed.h);
  if (shown.texture == nullptr) {
    log_.error(std::string("Cannot make a texture: ") + SDL_GetError());
    return Shown{};
  }
  const auto* first = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(top) * s->pitch + left * 4;
  SDL_UpdateTexture(shown.texture, nullptr, first, s->pitch);
  return shown;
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
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

SDL_Texture* Painter::turnedTexture(const DrawCommand& command, SDL_FRect& uv) {
  const std::uint64_t key = shapeKey(command).value();
  auto it = turned_.find(key);
  if (it == turned_.end()) {
    Shown whole;
    if (command.kind == DrawKind::Picture) {
      if (const Decoded& picture = decoded(command.picture); picture.surface) {
        whole.texture = SDL_CreateTextureFromSurface(renderer_, picture.surface.get());
        if (whole.texture) SDL_SetTextureScaleMode(whole.texture, SDL_ScaleModeLinear);
      }
    } else if (SurfacePtr raster = rasterOf(command)) {
      whole.texture = SDL_CreateTextureFromSurface(renderer_, raster.get());
    }
    if (whole.texture) SDL_SetTextureBlendMode(whole.texture, SDL_BLENDMODE_BLEND);
    it = turned_.emplace(key, whole).first;
  }
  it->second.lastUsed = paintCount_;
  if (command.kind == DrawKind::Picture && it->second.texture) {
    int width = 1, height = 1;
    SDL_QueryTexture(it->second.texture, nullptr, nullptr, &width, &height);
    const Rect& s = command.source;
    uv = {s.x / width, s.y / height, s.width / width, s.height / height};
  }
  return it->second.texture;
}

}  // namespace platform::sdl
