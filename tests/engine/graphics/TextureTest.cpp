// CPU pixels of textures: bulk writes, copies, the upload counter, the texels changed between
// uploads and giving the pixels up.
#include "engine/core/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "support/engine/ExpectedLogErrors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the pixels a texture keeps in memory: who may write them, what an upload has to cover and
// what happens once they are released. Writes change the pixels alone, Apply raises the version,
// and ChangedSince turns the applies after a given version into one rectangle. Operations that
// can't be carried out are refused with an error in the log, leaving the target as it was. The
// fixture collects those errors through the log sink, which captures the fixture itself and so is
// removed in TearDown.
class TextureTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // Runs after a failed assertion too, so the sink never outlives the vector it writes to.
    void TearDown() override { engine::Log::SetSink(nullptr); }

    std::vector<std::string> errors;
};

const engine::Color32 kRed(255, 0, 0);
const engine::Color32 kWhite(255, 255, 255);

TEST_F(TextureTest, SetPixelsNeedsExactlyOnePixelPerTexel) {
    engine::Texture2D texture(2, 2);
    texture.name = "stain";
    // Four red pixels fill the 2 by 2 texture; the refused writes below are recognised by this red
    // still being there.
    texture.SetPixels(std::vector<engine::Color32>(4, kRed));
    EXPECT_EQ(texture.GetPixel(1, 1), kRed);
    EXPECT_TRUE(errors.empty());

    // None at all, one too few and one too many for the 4 texels.
    for (const std::size_t wrong : {std::size_t{0}, std::size_t{3}, std::size_t{5}}) {
        // Cleared in each round, so that the count of 1 below stands for this call alone.
        errors.clear();
        testing_support::ExpectedLogErrors expected{"\"stain\" has 4 pixels, given " + std::to_string(wrong)};
        texture.SetPixels(std::vector<engine::Color32>(wrong, kWhite));
        EXPECT_EQ(texture.GetPixel(0, 0), kRed) << wrong << " pixels are refused";
        // An assertion, because the next line reads the first error.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("stain"), std::string::npos);
    }
}

TEST_F(TextureTest, CopyPixelsFromNeedsTheSameSize) {
    engine::Texture2D source(2, 3);
    source.SetPixel(1, 2, kRed);
    engine::Texture2D same(2, 3);
    same.CopyPixelsFrom(source);
    EXPECT_EQ(same.GetPixel(1, 2), kRed);
    EXPECT_TRUE(errors.empty());

    engine::Texture2D transposed(3, 2);
    testing_support::ExpectedLogErrors expected{"is 3x2, the source \"\" 2x3"};
    transposed.CopyPixelsFrom(source);
    // Both textures have 6 pixels, and the red one at (1, 2) has index 2 * 2 + 1 = 5, which in the
    // 3 by 2 texture is (2, 1). A copy that compared only the counts would put red exactly here.
    EXPECT_EQ(transposed.GetPixel(2, 1), engine::Color32()) << "same pixel count, other shape: refused";
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TextureTest, CopyOwnsItsPixelsAndApplyCountsUploads) {
    engine::Texture2D original(2, 2);
    original.name = "mask";
    original.readable = false;
    original.SetPixel(0, 0, kRed);
    engine::Texture2D copy(original);
    copy.SetPixel(0, 0, kWhite);
    EXPECT_EQ(original.GetPixel(0, 0), kRed);
    EXPECT_EQ(copy.name, "mask");
    EXPECT_FALSE(copy.readable);

    // Taken after the copy and its first write. The original is compared with the same number at
    // the end, so the copy starts at the original's count and its applies leave the original
    // alone.
    const unsigned before = copy.Version();
    copy.SetPixel(1, 1, kWhite);
    EXPECT_EQ(copy.Version(), before) << "pixel writes wait for Apply";
    copy.Apply();
    copy.Apply();
    EXPECT_EQ(copy.Version(), before + 2);
    EXPECT_EQ(original.Version(), before);
}

// The rectangles applied after a version, joined and clipped; the whole texture where an apply did
// not say, or the version is older than the texture remembers.
TEST_F(TextureTest, ChangedSinceJoinsTheRectanglesAppliedAfterAVersion) {
    using Rect = engine::TexelRect;
    const Rect whole{0, 0, 16, 8};
    struct Case {
        const char* name;
        std::vector<Rect> applied; // a width of -1: a plain Apply()
        Rect expected;
    };
    // The joined case runs from x = 1 to 10 + 3 = 13 and from y = 1 to 5 + 1 = 6, hence 12 by 5.
    // At the far corner 14 + 5 passes the width of 16, leaving 2 columns, and 6 + 5 passes the
    // height of 8, leaving 2 rows. At the near corner -3 + 5 and -2 + 4 leave 2 by 2 from the
    // origin.
    const Case cases[] = {
        {"nothing applied", {}, {}},
        {"one rectangle", {{2, 3, 4, 2}}, {2, 3, 4, 2}},
        {"two join into their bounding box", {{1, 1, 2, 2}, {10, 5, 3, 1}}, {1, 1, 12, 5}},
        {"an empty apply adds nothing", {{4, 4, 2, 2}, {0, 0, 0, 0}}, {4, 4, 2, 2}},
        {"clipped at the far corner", {{14, 6, 5, 5}}, {14, 6, 2, 2}},
        {"clipped at the near corner", {{-3, -2, 5, 4}}, {0, 0, 2, 2}},
        {"a plain apply is the whole texture", {{1, 1, 1, 1}, {0, 0, -1, 0}}, whole},
        {"four back are remembered", {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {3, 0, 1, 1}}, {0, 0, 4, 1}},
        {"five back are not", {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {3, 0, 1, 1}, {4, 0, 1, 1}}, whole},
    };
    for (const Case& c : cases) {
        engine::Texture2D texture(whole.width, whole.height);
        // Gives the texture a version to start from, like one that was uploaded before; the
        // applies of the case come on top of it.
        texture.Apply();
        const unsigned uploaded = texture.Version();
        for (const Rect& rect : c.applied)
            if (rect.width < 0)
                texture.Apply();
            else
                texture.Apply(rect);
        const Rect changed = texture.ChangedSince(uploaded);
        // Each apply counts, even one with an empty rectangle that adds nothing to the changed
        // area.
        EXPECT_EQ(texture.Version(), uploaded + c.applied.size()) << c.name;
        // An empty result may carry any position, so it is reduced to the default rectangle before
        // the comparison.
        EXPECT_EQ(changed.Empty() ? Rect{} : changed, c.expected) << c.name;
        EXPECT_TRUE(texture.ChangedSince(texture.Version()).Empty()) << c.name << ": nothing since now";
    }
}

// Once a picture that is only drawn has given its pixels up, every use of them fails loudly
// instead of reading an empty buffer; a readable texture keeps them.
TEST_F(TextureTest, ReleasedPixelsRefuseEveryReadAndWrite) {
    engine::Texture2D kept(2, 2);
    kept.SetPixel(1, 0, kRed);
    // Does nothing on a readable texture, which is what a new one is unless told otherwise.
    kept.ReleasePixels();
    EXPECT_FALSE(kept.PixelsReleased()) << "readable";
    EXPECT_EQ(kept.GetPixel(1, 0), kRed);

    engine::Texture2D picture(2, 2);
    picture.name = "banner";
    picture.readable = false;
    picture.SetPixel(1, 0, kRed);
    picture.ReleasePixels();
    ASSERT_TRUE(picture.PixelsReleased());
    EXPECT_EQ(picture.Width(), 2) << "the size stays";
    // Makes the last entry below call Pixels on a const texture, while the entry before it goes
    // through the non-const one.
    const engine::Texture2D& constPicture = picture;
    // The name is the one expected in the log message. CopyPixelsFrom appears twice because the
    // released texture must be refused both as the target and as the source.
    const struct {
        const char* operation;
        std::function<void()> use;
    } uses[] = {
        {"GetPixel", [&] { EXPECT_EQ(picture.GetPixel(1, 0), engine::Color32()); }},
        {"SetPixel", [&] { picture.SetPixel(0, 0, kWhite); }},
        {"SetPixels", [&] { picture.SetPixels(std::vector<engine::Color32>(4, kWhite)); }},
        {"CopyPixelsFrom", [&] { picture.CopyPixelsFrom(kept); }},
        {"CopyPixelsFrom", [&] { kept.CopyPixelsFrom(picture); }},
        {"Pixels", [&] { EXPECT_TRUE(picture.Pixels().empty()); }},
        // Its memory goes with them, not only its size.
        {"Pixels", [&] { EXPECT_EQ(constPicture.Pixels().capacity(), 0u); }},
    };
    for (const auto& use : uses) {
        errors.clear();
        // The message names the released texture in each case, even where it is merely the source
        // of a copy into another one.
        testing_support::ExpectedLogErrors expected{std::string("Texture2D::") + use.operation +
                                                    ": \"banner\""};
        use.use();
        EXPECT_EQ(errors.size(), 1u) << use.operation;
    }
    EXPECT_EQ(kept.GetPixel(1, 0), kRed) << "a refused copy leaves the target as it was";

    // Resizing is the way back: it allocates pixels again, in their default colour and not with
    // the old content.
    picture.Resize(1, 1);
    EXPECT_FALSE(picture.PixelsReleased()) << "a new size brings new pixels";
    EXPECT_EQ(picture.GetPixel(0, 0), engine::Color32());
}

// A font page keeps a byte a pixel: its pixels read as white with their alpha, writes keep the
// alpha alone, and the RGBA view of them is refused, as is a copy across the two formats.
TEST_F(TextureTest, AnAlphaTextureKeepsTheAlphaOfWhitePixels) {
    engine::Texture2D page(3, 2, engine::Texture2D::Format::Alpha8);
    page.name = "page";
    EXPECT_EQ(page.GetPixel(2, 1), engine::Color32(255, 255, 255, 0)) << "starts clear";
    // Of this colour only the 128 is stored, so the red, green and blue written here come back as
    // 255.
    page.SetPixel(1, 0, engine::Color32(10, 20, 30, 128));
    EXPECT_EQ(page.GetPixel(1, 0), engine::Color32(255, 255, 255, 128));
    // Rows follow one another, so (1, 0) is index 0 * 3 + 1 = 1 of the 6 bytes.
    EXPECT_EQ(page.Alphas(), (std::vector<std::uint8_t>{0, 128, 0, 0, 0, 0}));
    // Black goes in on purpose: the bulk write has to take the alpha of 7 and not a brightness,
    // which would be 0.
    page.SetPixels(std::vector<engine::Color32>(6, engine::Color32(0, 0, 0, 7)));
    EXPECT_EQ(page.GetPixel(2, 1).a, 7);
    engine::Texture2D copy(3, 2, engine::Texture2D::Format::Alpha8);
    copy.CopyPixelsFrom(page);
    EXPECT_EQ(copy.GetPixel(0, 0).a, 7);
    EXPECT_TRUE(errors.empty());

    engine::Texture2D picture(3, 2);
    picture.name = "picture";
    // In the two copy cases the error names the source, the texture whose format does not fit the
    // target.
    const struct {
        const char* error;
        std::function<void()> use;
    } refused[] = {
        {"Pixels: \"page\" holds alphas alone", [&] { EXPECT_TRUE(page.Pixels().empty()); }},
        {"Alphas: \"picture\" holds RGBA pixels", [&] { EXPECT_TRUE(picture.Alphas().empty()); }},
        {"CopyPixelsFrom: \"picture\" holds RGBA pixels", [&] { page.CopyPixelsFrom(picture); }},
        {"CopyPixelsFrom: \"page\" holds alphas alone", [&] { picture.CopyPixelsFrom(page); }},
    };
    for (const auto& use : refused) {
        errors.clear();
        testing_support::ExpectedLogErrors expected{use.error};
        use.use();
        EXPECT_EQ(errors.size(), 1u) << use.error;
    }
    EXPECT_EQ(page.GetPixel(0, 0).a, 7) << "a refused copy leaves the target as it was";
}

TEST_F(TextureTest, RenderTextureIsATextureWithCpuPixels) {
    // Held as a plain Texture2D, so the size, pixel and copy calls below go through the base type,
    // as in code that doesn't know it has a render target.
    const std::shared_ptr<engine::Texture2D> canvas = std::make_shared<engine::RenderTexture>(4, 2);
    EXPECT_EQ(canvas->Width(), 4);
    EXPECT_EQ(canvas->Pixels().size(), 8u);
    // The cast shows that the real type can still be recovered from the base pointer; the
    // assertion guards the access that follows.
    auto* asRenderTarget = dynamic_cast<engine::RenderTexture*>(canvas.get());
    ASSERT_NE(asRenderTarget, nullptr);
    EXPECT_FALSE(asRenderTarget->depthTexture);
    engine::Texture2D readBack(4, 2);
    canvas->SetPixel(3, 1, kWhite);
    readBack.CopyPixelsFrom(*canvas);
    EXPECT_EQ(readBack.GetPixel(3, 1), kWhite);
}

} // namespace
