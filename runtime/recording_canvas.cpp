/*
 * Turns each drawing call into a Call appended to calls, so the vector's order is the drawing
 * order, and finds recorded calls by kind, text or name. The queries return pointers into calls,
 * which stay valid only until another drawing call or begin_frame changes the vector.
 */
#include "runtime/recording_canvas.h"

namespace rt {

void RecordingCanvas::sprite(std::string_view sprite, int frame, double x, double y,
                             double xscale, double yscale, double angle, Rgb tint, double alpha) {
  Call c{Call::Kind::sprite, std::string(sprite)};
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.colour = tint;
  c.alpha = alpha;
  calls.push_back(std::move(c));
}

void RecordingCanvas::background(std::string_view name, double x, double y) {
  Call c{Call::Kind::background, std::string(name)};
  c.x = x;
  c.y = y;
  calls.push_back(std::move(c));
}

void RecordingCanvas::text(std::string_view font, std::string_view text, double x, double y,
                           Rgb colour, HAlign halign, VAlign valign) {
  Call c{Call::Kind::text, std::string(font), std::string(text)};
  c.x = x;
  c.y = y;
  c.colour = colour;
  c.halign = halign;
  c.valign = valign;
  calls.push_back(std::move(c));
}

void RecordingCanvas::outlined_text(std::string_view font, std::string_view text, double x,
                                    double y, Rgb colour, Rgb outline, HAlign halign,
                                    VAlign valign, double max_width) {
  // An outlined text is recorded as a text call, so texts() and texts_equal() find it too; a set
  // outline tells it apart. text() must run first, since only then is calls.back() this entry.
  this->text(font, text, x, y, colour, halign, valign);
  calls.back().outline = outline;
  calls.back().max_width = max_width;
}

void RecordingCanvas::particle(EffectKind kind, EffectSize size, double x, double y, Rgb colour,
                               int age) {
  Call c{Call::Kind::particle};
  c.effect = kind;
  c.effect_size = size;
  c.x = x;
  c.y = y;
  c.colour = colour;
  // frame carries the age here: a particle drawn at age 12 is recorded with frame 12.
  c.frame = age;
  calls.push_back(std::move(c));
}

std::vector<const RecordingCanvas::Call*> RecordingCanvas::texts() const {
  std::vector<const Call*> out;
  for (const auto& c : calls)
    if (c.kind == Call::Kind::text) out.push_back(&c);
  return out;
}

std::vector<const RecordingCanvas::Call*> RecordingCanvas::texts_equal(
    std::string_view text) const {
  std::vector<const Call*> out;
  for (const auto& c : calls)
    if (c.kind == Call::Kind::text && c.text == text) out.push_back(&c);
  return out;
}

std::vector<const RecordingCanvas::Call*> RecordingCanvas::sprites_named(
    std::string_view sprite) const {
  // The kind is tested as well because name also holds backgrounds and fonts, and a background of
  // the same name must not match.
  std::vector<const Call*> out;
  for (const auto& c : calls)
    if (c.kind == Call::Kind::sprite && c.name == sprite) out.push_back(&c);
  return out;
}

}  // namespace rt
