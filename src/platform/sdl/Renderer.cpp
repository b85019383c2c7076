/*
 * Draws an element tree through an SDL renderer and hands file decoding and text layout to
 * background threads. Each draw clears the output, queues missing texts and pictures on the pool,
 * then walks the tree in draw order, waiting for a queued result only where it is needed. Workers
 * return plain surfaces and pixels through futures; textures are made on the drawing thread.
 * Pictures stay cached until destruction, while texts and rounded shapes are freed after a draw
 * that did not use them, judged by a draw counter stamped on each entry.
 */
#include "platform/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/ValidUtf8.h"
#include "platform/sdl/Raster.h"

namespace platform::sdl {

// A few threads for the work a drawing hands off. Each lays texts out with
// its own Pango font map, which Pango keeps per thread.
class TaskPool {
 public:
  TaskPool();
  ~TaskPool();  // drops what has not started, waits for what has
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  template <class Work>
  auto submit(Work work) -> std::future<decltype(work())>;

 private:
  void serve();

  // Guards queue_ and stopping_. Only the constructor and destructor touch threads_, so it needs
  // no lock.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

TaskPool::TaskPool() {
  // Enough for a screen's pictures and texts; the window's own thread draws meanwhile.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  // hardware_concurrency may report 0 when it cannot tell, which the clamp turns into one thread;
  // 16 cores give four.
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { serve(); });
}

// The flag is set under the lock so that a worker cannot test it, miss the notification and then
// sleep for good. Work dropped from the queue leaves its future with a broken promise, so nobody
// may still count on that result.
TaskPool::~TaskPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

// The packaged task carries a result or an exception to the future. It sits in a shared_ptr
// because std::function needs a copyable callable and a packaged task can only be moved. Dropping
// the returned future does not block, unlike one from std::async.
template <class Work>
auto TaskPool::submit(Work work) -> std::future<decltype(work())> {
  auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
  auto result = task->get_future();
  {
    const std::lock_guard lock(mutex_);
    queue_.emplace_back([task] { (*task)(); });
  }
  wake_.notify_one();
  return result;
}

// Each worker loops here until the pool stops. A task is taken out under the lock but run after
// its release, so that a slow decode holds up neither submit nor the other workers.
void TaskPool::serve() {
  for (;;) {
    std::function<void()> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    next();
  }
}

namespace {

Uint8 toByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Fits a picture's shape into a rectangle, centred, keeping its proportions.
Rect contained(const Rect& box, float pictureWidth, float pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || box.width <= 0 || box.height <= 0) return box;
  // The smaller ratio wins, so neither side sticks out. A 50 by 50 picture in a 200 by 100 box
  // gets min(4, 2) = 2, becomes 100 by 100 and moves 50 right.
  const float scale = std::min(box.width / pictureWidth, box.height / pictureHeight);
  const float w = pictureWidth * scale, h = pictureHeight * scale;
  return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

// The part of the picture that covers the rectangle with its proportions, centred.
SDL_FRect covering(const SDL_FRect& uv, const Rect& box, float pictureWidth, float pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || box.width <= 0 || box.height <= 0) return uv;
  const float boxAspect = box.width / box.height, pictureAspect = pictureWidth / pictureHeight;
  SDL_FRect cut = uv;
  // A picture wider in shape than the box loses its sides, a narrower one its top and bottom.
  // Aspect 1 in a box of aspect 2 keeps h = 0.5 from y = 0.25 of a full uv.
  if (pictureAspect > boxAspect) {
    cut.w = uv.w * boxAspect / pictureAspect;
    cut.x = uv.x + (uv.w - cut.w) / 2;
  } else {
    cut.h = uv.h * pictureAspect / boxAspect;
    cut.y = uv.y + (uv.h - cut.h) / 2;
  }
  return cut;
}

bool isOpaque(SDL_Surface* surface) {
  if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return false;
  bool opaque = true;
  for (int y = 0; y < rgba->h && opaque; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      // RGBA32 names a byte order, not a packed word, so alpha is byte 3 on any machine.
      if (row[x * 4 + 3] != 255) {
        opaque = false;
        break;
      }
    }
  }
  SDL_FreeSurface(rgba);
  return opaque;
}

// Everything that shapes the layout goes into the key, with font sizes in output pixels: size 48
// at 0.5 pixels per unit writes 24.000000. Colour is left out, since the texture is white and
// tinted when drawn. The content comes last, where no character in it can pass for another field.
std::string textKey(const Text& text, int width, int height, float pixelsPerUnit) {
  return std::to_string(width) + "x" + std::to_string(height) + "@" + std::to_string(text.fontSize * pixelsPerUnit) +
         "/" + std::to_string(text.minFontSize * pixelsPerUnit) + (text.bold ? "b" : "r") + (text.wrap ? "w" : "n") +
         std::to_string(static_cast<int>(text.horizontal)) + std::to_string(static_cast<int>(text.vertical)) + ":" +
         text.content;
}

// The format SDL_CreateTextureFromSurface would give the surface's texture,
// for the surfaces it converts with no more than a change of format.
std::optional<Uint32> textureFormatFor(const SDL_Surface& surface, const std::vector<Uint32>& formats) {
  if (surface.format->palette != nullptr || SDL_HasColorKey(const_cast<SDL_Surface*>(&surface))) return std::nullopt;
  const Uint32 own = surface.format->format;
  if (std::find(formats.begin(), formats.end(), own) != formats.end()) return own;
  const bool alpha = surface.format->Amask != 0;
  const auto match = std::find_if(formats.begin(), formats.end(), [alpha](Uint32 format) {
    return !SDL_ISPIXELFORMAT_FOURCC(format) && SDL_ISPIXELFORMAT_ALPHA(format) == alpha;
  });
  if (match != formats.end()) return *match;
  // Without a match the first listed format serves. An empty list, as before an output is set,
  // gives no format, and the picture stays as it was loaded.
  return formats.empty() ? std::nullopt : std::optional<Uint32>(formats.front());
}

// Fontconfig's set-up takes several milliseconds: better spent once the
// first screen is up than in the first screen with text. Not sooner, for it
// slows the start of a window's renderer.
void warmUpFonts() {
  for (const bool bold : {false, true}) {
    Text sample;
    sample.content = "Zelquor";
    sample.bold = bold;
    rasterizeText(sample, 64, 32, 0.5f);
  }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, PicturePaths picturePaths, Log& log)
    : picturePaths_(std::move(picturePaths)), log_(log) {
  // SDL_image sets its decoders up on first use; once here, not on several threads at once.
  IMG_Init(IMG_INIT_PNG);
  workers_ = std::make_unique<TaskPool>();
  if (renderer != nullptr) setOutput(renderer);
}

void Renderer::setOutput(SDL_Renderer* renderer) {
  renderer_ = renderer;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    textureFormats_.assign(info.texture_formats, info.texture_formats + info.num_texture_formats);
  }
}

// SDL frees a renderer's textures along with it, so this object has to be destroyed while that
// renderer still exists.
Renderer::~Renderer() {
  for (auto& [name, texture] : pictures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  for (auto* cache : {&texts_, &rounded_}) {
    for (auto& [key, cached] : *cache) SDL_DestroyTexture(cached.texture);
  }
}

void Renderer::draw(const ElementTree& tree, Color background) {
  if (renderer_ == nullptr) return;
  ++drawCount_;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The width alone sets the scale: 1920 pixels across a canvas 960 wide make 2 pixels per unit,
  // used for heights as well.
  pixelsPerUnit_ = static_cast<float>(width) / tree.canvasSize().x;
  outputHeight_ = static_cast<float>(height);

  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, toByte(background.r), toByte(background.g), toByte(background.b), 255);
  SDL_RenderClear(renderer_);
  // Queues work for the whole tree before the first element is drawn, so that the walk below waits
  // only for what is unfinished. It needs pixelsPerUnit_ set, as the text keys depend on it.
  prepare(tree);
  tree.visitDrawOrder([this](Element element, const ElementFrame& frame, float alpha) {
    drawElement(element, frame, alpha);
  });
  dropUnused(texts_);
  dropUnused(rounded_);
  if (drawCount_ == 1) workers_->submit(warmUpFonts);
}

// Off the drawing thread: the file read and decoded, and converted so that
// making its texture is a plain copy.
Renderer::DecodedPicture Renderer::decodePicture(const std::filesystem::path& file, const std::vector<Uint32>& formats) {
  DecodedPicture decoded;
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (surface == nullptr) {
    decoded.error = SDL_GetError();
    return decoded;
  }
  decoded.opaque = isOpaque(surface);
  const auto format = textureFormatFor(*surface, formats);
  if (format && *format != surface->format->format) {
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, *format, 0)) {
      SDL_FreeSurface(surface);
      surface = converted;
    }
  }
  decoded.surface.reset(surface);
  return decoded;
}

void Renderer::prepare(const ElementTree& tree) {
  tree.visitDrawOrder([this](Element element, const ElementFrame& frame, float alpha) {
    if (const auto* text = element.view<Text>(); text && alpha > 0) requestText(*text, frame);
  });
  prefetch(tree);
}

// Collects the names under every root, then forgets pending decodes whose name is gone. A decode
// already queued still runs in the pool, but its result is discarded. Finished textures in
// pictures_ are not touched.
void Renderer::prefetch(const ElementTree& tree) {
  std::set<std::string_view> named;  // the tree's own strings, for this call
  requestPictures(tree.screenRoot(), named);
  for (const Element root : tree.persistentRoots()) requestPictures(root, named);
  requestPictures(tree.overlayRoot(), named);
  // A picture that left the tree before it was shown is let go.
  std::erase_if(decoding_, [&named](const auto& entry) { return named.count(std::string_view(entry.first)) == 0; });
}

// Hidden elements too: a result panel or the next card is decoded by the time it shows.
void Renderer::requestPictures(Element element, std::set<std::string_view>& named) {
  if (const auto* image = element.view<Image>(); image && image->picture.hasPixels()) {
    const std::string& name = image->picture.name;
    named.insert(name);
    // A name found in pictures_ is a texture or the null of a failed load; one in decoding_ is
    // pending. The path is looked up on the calling thread, and the worker gets its own copies of
    // path and formats, so it reads no member.
    if (pictures_.count(name) == 0 && decoding_.count(name) == 0) {
      decoding_.emplace(name, workers_->submit([file = picturePaths_(name), formats = textureFormats_] {
                          return decodePicture(file, formats);
                        }));
    }
  }
  for (int i = 0; i < element.childCount(); ++i) requestPictures(element.child(i), named);
}

void Renderer::requestText(const Text& text, const ElementFrame& frame) {
  const TextBox box = textBoxOf(frame);
  if (box.width < 1 || box.height < 1 || text.content.empty()) return;
  // Must be built from the same box values as in textTexture, or takeText would miss this result
  // and lay the text out again.
  const std::string key = textKey(text, box.width, box.height, box.pixelsPerUnit);
  if (texts_.count(key) != 0 || layingOut_.count(key) != 0) return;
  layingOut_.emplace(key, workers_->submit([text, box] {
                       return rasterizeText(text, box.width, box.height, box.pixelsPerUnit);
                     }));
}

// The box is rounded to whole output pixels, and the vertical scale sizes the font. A frame 200 by
// 50 units at scale 0.5 gives 100 by 25.
Renderer::TextBox Renderer::textBoxOf(const ElementFrame& frame) const {
  const Vec2 scale = pixelScaleOf(frame);
  return {static_cast<int>(std::lround(frame.local.width * scale.x)),
          static_cast<int>(std::lround(frame.local.height * scale.y)), scale.y};
}

// Waits until the worker has finished, or lays the text out here when nothing is pending. A future
// can be read only once, so its entry is erased.
Pixels Renderer::takeText(const std::string& key, const Text& text, int width, int height, float pixelsPerUnit) {
  const auto it = layingOut_.find(key);
  if (it == layingOut_.end()) return rasterizeText(text, width, height, pixelsPerUnit);
  Pixels pixels = it->second.get();
  layingOut_.erase(it);
  return pixels;
}

Renderer::DecodedPicture Renderer::takePicture(const std::string& name) {
  const auto it = decoding_.find(name);
  if (it == decoding_.end()) return decodePicture(picturePaths_(name), textureFormats_);
  DecodedPicture decoded = it->second.get();
  decoding_.erase(it);
  return decoded;
}

void Renderer::drawElement(Element element, const ElementFrame& frame, float alpha) {
  if (alpha <= 0) return;
  if (const auto* image = element.view<Image>()) {
    Color tint{1, 1, 1, 1};
    // The button's tint reaches its image only, and a disabled button keeps its disabled tint even
    // while pressed.
    if (const auto* button = element.view<Button>()) {
      if (!button->interactable) tint = button->disabledTint;
      else if (button->pressed) tint = button->pressedTint;
    }
    drawImage(*image, tint, frame, alpha);
  }
  if (const auto* text = element.view<Text>()) drawText(*text, frame, alpha);
  if (const auto* outline = element.view<Outline>(); outline && outline->shown) drawOutline(*outline, frame, alpha);
}

// Takes the lengths of the vectors (a, b) and (c, d), so turning an element leaves its pixel size
// unchanged: a = 0, b = 2 at 1.5 pixels per unit gives 3.
Vec2 Renderer::pixelScaleOf(const ElementFrame& frame) const {
  const Affine& m = frame.world;
  return {std::hypot(m.a, m.b) * pixelsPerUnit_, std::hypot(m.c, m.d) * pixelsPerUnit_};
}

Renderer::Corners Renderer::toPixels(const ElementFrame& frame, const Rect& local) const {
  const Vec2 corners[4] = {{local.x, local.y},
                           {local.x + local.width, local.y},
                           {local.x + local.width, local.y + local.height},
                           {local.x, local.y + local.height}};
  Corners result{};
  for (int i = 0; i < 4; ++i) {
    const Vec2 world = frame.world.apply(corners[i]);
    // World y runs up and SDL's runs down, hence the flip: with an output 600 high, y = 100 at 2
    // pixels per unit lands on 400.
    result.point[i] = {world.x * pixelsPerUnit_, outputHeight_ - world.y * pixelsPerUnit_};
  }
  return result;
}

void Renderer::fillQuad(const Corners& corners, SDL_Texture* texture, SDL_FRect uv, Color color) {
  const SDL_Color c{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  if (c.a == 0) return;
  const SDL_FPoint* p = corners.point;
  // Upright quads, the common case, go through the renderer's rectangle copy,
  // which is much faster than triangles in SDL's software renderer.
  if (p[0].y == p[1].y && p[1].x == p[2].x && p[0].x < p[1].x && p[3].y < p[0].y) {
    // Corner 3 is the upper left, where SDL's rectangle starts. Corners (10, 90), (60, 90), (60,
    // 40), (10, 40) give x 10, y 40, 50 by 50. Mirrored or turned quads fail the test above and go
    // on to the triangles.
    const SDL_FRect target{p[0].x, p[3].y, p[1].x - p[0].x, p[0].y - p[3].y};
    if (texture == nullptr) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &target);
      return;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Turns uv into whole texels and keeps at least one, as a nearly empty bar can round to
    // nothing: 0.002 of 100 texels is 0.2, so 0, raised to 1.
    const SDL_Rect source{static_cast<int>(std::lround(uv.x * width)), static_cast<int>(std::lround(uv.y * height)),
                          std::max(1, static_cast<int>(std::lround(uv.w * width))),
                          std::max(1, static_cast<int>(std::lround(uv.h * height)))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // A picture without see-through pixels, shown whole, needs no blending.
    const bool opaque = c.a == 255 && opaque_.count(texture) != 0;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, texture, &source, &target);
    // Back to blending, because the triangle path sets no mode and uses what the texture holds.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return;
  }
  // Corner order: lower-left, lower-right, upper-right, upper-left; v runs top down.
  const SDL_FPoint tex[4] = {
      {uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}, {uv.x + uv.w, uv.y}, {uv.x, uv.y}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {corners.point[i], c, tex[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

void Renderer::drawImage(const Image& image, Color tint, const ElementFrame& frame, float alpha) {
  Color color = multiply(image.color, tint);
  color.a *= alpha;
  Rect area = frame.local;
  SDL_Texture* texture = nullptr;
  SDL_FRect uv{0, 0, 1, 1};

  if (image.picture.valid()) {
    if (!image.picture.hasPixels()) return;
    texture = pictureTexture(image.picture.name);
    if (texture == nullptr) return;
    const Picture& p = image.picture;
    // In a source 256 high, a region at y 0 with height 64 starts at v = (256 - 0 - 64) / 256 =
    // 0.75.
    const float sw = static_cast<float>(p.sourceWidth), sh = static_cast<float>(p.sourceHeight);
    // Regions count y up from the bottom; textures count rows down from the top.
    uv = {p.region.x / sw, (sh - p.region.y - p.region.height) / sh, p.region.width / sw, p.region.height / sh};
    const float pw = static_cast<float>(p.width()), ph = static_cast<float>(p.height());
    if (image.fit == ImageFit::Contain) area = contained(area, pw, ph);
    if (image.fit == ImageFit::Cover) uv = covering(uv, area, pw, ph);
  } else if (image.cornerRadius > 0) {
    // The shape is made for the full area, before the fill cuts it, so a filling bar reuses one
    // texture instead of needing one for each width.
    const Vec2 scale = pixelScaleOf(frame);
    texture = roundedTexture(static_cast<int>(std::lround(area.width * scale.x)),
                             static_cast<int>(std::lround(area.height * scale.y)),
                             static_cast<int>(std::lround(image.cornerRadius * std::min(scale.x, scale.y))));
  }

  // The fill trims area and uv by the same share, so a picture is cut rather than squeezed.
  // Horizontal keeps the left part. Vertical keeps the bottom: at 0.25, uv.y moves down by three
  // quarters of uv.h while the area shrinks towards its lower edge.
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.fillMethod == FillMethod::Horizontal) {
    area.width *= fill;
    uv.w *= fill;
  } else if (image.fillMethod == FillMethod::Vertical) {
    area.height *= fill;
    uv.y += uv.h * (1 - fill);
    uv.h *= fill;
  }
  if (area.width <= 0 || area.height <= 0) return;
  fillQuad(toPixels(frame, area), texture, uv, color);
}

void Renderer::drawText(const Text& text, const ElementFrame& frame, float alpha) {
  const TextBox box = textBoxOf(frame);
  if (box.width < 1 || box.height < 1 || text.content.empty()) return;
  SDL_Texture* texture = textTexture(text, box.width, box.height, box.pixelsPerUnit);
  if (texture == nullptr) return;
  Color color = text.color;
  color.a *= alpha;
  fillQuad(toPixels(frame, frame.local), texture, {0, 0, 1, 1}, color);
}

void Renderer::drawOutline(const Outline& outline, const ElementFrame& frame, float alpha) {
  Color color = outline.color;
  color.a *= alpha;
  const Rect r = frame.local;
  const float w = outline.width;
  // The strips lie outside the frame. The horizontal ones take the corners and the side ones stop
  // at the frame's height, so none overlap and a half transparent colour stays even.
  const Rect edges[4] = {{r.x - w, r.y - w, r.width + 2 * w, w},
                         {r.x - w, r.y + r.height, r.width + 2 * w, w},
                         {r.x - w, r.y, w, r.height},
                         {r.x + r.width, r.y, w, r.height}};
  for (const Rect& edge : edges) fillQuad(toPixels(frame, edge), nullptr, {0, 0, 1, 1}, color);
}

// Textures ----------------------------------------------------------------------

SDL_Texture* Renderer::upload(int width, int height, const std::uint32_t* argb) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) {
    log_.error(std::string("Cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, argb, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* Renderer::pictureTexture(const std::string& name) {
  // A stored null counts as found, so a picture that failed is reported once and not read again.
  if (const auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  const DecodedPicture decoded = takePicture(name);
  SDL_Texture* texture = nullptr;
  if (decoded.surface) {
    texture = SDL_CreateTextureFromSurface(renderer_, decoded.surface.get());
    if (texture != nullptr && decoded.opaque) opaque_.insert(texture);
  }
  if (texture == nullptr) {
    log_.error("Cannot draw picture \"" + name + "\": " + (decoded.surface ? SDL_GetError() : decoded.error));
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  pictures_.emplace(name, texture);
  return texture;
}

SDL_Texture* Renderer::roundedTexture(int width, int height, int radius) {
  if (width < 1 || height < 1) return nullptr;
  const std::string key = std::to_string(width) + "x" + std::to_string(height) + "r" + std::to_string(radius);
  CachedTexture& cached = rounded_[key];
  cached.lastDrawn = drawCount_;
  if (cached.texture == nullptr) {
    const Pixels pixels = rasterizeRoundedRectangle(width, height, radius);
    cached.texture = upload(pixels.width, pixels.height, pixels.argb.data());
  }
  return cached.texture;
}

SDL_Texture* Renderer::textTexture(const Text& text, int width, int height, float pixelsPerUnit) {
  const std::string key = textKey(text, width, height, pixelsPerUnit);
  CachedTexture& cached = texts_[key];
  cached.lastDrawn = drawCount_;
  if (cached.texture == nullptr) {
    const Pixels pixels = takeText(key, text, width, height, pixelsPerUnit);
    if (!isValidUtf8(text.content)) {
      log_.error("Text with bytes that are not UTF-8, drawn with U+FFFD: \"" + printableExcerpt(text.content) + "\"");
    }
    if (pixels.missingGlyphs > 0) log_.error("No font shows every character of \"" + printableExcerpt(text.content) + "\"");
    // Text with no ink, such as spaces alone, comes back with width 0; its entry keeps a null
    // texture and drawText skips it.
    if (pixels.width > 0) cached.texture = upload(pixels.width, pixels.height, pixels.argb.data());
  }
  return cached.texture;
}

// Texts and shapes that were not drawn this time are let go; a changing clock
// would otherwise keep every second it ever showed.
void Renderer::dropUnused(std::map<std::string, CachedTexture>& cache) {
  std::erase_if(cache, [&](auto& entry) {
    // An entry missed in a single draw is freed, and made again if it returns. This relies on the
    // whole tree having been drawn first.
    if (entry.second.lastDrawn == drawCount_) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace platform::sdl
