// The free-skin popup: its granted video closes it into the shop, which unlocks a rare skin; a
// video that ends after the popup was closed grants nothing.
#include "ScreensWorld.h"

#include "engine/input/Input.h"
#include "engine/services/FakeAdProvider.h"

#include <gtest/gtest.h>

namespace {

using screens_test::ScreensOptions;
using screens_test::ScreensWorld;

constexpr float kAdSeconds = static_cast<float>(engine::FakeAdProvider::kDuration);

class Offer : public ScreensWorld {
public:
    Offer() : ScreensWorld(Options()) {
        engine::FakeAdProvider::Install(*world);
        ui->OpenPopup<Tandor::Scene::MainScene::UI::FreeSkinPopup>();
        Step();
    }
    static ScreensOptions Options() {
        ScreensOptions options;
        options.commonSkins = 9;
        options.rareSkins = 9;
        return options;
    }
};

TEST(FreeSkinPopupTest, AGrantedVideoOpensTheShopOnARareSkinUnlockedAndSaved) {
    Offer w;
    w.Click(*w.freeSkinPopup->m_watchRVButton);
    w.StepSeconds(kAdSeconds + 0.1f);
    EXPECT_FALSE(w.IsShown(*w.freeSkinPopup));
    EXPECT_EQ(w.ui->currentPanel(), w.shopPanel);
    EXPECT_EQ(w.shopPanel->selectedPanelType(), 1);
    EXPECT_TRUE(w.SaveFile().rareSkinsState[4]) << "the first rare skin, written at once";
}

TEST(FreeSkinPopupTest, AVideoThatEndsAfterTheCloseGrantsNothing) {
    Offer w;
    w.Click(*w.freeSkinPopup->m_watchRVButton);
    engine::Input::Of(*w.world).PressBack(); // the player leaves while the video plays
    w.Step();
    ASSERT_FALSE(w.IsShown(*w.freeSkinPopup));
    w.StepSeconds(kAdSeconds + 0.1f);
    EXPECT_EQ(w.Datas().getUnlockedSkinCount(1), 0);
    EXPECT_EQ(w.ui->currentPanel(), w.mainPanel);
}

} // namespace
