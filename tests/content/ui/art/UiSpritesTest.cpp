// The screens' pictures: each one made, of its size, painted where it should be (an opaque middle,
// or a hole there for the ring-like icons), the 9-slice borders inside the picture, the tintable
// frames grey, and all of it without a logged problem.
#include "content/ui/art/UiSprites.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using content::UiSprites;

// Paints the whole set of pictures once for the suite and has the tests read it. The messages
// logged during that painting are collected along with it, and the last test looks at them. A
// table gives each picture its size and the kind of middle, border and colour it must have, and
// one loop checks all the rows. The tests only read the shared set, so their order does not
// matter.
enum class Middle { Opaque, Hollow };

// One row of the table: which picture to look at and what must hold for it.
struct SpriteCase {
    const char* name;
    // A pointer to a member names the picture without needing the set, which does not exist until
    // the suite is set up. It is applied to the shared set with ->* in the loop.
    engine::Sprite UiSprites::*sprite;
    int width, height;
    Middle middle;
    bool sliced;
    bool grey; // a frame that takes its colour from the Image's tint
};

class UiSpritesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The sink is in place only while the pictures are made, so messages from the tests
        // themselves are not collected.
        engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
            // Everything except Info counts as a problem. The line arrives as a view, so its text
            // is copied into a string to be kept.
            if (level != engine::LogLevel::Info) s_problems.emplace_back(line);
        });
        s_sprites = new UiSprites(content::MakeUiSprites());
        engine::Log::SetSink({});
    }
    static void TearDownTestSuite() {
        // The set is a plain owning pointer, made in SetUpTestSuite and deleted here after the
        // last test of the suite.
        delete s_sprites;
        s_sprites = nullptr;
    }

    static float Alpha(const engine::Texture2D& texture, int x, int y) {
        return texture.GetPixel(x, y).a / 255.f;
    }

    static inline UiSprites* s_sprites = nullptr;
    static inline std::vector<std::string> s_problems;
};

TEST_F(UiSpritesTest, EveryPictureIsPaintedAtItsSize) {
    const SpriteCase cases[] = {
        {"panel", &UiSprites::panel, 192, 192, Middle::Opaque, true, true},
        {"button", &UiSprites::button, 160, 160, Middle::Opaque, true, true},
        {"pill", &UiSprites::pill, 96, 96, Middle::Opaque, true, true},
        {"gaugeFrame", &UiSprites::gaugeFrame, 128, 64, Middle::Opaque, true, false},
        {"banner", &UiSprites::banner, 320, 128, Middle::Opaque, true, true},
        {"roundButton", &UiSprites::roundButton, 160, 160, Middle::Opaque, false, true},
        {"circle", &UiSprites::circle, 128, 128, Middle::Opaque, false, true},
        {"backdrop", &UiSprites::backdrop, 4, 256, Middle::Opaque, false, false},
        {"gaugeFill", &UiSprites::gaugeFill, 512, 48, Middle::Opaque, false, false},
        {"shine", &UiSprites::shine, 96, 32, Middle::Opaque, false, true},
        {"sunburst", &UiSprites::sunburst, 256, 256, Middle::Opaque, false, true},
        {"star", &UiSprites::star, 128, 128, Middle::Opaque, false, false},
        {"starSlot", &UiSprites::starSlot, 128, 128, Middle::Opaque, false, false},
        {"cross", &UiSprites::cross, 128, 128, Middle::Opaque, false, false},
        {"coin", &UiSprites::coin, 128, 128, Middle::Opaque, false, false},
        {"spinner", &UiSprites::spinner, 128, 128, Middle::Hollow, false, true},
        {"gear", &UiSprites::gear, 128, 128, Middle::Hollow, false, false},
        {"cart", &UiSprites::cart, 128, 128, Middle::Opaque, false, false},
        {"vibration", &UiSprites::vibration, 128, 128, Middle::Hollow, false, false},
        {"arrow", &UiSprites::arrow, 128, 128, Middle::Opaque, false, false},
        {"close", &UiSprites::close, 128, 128, Middle::Opaque, false, false},
        {"mascot", &UiSprites::mascot, 320, 320, Middle::Opaque, false, false},
        {"keyLit", &UiSprites::keyLit, 128, 128, Middle::Opaque, false, false},
        {"keyDim", &UiSprites::keyDim, 128, 128, Middle::Opaque, false, false},
        {"keyStep", &UiSprites::keyStep, 96, 40, Middle::Opaque, false, true},
        {"chestActive", &UiSprites::chestActive, 128, 128, Middle::Opaque, false, false},
        {"chestLost", &UiSprites::chestLost, 128, 128, Middle::Opaque, false, false},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Sprite& sprite = s_sprites->*c.sprite;
        // Fatal, because the next line dereferences the sprite's texture.
        ASSERT_TRUE(sprite);
        const engine::Texture2D& texture = *sprite.texture;
        EXPECT_EQ(texture.Width(), c.width);
        EXPECT_EQ(texture.Height(), c.height);
        const float middle = Alpha(texture, c.width / 2, c.height / 2);
        bool painted = false;
        // This matters most for the hollow pictures: their clear middle would also pass on an
        // empty texture. An alpha above 127 counts as at least half opaque.
        for (const engine::Color32& pixel : texture.Pixels())
            painted = painted || pixel.a > 127;
        EXPECT_TRUE(painted) << "nothing even half opaque in the picture";
        if (c.middle == Middle::Opaque) {
            EXPECT_GT(middle, 0.5f) << "the middle is not painted";
        } else {
            EXPECT_LT(middle, 0.1f) << "the middle should be a hole";
        }
        const glm::vec4 b = sprite.border;
        if (c.sliced) {
            // The x and z parts of the border lie across the width, y and w across the height. A
            // picture 96 wide with borders of 48 and 48 would leave no column to stretch and fail
            // the next check. Only the width needs a border above zero.
            EXPECT_GT(b.x + b.z, 0.f);
            EXPECT_LT(b.x + b.z, static_cast<float>(c.width)) << "the borders leave no middle to stretch";
            EXPECT_LT(b.y + b.w, static_cast<float>(c.height)) << "the borders leave no middle to stretch";
        } else {
            // A picture that is not sliced must have no border at all, not just a harmless one.
            EXPECT_EQ(b, glm::vec4(0.f));
        }
        if (c.grey) {
            for (const engine::Color32& pixel : texture.Pixels()) {
                // The colour of a fully clear pixel cannot be seen, so it may be anything.
                if (pixel.a > 0) {
                    // Fatal, so that a coloured picture stops at its first wrong pixel instead of
                    // reporting thousands.
                    ASSERT_TRUE(pixel.r == pixel.g && pixel.g == pixel.b)
                        << "a coloured pixel in a tinted frame";
                }
            }
        }
    }
}

TEST_F(UiSpritesTest, FiveDistinctMissionIconsOpaqueInTheMiddle) {
    for (std::size_t i = 0; i < s_sprites->missions.size(); ++i) {
        SCOPED_TRACE("mission icon " + std::to_string(i));
        const engine::Sprite& icon = s_sprites->missions[i];
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon.texture->Width(), 128);
        EXPECT_EQ(icon.texture->Height(), 128);
        EXPECT_GT(Alpha(*icon.texture, 64, 64), 0.5f);
        // Each icon is compared with those before it, so each pair is checked once. The pixels are
        // compared and not the textures' addresses, which finds one picture painted twice into two
        // textures.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(icon.texture->Pixels(), s_sprites->missions[j].texture->Pixels())
                << "same as icon " << j;
    }
}

TEST_F(UiSpritesTest, MakingThemLogsNothing) {
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(s_problems.empty()) << s_problems.front();
}

} // namespace
