// Picture sharing: the JPEG written to the data folder (screenshot or given picture), the waits
// before the share sheet, the text and file that reach the Android side, and the failures.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/bridge/bridge_value.h"
#include "engine/bridge/runtime_info.h"
#include "engine/core/screen_info.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/core/vennix_native_share.h"

namespace {

using vennix::VennixNativeShare;

// Frames whose sum passes the 0.2 s real-time wait only on the fourth one.
constexpr double kDt = 0.0625;

struct Picture {
  int width = 0, height = 0;
  SDL_Color centre{};
};

class NativeShareTest : public vennixtest::VennixTest {
 protected:
  std::filesystem::path folder() const { return temp.path() / "data" / "datas"; }
  std::filesystem::path file() const { return folder() / "screencapture.jpg"; }

  // Steps through the end of the writing frame and the waits after it.
  void run_share_frames() {
    frames(2);       // the picture is written at the first frame's end; the wait follows the next
    frames(4, kDt);  // 0.2 s of real time
  }

  // Reads the written JPEG back; false when it is missing, empty or not a JPEG.
  static bool read_jpeg(const std::filesystem::path& path, Picture& out) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 3 || bytes.compare(0, 3, "\xFF\xD8\xFF") != 0) return false;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    out.width = rgba->w;
    out.height = rgba->h;
    const auto* px =
        static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
    out.centre = {px[0], px[1], px[2], px[3]};
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return true;
  }

  // A PNG picture of one colour.
  static eng::SpritePtr png_sprite(int width, int height, SDL_Color colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, 255));
    std::string bytes(static_cast<size_t>(width * height * 4 + 1024), '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(s, rw, 0);
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = "card";
    sprite->width = width;
    sprite->height = height;
    sprite->image = std::move(bytes);
    sprite->image_type = "png";
    return sprite;
  }

  static bool near(SDL_Color a, SDL_Color b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
  }
};

TEST_F(NativeShareTest, AScreenshotReachesTheShareSheetAfterTheWaits) {
  engine.service<eng::ScreenInfo>().set_size(320, 568);
  VennixNativeShare::ShareScreenShot(engine, "Camp", "Can you escape?", "https://example.com/g");
  // The folder is made at the call, by the holder the singleton created.
  EXPECT_TRUE(logged("create temp screenshot directory"));
  EXPECT_TRUE(std::filesystem::is_directory(folder()));
  EXPECT_NE(engine.find("[Singleton]VennixNativeShare"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(file()));

  frames(1);
  Picture picture;
  ASSERT_TRUE(read_jpeg(file(), picture)) << "no JPEG written at the end of the frame";
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(picture.height, 568);

  frames(1);       // the next frame's end
  frames(3, kDt);  // less than 0.2 s of real time
  EXPECT_TRUE(side->shares.empty());
  frames(1, kDt);
  ASSERT_EQ(side->shares.size(), 1u);
  EXPECT_EQ(side->shares[0].text, "【Camp】\nCan you escape? https://example.com/g");
  EXPECT_EQ(side->shares[0].image_path, file().string());
  EXPECT_GT(std::filesystem::file_size(side->shares[0].image_path), 0u);
}

TEST_F(NativeShareTest, AGivenPictureReplacesTheOlderFile) {
  struct Case {
    const char* label;
    eng::SpritePtr texture;
    Picture expected;
  };
  auto placeholder = std::make_shared<eng::Sprite>();
  placeholder->name = "st1_tarp";
  placeholder->color = {0, 0, 1, 1};
  placeholder->width = 24;
  placeholder->height = 40;
  const Case cases[] = {
      {"picture", png_sprite(48, 30, {230, 40, 20, 255}), {48, 30, {230, 40, 20, 255}}},
      {"placeholder", placeholder, {24, 40, {0, 0, 255, 255}}},
  };
  std::filesystem::create_directories(folder());
  std::ofstream(file(), std::ios::binary) << "an older picture";
  for (const Case& c : cases) {
    side->shares.clear();
    VennixNativeShare::ShareTexture(engine, "", "Look", "https://example.com/g", c.texture);
    run_share_frames();
    ASSERT_EQ(side->shares.size(), 1u) << c.label;
    EXPECT_EQ(side->shares[0].text, "Look https://example.com/g") << c.label;
    Picture picture;
    ASSERT_TRUE(read_jpeg(side->shares[0].image_path, picture)) << c.label;
    EXPECT_EQ(picture.width, c.expected.width) << c.label;
    EXPECT_EQ(picture.height, c.expected.height) << c.label;
    EXPECT_TRUE(near(picture.centre, c.expected.centre)) << c.label;
  }
  // The folder was there already.
  EXPECT_FALSE(logged("create temp screenshot directory"));
}

TEST_F(NativeShareTest, TheEditorWritesThePictureButOpensNoShareSheet) {
  engine.service<eng::RuntimeInfo>().set_editor(true);
  VennixNativeShare::ShareScreenShot(engine, "t", "d", "u");
  run_share_frames();
  EXPECT_TRUE(std::filesystem::exists(file()));
  EXPECT_TRUE(side->shares.empty());
}

TEST_F(NativeShareTest, APictureThatCannotBeWrittenIsNotShared) {
  // A folder in the file's place: the encoder cannot write, and nothing stale may be shared.
  std::filesystem::create_directories(file());
  VennixNativeShare::ShareScreenShot(engine, "t", "d", "u");
  run_share_frames();
  EXPECT_TRUE(side->shares.empty());
  EXPECT_TRUE(logged("cannot write"));

  // No folder can be made where a file stands.
  std::filesystem::remove_all(folder());
  std::ofstream(folder()) << "x";
  VennixNativeShare::ShareScreenShot(engine, "t", "d", "u");
  run_share_frames();
  EXPECT_TRUE(side->shares.empty());
  EXPECT_TRUE(logged("cannot create"));
}

TEST_F(NativeShareTest, AShareSheetFailureReachesTheCallerOfShare) {
  side->fail("openShareDialog");
  auto& share = VennixNativeShare::Instance(engine);
  EXPECT_THROW(share.Share("t", "d", "u", "/x.jpg"), eng::BridgeError);
  // Inside the routine it ends that routine only (logged by the engine).
  VennixNativeShare::ShareScreenShot(engine, "t", "d", "u");
  EXPECT_NO_THROW(run_share_frames());
  EXPECT_TRUE(side->shares.empty());
  side->clear_failures();
  share.Share("t", "d", "u", "/x.jpg");
  EXPECT_EQ(side->shares.size(), 1u);
}

}  // namespace
