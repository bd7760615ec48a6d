/*
 * Draws sprites, texts, particles and whole world frames through the SDL canvas and checks the
 * pixels that come out. Pictures are small PNG files written into a temporary folder, in colours
 * chosen so that one pixel tells which picture, half or frame was drawn. The first fixture draws
 * at the game's own 480 by 800 through the headless renderer; the second puts the same canvas on a
 * software renderer of a chosen size, to test the letterbox and the double-size pictures. Within a
 * test, drawings pile up until the next begin_frame, so a test that compares drawings in one place
 * starts a new frame between them.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/headless_renderer.h"
#include "runtime/world.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

// A row gives the name, the number of frames, the width and height, and then the origin inside the
// picture. The expected positions in the tests follow from these: spr_bar drawn at (100, 100)
// covers x 100 to 140 and, with its origin 5 down, y 95 to 105.
const rt::SpriteInfo kSprites[] = {
    {"spr_bar", 1, 40, 10, 0, 5},      // a bar whose origin is the middle of its left end
    {"spr_two", 2, 10, 10, 5, 5},      // frame 0 red, frame 1 green
    {"spr_missing", 1, 20, 20, 0, 0},  // no picture file
    {"bg", 1, 480, 800, 0, 0},
    {"spr_half", 1, 20, 10, 0, 0},     // left half red, right half green
};

// Writes a picture of one opaque colour. The function returns void because gtest's ASSERT macros
// need that; a failure is recorded in the running test instead of being handed back to the caller.
void write_png(const std::filesystem::path& path, int w, int h, rt::Rgb c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
  ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// Writes the picture of spr_half, whose size and split at x 10 must agree with its catalogue row.
// A picture of one colour would look the same mirrored or not, so the flip test needs these two
// halves.
void write_two_tone_png(const std::filesystem::path& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// The three colour checks leave gaps between them: a blended edge pixel such as (120, 0, 0) is
// neither black nor red. Probes are therefore placed a few pixels away from edges.
bool is_black(rt::Rgb c) { return c.r < 30 && c.g < 30 && c.b < 30; }
bool is_red(rt::Rgb c) { return c.r > 200 && c.g < 50 && c.b < 50; }
bool is_green(rt::Rgb c) { return c.g > 200 && c.r < 50 && c.b < 50; }

class HeadlessCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder has to be there before the pictures are saved, as IMG_SavePNG makes no folders.
    std::filesystem::create_directories(assets.path() / "png");
    // White, because a tint multiplies the picture's colours: a white bar takes on exactly the
    // tint it is drawn with.
    write_png(assets.path() / "png" / "spr_bar_0.png", 40, 10, rt::kWhite);
    write_png(assets.path() / "png" / "spr_two_0.png", 10, 10, {255, 0, 0});
    write_png(assets.path() / "png" / "spr_two_1.png", 10, 10, {0, 255, 0});
    write_two_tone_png(assets.path() / "png" / "spr_half_0.png");
    write_png(assets.path() / "png" / "bg.png", 480, 800, {0, 0, 255});  // no frame number
    renderer = std::make_unique<sdl::HeadlessRenderer>(catalogue, sdl::AssetPaths(assets.path()));
    ASSERT_TRUE(renderer->ok());
    // Opens the first frame for the test body, so a test calls begin_frame itself just when it
    // wants a fresh picture.
    canvas().begin_frame();
  }
  rt::Canvas& canvas() { return renderer->canvas(); }
  rt::Rgb at(int x, int y) { return renderer->pixel(x, y); }

  // The box of every pixel that is not black, in the area given.
  SDL_Rect lit_box(int x0, int y0, int x1, int y1) {
    // The right and bottom limits are exclusive, and the box starts inside out. If nothing is lit
    // it stays so and the size comes out negative: lit_box(0, 300, 480, 500) on a black frame
    // gives a width of -480, which fails the "no text drawn" checks.
    int l = x1, t = y1, r = x0 - 1, b = y0 - 1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (!is_black(at(x, y))) {
          l = std::min(l, x);
          r = std::max(r, x);
          t = std::min(t, y);
          b = std::max(b, y);
        }
    return {l, t, r - l + 1, b - t + 1};
  }

  // Members are destroyed in reverse order, so the renderer goes before the catalogue and the
  // folder it was built from.
  sdl_test::TempDir assets;
  rt::SpriteCatalogue catalogue{kSprites};
  std::unique_ptr<sdl::HeadlessRenderer> renderer;
};

// Probes points just inside and outside the place where the turned or scaled bar should lie. With
// yscale 3 the bar is 30 high and its origin 15 down, so it covers y 85 to 115: 112 is lit and 118
// is not. A positive angle turns counter-clockwise on a screen whose y grows downwards, so at 90
// degrees the bar points up, over y 60 to 100.
TEST_F(HeadlessCanvas, SpritesScaleMirrorAndTurnAboutTheirOrigin) {
  struct Probe {
    int x, y;
    bool lit;
  };
  struct Case {
    const char* what;
    double xscale, yscale, angle;
    std::vector<Probe> probes;
  } cases[] = {
      {"plain", 1, 1, 0, {{120, 100, true}, {138, 102, true}, {95, 100, false}, {145, 100, false}, {120, 107, false}}},
      {"wider", 2, 1, 0, {{175, 100, true}, {185, 100, false}}},
      {"taller", 1, 3, 0, {{120, 112, true}, {120, 118, false}, {120, 88, true}}},
      {"mirrored", -1, 1, 0, {{80, 100, true}, {65, 100, true}, {110, 100, false}}},
      {"quarter turn counter-clockwise", 1, 1, 90, {{100, 80, true}, {100, 65, true}, {100, 115, false}, {120, 100, false}}},
      {"quarter turn clockwise", 1, 1, -90, {{100, 120, true}, {100, 85, false}}},
      {"half turn", 1, 1, 180, {{80, 100, true}, {120, 100, false}}},
  };
  for (const auto& c : cases) {
    // The cases share one place on the screen, so the bar of the case before must be gone or it
    // would light this one's dark probes.
    canvas().begin_frame();
    canvas().sprite("spr_bar", 0, 100, 100, c.xscale, c.yscale, c.angle, {255, 0, 0}, 1);
    for (const auto& p : c.probes) {
      rt::Rgb px = at(p.x, p.y);
      EXPECT_EQ(is_red(px), p.lit) << c.what << " at " << p.x << "," << p.y;
      // An unlit probe must be black, not merely something other than red, so a faint or wrongly
      // coloured trace fails too.
      EXPECT_TRUE(p.lit || is_black(px)) << c.what << " at " << p.x << "," << p.y;
    }
  }
}

// The origin is the picture's top left corner, so a negative scale throws the picture to the other
// side of the point. Mirrored at x 200, the red half stays next to the origin, at 190 to 200, and
// the green half lands at 180 to 190. A vertical flip leaves red on the left.
TEST_F(HeadlessCanvas, MirroringFlipsThePicture) {
  canvas().sprite("spr_half", 0, 100, 100, 1, 1, 0, rt::kWhite, 1);
  EXPECT_TRUE(is_red(at(105, 105)));
  EXPECT_TRUE(is_green(at(115, 105)));
  canvas().sprite("spr_half", 0, 200, 100, -1, 1, 0, rt::kWhite, 1);  // covers 180..200
  EXPECT_TRUE(is_green(at(185, 105)));
  EXPECT_TRUE(is_red(at(195, 105)));
  canvas().sprite("spr_half", 0, 100, 200, 1, -1, 0, rt::kWhite, 1);  // covers y 190..200
  EXPECT_TRUE(is_red(at(105, 195)));
}

// Each channel of the white bar is multiplied by the tint and then by the alpha over black: (0,
// 200, 100) at 0.5 gives (0, 100, 50), with a little room for rounding. The second bar, at alpha
// 0, goes to a place not drawn on before, so any trace of it would show.
TEST_F(HeadlessCanvas, TintAndAlphaColourTheSprite) {
  canvas().sprite("spr_bar", 0, 100, 100, 1, 1, 0, {0, 200, 100}, 0.5);
  rt::Rgb px = at(120, 100);
  EXPECT_NEAR(px.r, 0, 2);
  EXPECT_NEAR(px.g, 100, 3);
  EXPECT_NEAR(px.b, 50, 3);
  canvas().sprite("spr_bar", 0, 100, 200, 1, 1, 0, rt::kWhite, 0);
  EXPECT_TRUE(is_black(at(120, 200)));
}

TEST_F(HeadlessCanvas, FramesPickTheirPictureAndWrapAround) {
  canvas().sprite("spr_two", 0, 20, 20, 1, 1, 0, rt::kWhite, 1);
  canvas().sprite("spr_two", 1, 40, 20, 1, 1, 0, rt::kWhite, 1);
  // Frame 3 of a sprite with two frames wraps to 3 mod 2 = 1, the green one.
  canvas().sprite("spr_two", 3, 60, 20, 1, 1, 0, rt::kWhite, 1);
  EXPECT_TRUE(is_red(at(20, 20)));
  EXPECT_TRUE(is_green(at(40, 20)));
  EXPECT_TRUE(is_green(at(60, 20)));
}

TEST_F(HeadlessCanvas, MissingPictureIsAPlaceholderOfItsCatalogueSize) {
  canvas().sprite("spr_missing", 0, 300, 300, 1, 1, 0, rt::kWhite, 1);
  // The area searched is wider than the placeholder on every side, so one that is too large or out
  // of place shows in the box. The origin is (0, 0), hence a corner at exactly (300, 300).
  SDL_Rect box = lit_box(280, 280, 340, 340);
  EXPECT_EQ(box.x, 300);
  EXPECT_EQ(box.y, 300);
  EXPECT_EQ(box.w, 20);
  EXPECT_EQ(box.h, 20);
  // Names not in the catalogue draw nothing.
  canvas().sprite("spr_unknown", 0, 400, 400, 1, 1, 0, rt::kWhite, 1);
  EXPECT_TRUE(is_black(at(400, 400)));
}

// Probes the first and the last pixel of the screen. The fixture saved this picture as bg.png, so
// the test also needs the canvas to find a background whose file name has no frame number.
TEST_F(HeadlessCanvas, BackgroundCoversTheScreen) {
  canvas().background("bg", 0, 0);
  EXPECT_EQ(at(0, 0), (rt::Rgb{0, 0, 255}));
  EXPECT_EQ(at(479, 799), (rt::Rgb{0, 0, 255}));
}

TEST_F(HeadlessCanvas, TextsAlignOnTheirPoint) {
  using H = rt::HAlign;
  using V = rt::VAlign;
  struct Case {
    H h;
    V v;
  } cases[] = {{H::left, V::top},    {H::center, V::middle}, {H::right, V::bottom},
               {H::center, V::top}, {H::left, V::bottom},   {H::right, V::middle}};
  for (const auto& c : cases) {
    canvas().begin_frame();
    canvas().text("font0", "Level 12", 240, 400, rt::kWhite, c.h, c.v);
    SDL_Rect b = lit_box(0, 300, 480, 500);
    ASSERT_GT(b.w, 40) << "no text drawn";
    EXPECT_GT(b.h, 12);
    // Measured from the lit pixels, not from font metrics, which is why the checks below allow a
    // few pixels.
    const int cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    std::string where = std::to_string(static_cast<int>(c.h)) + "/" + std::to_string(static_cast<int>(c.v));
    const int left = b.x, right = b.x + b.w;
    // Picks the part of the ink that the alignment should put on x 240: its left edge, its middle,
    // or the end just past its last column.
    const int expected_x = c.h == H::left ? left : c.h == H::center ? cx : right;
    EXPECT_NEAR(expected_x, 240, 4) << where;
    // Glyphs sit inside the line's height, so vertical edges are looser than horizontal ones.
    if (c.v == V::top) {
      EXPECT_TRUE(b.y >= 400 && b.y < 410) << where;
    } else if (c.v == V::middle) {
      EXPECT_NEAR(cy, 400, 5) << where;
    } else {
      EXPECT_TRUE(b.y + b.h <= 400 && b.y + b.h > 388) << where;
    }
  }
}

// Compares the height of one capital H in the three fonts, so the order is tested without fixing
// any size in pixels.
TEST_F(HeadlessCanvas, FontsHaveTheirSizesAndTextsTheirColour) {
  int heights[3];
  const char* fonts[] = {"font1", "font0", "font2"};
  for (int i = 0; i < 3; ++i) {
    canvas().begin_frame();
    canvas().text(fonts[i], "H", 100, 100, {241, 108, 86}, rt::HAlign::left, rt::VAlign::top);
    heights[i] = lit_box(90, 90, 200, 200).h;
  }
  EXPECT_LT(heights[0], heights[1]);  // level numbers are smaller than texts,
  EXPECT_LT(heights[1], heights[2]);  // texts smaller than titles
  canvas().begin_frame();
  canvas().text("font2", "H", 100, 100, {241, 108, 86}, rt::HAlign::left, rt::VAlign::top);
  SDL_Rect b = lit_box(90, 90, 200, 200);
  // The middle of the H's left stem is solid text colour.
  bool found = false;
  // Edge pixels are blended with the background, so one pixel of exactly the text colour in the
  // middle row is enough.
  for (int x = b.x; x < b.x + b.w && !found; ++x) found = at(x, b.y + b.h / 2) == rt::Rgb{241, 108, 86};
  EXPECT_TRUE(found);
}

// An outlined text keeps the plain text's place and colour, and rings it with the outline
// colour three pixels wide on every side, so it reads over any picture.
TEST_F(HeadlessCanvas, OutlinedTextsRingThePlainTextInTheOutlineColour) {
  const rt::Rgb fill{255, 0, 0}, ring{0, 255, 0};
  canvas().text("font0", "6", 100, 100, fill, rt::HAlign::left, rt::VAlign::middle);
  const SDL_Rect plain = lit_box(60, 60, 160, 140);
  ASSERT_GT(plain.w, 5) << "no text drawn";
  canvas().begin_frame();
  // The last argument is the room the text may take; 0 means no limit.
  canvas().outlined_text("font0", "6", 100, 100, fill, ring, rt::HAlign::left,
                         rt::VAlign::middle, 0);
  const SDL_Rect outlined = lit_box(60, 60, 160, 140);
  // Three pixels of ring on each side move the box's corner by -3 in both directions and add 6 to
  // its width and height.
  EXPECT_NEAR(outlined.x, plain.x - 3, 1);
  EXPECT_NEAR(outlined.y, plain.y - 3, 1);
  EXPECT_NEAR(outlined.w, plain.w + 6, 2);
  EXPECT_NEAR(outlined.h, plain.h + 6, 2);
  int fill_pixels = 0, ring_pixels = 0;
  for (int y = outlined.y; y < outlined.y + outlined.h; ++y)
    for (int x = outlined.x; x < outlined.x + outlined.w; ++x) {
      fill_pixels += is_red(at(x, y));
      ring_pixels += is_green(at(x, y));
    }
  EXPECT_GT(fill_pixels, 20);
  EXPECT_GT(ring_pixels, 20);
  // Every edge of the ring's box is outline, not fill: the fill lies wholly inside it.
  for (int x = outlined.x; x < outlined.x + outlined.w; ++x) {
    EXPECT_FALSE(is_red(at(x, outlined.y))) << x;
    EXPECT_FALSE(is_red(at(x, outlined.y + outlined.h - 1))) << x;
  }
}

// A text given less room than it needs is drawn smaller, outline included, and keeps the point
// it is aligned on; one that has room enough is drawn exactly as with no limit.
TEST_F(HeadlessCanvas, OutlinedTextsShrinkToTheRoomTheyAreGiven) {
  // Draws the text alone in a fresh frame and returns the box of its ink, outline included, so the
  // boxes of different calls can be compared.
  const rt::Rgb fill{255, 0, 0}, ring{0, 255, 0};
  const auto drawn = [&](double room, rt::HAlign h) {
    canvas().begin_frame();
    canvas().outlined_text("font0", "Ice cream pack", 240, 400, fill, ring, h,
                           rt::VAlign::middle, room);
    return lit_box(0, 300, 480, 500);
  };
  const SDL_Rect free = drawn(0, rt::HAlign::center);
  ASSERT_GT(free.w, 150) << "no text drawn";
  // Ten pixels more than the unlimited ink is room enough, so the text must not shrink at all.
  const SDL_Rect roomy = drawn(free.w + 10, rt::HAlign::center);
  EXPECT_EQ(roomy.x, free.x);
  EXPECT_EQ(roomy.w, free.w);
  EXPECT_EQ(roomy.h, free.h);

  struct Case {
    rt::HAlign h;
    int room;
  } const cases[] = {{rt::HAlign::center, 150}, {rt::HAlign::left, 120}, {rt::HAlign::right, 170}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    const SDL_Rect b = drawn(c.room, c.h);
    EXPECT_LE(b.w, c.room);
    // The lower bound catches a text shrunk too far: for a room of 120, the ink must be wider than
    // 102 and at most 120.
    EXPECT_GT(b.w, c.room * 0.85);  // the largest size that fits, in whole font sizes
    EXPECT_LT(b.h, free.h);  // smaller in both directions
    // The line's box is scaled about its middle; the glyphs sit a little above that middle.
    EXPECT_NEAR(b.y + b.h / 2.0, free.y + free.h / 2.0, 3);
    // The point that must stay at x 240 depends on the alignment, as in the alignment test above.
    const int anchor = c.h == rt::HAlign::left    ? b.x
                       : c.h == rt::HAlign::right ? b.x + b.w
                                                  : b.x + b.w / 2;
    EXPECT_NEAR(anchor, 240, 3);
  }
}

// Each string differs, so none can reuse an entry made for another. After twice as many texts as
// the cache holds, the count must equal the bound exactly: less would mean texts were not kept,
// more that old ones were not dropped.
TEST_F(HeadlessCanvas, RenderedTextsAreCachedWithinABound) {
  auto* c = renderer->sdl_canvas();
  for (int i = 0; i < 2 * static_cast<int>(sdl::SdlCanvas::kTextCacheSize); ++i)
    c->text("font0", "Points: " + std::to_string(i), 10, 10, rt::kWhite, rt::HAlign::left,
            rt::VAlign::top);
  EXPECT_EQ(c->cached_texts(), sdl::SdlCanvas::kTextCacheSize);
}

// The last argument of particle is its age. Spread is read from the width of the lit box and
// fading from the red channel at the centre, so the young smoke is measured before a new frame
// clears it for the older one.
TEST_F(HeadlessCanvas, SmokeSpreadsAndFadesSnowIsASmallFlake) {
  const rt::Rgb colour{194, 170, 114};
  canvas().particle(rt::EffectKind::smoke, rt::EffectSize::medium, 120, 120, colour, 0);
  SDL_Rect young = lit_box(0, 0, 240, 240);
  int young_level = at(120, 120).r;
  canvas().begin_frame();
  canvas().particle(rt::EffectKind::smoke, rt::EffectSize::medium, 120, 120, colour, 20);
  SDL_Rect old = lit_box(0, 0, 240, 240);
  int old_level = at(120, 120).r;
  EXPECT_GT(young.w, 10);
  EXPECT_GT(old.w, young.w);          // spreads
  EXPECT_LT(old_level, young_level);  // fades
  canvas().begin_frame();
  canvas().particle(rt::EffectKind::snow, rt::EffectSize::small, 300, 300, rt::kWhite, 5);
  EXPECT_GT(at(300, 300).r, 150);
  SDL_Rect flake = lit_box(280, 280, 320, 320);
  EXPECT_LE(flake.w, 8);
  EXPECT_GE(flake.w, 2);
}

TEST_F(HeadlessCanvas, AWorldFrameIsWrittenAsA480By800Png) {
  rt::World world(catalogue);
  // A made-up object type that draws a sprite and a text, and one drawn by its sprite alone.
  rt::Canvas* target = &renderer->canvas();
  // The draw callback receives the world and the instance but no canvas, so it captures a pointer
  // to the one that step_frame is given below; both must be the same for everything to land in one
  // picture.
  rt::ObjectType label{"label"};
  label.on_draw = [target](rt::World&, rt::Instance& self) {
    target->sprite("spr_two", 1, self.x, self.y, 4, 4, 0, rt::kWhite, 1);
    target->text("font2", "Toffelix", 240, 60, {241, 108, 86}, rt::HAlign::center, rt::VAlign::top);
  };
  rt::ObjectType bar{"bar"};
  bar.sprite = "spr_bar";
  world.add_room({"r", 480, 800, {{&label, 240, 400}, {&bar, 20, 700}}, {}});
  world.goto_room("r");
  world.create_effect(rt::EffectKind::smoke, rt::EffectSize::large, 240, 600, {194, 170, 114});
  world.step_frame(renderer->canvas());

  auto file = assets.path() / "frame.png";
  ASSERT_TRUE(renderer->save_png(file.string()));
  SDL_Surface* s = IMG_Load(file.string().c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 480);
  EXPECT_EQ(s->h, 800);
  SDL_FreeSurface(s);
  // The 10 by 10 sprite at scale 4 is centred on (240, 400) and covers y 380 to 420, so (240, 440)
  // lies clear of it.
  EXPECT_TRUE(is_green(at(240, 400)));        // the label's sprite
  EXPECT_TRUE(is_black(at(240, 440)));
  EXPECT_EQ(at(40, 700), rt::kWhite);          // the bar, drawn by its sprite
  EXPECT_GT(lit_box(100, 50, 380, 110).w, 100);  // the title
  EXPECT_FALSE(is_black(at(240, 600)));        // the smoke above everything
}

// Saving must report failure through its result and not create the folders on the way.
TEST_F(HeadlessCanvas, ScreenshotToAFolderThatDoesNotExistFails) {
  EXPECT_FALSE(renderer->save_png((assets.path() / "no" / "such" / "x.png").string()));
}

}  // namespace

namespace {

// The canvas on a larger output, as in a resized or high-DPI window.
class ScaledCanvas : public ::testing::Test {
 protected:
  // Builds the canvas on a surface of the given output size and opens its first frame. The
  // letterbox is set before begin_frame, so that frame is already drawn with it.
  void make(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    canvas = std::make_unique<sdl::SdlCanvas>(renderer, catalogue, sdl::AssetPaths(assets.path()));
    canvas->set_output(sdl::Letterbox::fit(w, h));
    canvas->begin_frame();
  }
  void TearDown() override {
    // The order matters: the canvas works through the renderer, and the renderer draws into the
    // surface, so each goes before what it uses. The null checks cover a make that stopped half
    // way, since TearDown runs after a failed test too.
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  rt::Rgb at(int x, int y) {
    // SDL may hold draw calls back in a batch, so they are flushed before the surface's memory is
    // read.
    SDL_RenderFlush(renderer);
    // The pitch counts bytes and may be more than four times the width, so the row is found with a
    // byte pointer before it is read as 32-bit pixels.
    auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    Uint8 r, g, b;
    SDL_GetRGB(reinterpret_cast<const std::uint32_t*>(row)[x], surface->format, &r, &g, &b);
    return {r, g, b};
  }

  sdl_test::TempDir assets;
  rt::SpriteCatalogue catalogue{kSprites};
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<sdl::SdlCanvas> canvas;
};

// The scale is the smaller of 1200 / 480 = 2.5 and 1000 / 800 = 1.25. The screen is then 600 wide,
// and half of the 600 left over goes to each side. The second background would start at 300 - 125
// = 175, so without clipping it would colour the pixel at x 299.
TEST_F(ScaledCanvas, DrawsInsideTheLetterboxAndLeavesTheBarsBlack) {
  std::filesystem::create_directories(assets.path() / "png");
  write_png(assets.path() / "png" / "bg_0.png", 480, 800, {0, 0, 255});
  make(1200, 1000);  // scale 1.25, screen at x 300..900
  canvas->background("bg", 0, 0);
  canvas->background("bg", -100, 0);  // reaches over the left bar: clipped
  EXPECT_TRUE(is_black(at(299, 500)));
  EXPECT_EQ(at(300, 500), (rt::Rgb{0, 0, 255}));
  EXPECT_EQ(at(899, 999), (rt::Rgb{0, 0, 255}));
  EXPECT_TRUE(is_black(at(900, 500)));
}

// The two files differ in colour, so green proves that the double-size picture was taken. Its 20
// pixels must still count as 10 game units: with origin (5, 5) the sprite spans 95 to 105, which
// is 190 to 210 in the output. If its file size were used as its game size, the probes at 189 and
// 211 would be lit.
TEST_F(ScaledCanvas, LargeOutputsUseTheDoubleSizePictures) {
  std::filesystem::create_directories(assets.path() / "png");
  std::filesystem::create_directories(assets.path() / "png@2x");
  write_png(assets.path() / "png" / "spr_two_0.png", 10, 10, {255, 0, 0});
  write_png(assets.path() / "png@2x" / "spr_two_0.png", 20, 20, {0, 255, 0});
  make(960, 1600);  // scale 2
  canvas->sprite("spr_two", 0, 100, 100, 1, 1, 0, rt::kWhite, 1);
  EXPECT_TRUE(is_green(at(200, 200)));
  EXPECT_TRUE(is_green(at(191, 191)));  // the 10 x 10 sprite covers 20 x 20 pixels
  EXPECT_TRUE(is_black(at(189, 200)));
  EXPECT_TRUE(is_black(at(211, 200)));
}

}  // namespace
