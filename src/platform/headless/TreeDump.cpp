#include "platform/headless/TreeDump.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <type_traits>

#include "platform/Behaviour.h"
#include "platform/ElementParts.h"
#include "platform/ValidUtf8.h"

namespace platform::headless {

namespace {

// JSON has no literal for infinity or NaN, so both number() and exact() write null for them.
std::string number(double value) {
  if (!std::isfinite(value)) return "null";
  return formatFloat(static_cast<float>(value));
}

// Keeps ten significant digits where number() goes through float. At 100000 seconds neighbouring
// floats lie about 0.008 apart, too coarse to tell single frames apart.
std::string exact(double value) {
  if (!std::isfinite(value)) return "null";
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

std::string list(std::initializer_list<double> values) {
  std::string out = "[";
  // The size is still 1, the opening bracket alone, before the first value, so that one gets no
  // comma.
  for (double v : values) out += (out.size() > 1 ? ", " : "") + number(v);
  return out + "]";
}

std::string colour(Color c) { return list({c.r, c.g, c.b, c.a}); }

// The map is sorted by name, so the same flags come out in the same order in each dump.
std::string flagObject(const std::map<std::string, bool>& flags) {
  std::string out = "{";
  for (const auto& [name, value] : flags) {
    out += (out.size() > 1 ? ", " : "") + jsonString(name) + ": " + (value ? "true" : "false");
  }
  return out + "}";
}

// Receives the fields a part describes and writes each as a JSON member.
// Only the exact types below are written, so a field of a new type asks for
// its format here instead of being converted to a near one.
class FieldWriter {
 public:
  explicit FieldWriter(std::string& out) : out_(out) {}

  void operator()(std::string_view key, const std::string& value) { put(key, jsonString(value)); }
  void operator()(std::string_view key, const Picture& value) { put(key, jsonString(value.name)); }
  void operator()(std::string_view key, Color value) { put(key, colour(value)); }
  void operator()(std::string_view key, float value) { put(key, number(value)); }
  void operator()(std::string_view key, bool value) { put(key, value ? "true" : "false"); }
  void operator()(std::string_view key, const std::map<std::string, bool>& flags) { put(key, flagObject(flags)); }
  // A template matches an unlisted type exactly and so wins over the overloads above. Without it
  // an int field, for example, could convert to float or bool; deleted, it stops the build
  // instead.
  template <class T>
  void operator()(std::string_view, const T&) = delete;

 private:
  // Each member brings its own leading comma, so the object in out_ must already be open and hold
  // at least one member. element() sees to that by writing the name first.
  void put(std::string_view key, const std::string& value) { out_ += ", " + jsonString(key) + ": " + value; }

  std::string& out_;
};

// True for part types whose describe() accepts a FieldWriter; parts() skips the others at compile
// time.
template <class P>
concept Described = requires(const P& part, FieldWriter& fields) { part.describe(fields); };

void parts(Element e, std::string& out) {
  FieldWriter fields(out);
  ElementParts::forEach([&](auto type) {
    using P = typename decltype(type)::type;
    if constexpr (Described<P>) {
      const P* part = e.view<P>();
      // Leaves only the lambda for this part type; forEach goes on with the next type.
      if (part == nullptr) return;
      part->describe(fields);
      // How the layout fitted the text to its box comes with it.
      if constexpr (std::is_same_v<P, Text>) {
        out += ", \"fontSize\": " + number(e.shownFontSize());
        // The member is left out when the element has no text ink to report.
        if (const auto ink = e.textInk()) out += ", \"ink\": " + list({ink->x, ink->y, ink->width, ink->height});
      }
    }
  });
}

void element(Element e, std::string& out) {
  const Rect r = e.worldRect();
  const Vec2 anchored = e.anchoredPosition();
  out += "{\"name\": " + jsonString(e.name()) + ", \"tag\": " + jsonString(e.tag());
  // Two string literals cannot be joined with +, so the first is made a std::string.
  out += std::string(", \"active\": ") + (e.activeSelf() ? "true" : "false");
  out += std::string(", \"visible\": ") + (e.visible() ? "true" : "false");
  out += ", \"rect\": " + list({r.x, r.y, r.width, r.height}) + ", \"anchored\": " + list({anchored.x, anchored.y});
  parts(e, out);
  // An element without behaviours has no such member, whereas "children" is written even when it
  // is empty.
  if (const auto behaviours = e.behaviours(); !behaviours.empty()) {
    out += ", \"behaviours\": [";
    for (std::size_t i = 0; i < behaviours.size(); ++i) out += (i ? ", " : "") + jsonString(behaviours[i]->typeName());
    out += "]";
  }
  out += ", \"children\": [";
  const auto children = e.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i) out += ", ";
    element(children[i], out);
  }
  out += "]}";
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    const Utf8Character c = firstUtf8Character(text);
    // The view stays usable after remove_prefix, which moves the start of text and leaves the
    // characters alone.
    const std::string_view bytes = text.substr(0, c.length);
    text.remove_prefix(c.length);
    if (!c.valid) {
      out += kReplacementCharacter;
    } else if (c.codePoint == '"' || c.codePoint == '\\') {
      out += '\\';
      out += bytes;
    } else if (c.codePoint == '\n') {
      out += "\\n";
    } else if (isControlCharacter(c.codePoint)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c.codePoint));
      out += escaped;
    } else {
      out += bytes;
    }
  }
  return out + "\"";
}

namespace {

// How much the engine's containers hold, for tests that a long session
// stays within bounds.
std::string held(Engine& engine) {
  const ElementTree& tree = engine.tree();
  const std::pair<const char*, std::size_t> counts[] = {
      {"elements", tree.elementCount()},
      {"elementSlots", tree.slotCount()},
      {"behaviourSlots", tree.behaviourSlotCount()},
      {"sequences", engine.sequences().count()},
      {"pendingResults", engine.results().size()},
      {"logLines", engine.log().lines().size()},
  };
  std::string out = "{";
  for (const auto& [name, count] : counts) {
    if (out.size() > 1) out += ", ";
    out += jsonString(name) + ": " + std::to_string(count);
  }
  return out + "}";
}

}  // namespace

std::string dumpJson(Engine& engine) {
  ElementTree& tree = engine.tree();
  const Vec2 canvas = tree.canvasSize();
  std::string out = "{\"screen\": " + jsonString(engine.screens().active());
  out += ", \"timeScale\": " + number(engine.time().timeScale());
  out += ", \"gameTime\": " + exact(engine.time().gameTime());
  out += std::string(", \"hidden\": ") + (engine.time().hidden() ? "true" : "false");
  const Rect& window = tree.playArea().window;
  out += ", \"canvas\": " + list({canvas.x, canvas.y});
  out += ", \"window\": " + list({window.x, window.y, window.width, window.height});
  out += ", \"held\": " + held(engine);
  out += ", \"root\": ";
  element(tree.screenRoot(), out);
  out += ", \"persistent\": [";
  const auto persistent = tree.persistentRoots();
  for (std::size_t i = 0; i < persistent.size(); ++i) {
    if (i) out += ", ";
    element(persistent[i], out);
  }
  out += "], \"overlay\": ";
  const Element overlay = tree.overlayRoot();
  if (overlay.childCount() == 0) {
    out += "null";
  } else {
    element(overlay, out);
  }
  return out + "}\n";
}

}  // namespace platform::headless
