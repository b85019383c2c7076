#include "platform/headless/TreeDump.h"

#include <cmath>
#include <cstdio>

#include "platform/Behaviour.h"

namespace platform::headless {

namespace {

std::string number(double value) {
  if (!std::isfinite(value)) return "null";
  return formatFloat(static_cast<float>(value));
}

std::string exact(double value) {
  if (!std::isfinite(value)) return "null";
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

std::string list(std::initializer_list<double> values) {
  std::string out = "[";
  for (double v : values) out += (out.size() > 1 ? ", " : "") + number(v);
  return out + "]";
}

std::string colour(Color c) { return list({c.r, c.g, c.b, c.a}); }

void element(Element e, std::string& out) {
  const Rect r = e.worldRect();
  const Vec2 anchored = e.anchoredPosition();
  out += "{\"name\": " + jsonString(e.name()) + ", \"tag\": " + jsonString(e.tag());
  out += std::string(", \"active\": ") + (e.activeSelf() ? "true" : "false");
  out += std::string(", \"visible\": ") + (e.visible() ? "true" : "false");
  out += ", \"rect\": " + list({r.x, r.y, r.width, r.height}) + ", \"anchored\": " + list({anchored.x, anchored.y});
  if (const auto* text = e.view<Text>()) {
    out += ", \"text\": " + jsonString(text->content) + ", \"textColor\": " + colour(text->color);
  }
  if (const auto* image = e.view<Image>()) {
    out += ", \"picture\": " + jsonString(image->picture.name) + ", \"imageColor\": " + colour(image->color);
    out += ", \"fill\": " + number(image->fillAmount);
  }
  if (const auto* button = e.view<Button>()) out += std::string(", \"interactable\": ") + (button->interactable ? "true" : "false");
  if (const auto* fade = e.view<FadeGroup>()) out += ", \"alpha\": " + number(fade->alpha);
  if (const auto* animator = e.view<Animator>()) {
    out += ", \"flags\": {";
    bool first = true;
    for (const auto& [name, value] : animator->flags()) {
      out += (first ? "" : ", ") + jsonString(name) + ": " + (value ? "true" : "false");
      first = false;
    }
    out += "}";
  }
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
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string dumpJson(Engine& engine) {
  ElementTree& tree = engine.tree();
  const Vec2 canvas = tree.canvasSize();
  std::string out = "{\"screen\": " + jsonString(engine.screens().active());
  out += ", \"timeScale\": " + number(engine.time().timeScale());
  out += ", \"gameTime\": " + exact(engine.time().gameTime());
  out += ", \"canvas\": " + list({canvas.x, canvas.y});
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
