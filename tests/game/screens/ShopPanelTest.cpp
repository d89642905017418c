// The skin shop: the first buy and the first video win the chosen skins, the price grows, the walk
// hops over the locked cards before the won one turns selected, coins always buy a common skin and
// the video a rare one whatever page is shown, only owned skins are selected, a late video pays
// nothing, back slides out once; the shop button's badge counts affordable skins in closed form.
#include "ScreensWorld.h"

#include "engine/input/Input.h"
#include "engine/services/Analytics.h"
#include "engine/services/FakeAdProvider.h"
#include "engine/services/Haptics.h"
#include "game/app/ads/AdsManagement.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using AdsManagement::RewardedVideoEvent;
using screens_test::ScreensOptions;
using screens_test::ScreensWorld;
using Tandor::Scene::MainScene::UI::ShopButton;
using Tandor::Scene::MainScene::UI::ShopCard;
using Tandor::Scene::MainScene::UI::ShopPanel;

// Skin types as the data and the shop's pages index them: the same number goes to UnlockSkin, to
// getUnlockedSkinCount and to SetPanel.
constexpr int kCommon = 0;
constexpr int kRare = 1;
constexpr float kWalkSeconds = 3; // the 30 growing pauses add up to about 2.71 s
// Cast to float because StepSeconds takes one; the tests add a tenth of a second so that the video
// has certainly ended.
constexpr float kAdSeconds = static_cast<float>(engine::FakeAdProvider::kDuration);

// The tests fill this with designated initializers, which must follow the order of declaration, so
// a new field has to keep the existing ones in sequence.
struct Setup {
    std::uint64_t coins = 0;
    int commonOwned = 1; // ids 0 .. commonOwned - 1
    bool fakeAds = false;
};

// The shop opened from the main menu with nine skins per rarity, slid in.
class Shop : public ScreensWorld {
public:
    // The order matters: the base builds the scene first, since the ad provider needs its world,
    // and the extra skins are unlocked before the panel opens, so it opens on the finished state.
    // The last step outlasts the slide, so later clicks meet buttons at rest.
    explicit Shop(Setup setup) : ScreensWorld(Options(setup)) {
        if (setup.fakeAds) engine::FakeAdProvider::Install(*world);
        // Starts at 1 because the catalogue's first common skin is already owned; commonOwned = 8
        // therefore unlocks ids 1 to 7 and leaves only id 8 locked.
        for (int id = 1; id < setup.commonOwned; ++id)
            Datas().UnlockSkin(kCommon, id);
        Click(*mainPanel->m_shopButton);
        StepSeconds(ShopPanel::kSlideInTime + 0.1f);
    }
    // Static because it runs while the base class is still being constructed, and so that the
    // badge tests can build a plain world with the same catalogue without opening the shop.
    static ScreensOptions Options(const Setup& setup) {
        ScreensOptions options;
        options.coins = setup.coins;
        options.commonSkins = 9;
        options.rareSkins = 9;
        return options;
    }
    // Reads the saved data and not the cards, so a win counts at once, while the walk still shows
    // the card as locked.
    int Owned(int type) const { return Datas().getUnlockedSkinCount(type); }
    // Filtered by the "ShopPanel" tag, so impacts reported by other controls are left out.
    int LightHaptics() const { return platform->GetHaptics().Count(engine::Haptics::Impact::Light, "ShopPanel"); }
    bool ModalShown() const { return shopPanel->m_modal->ActiveSelf(); }
    // The frame after the press lets the screen handle the key before the test looks at the
    // result.
    void Back() {
        engine::Input::Of(*world).PressBack();
        Step();
    }
};

// With one skin owned the price is 130, so 1000 coins become 870 and the next price doubles to
// 260. The data and the file change with the click, while the cards change only when the walk is
// over.
TEST(ShopPanelTest, TheFirstBuyWinsTheChosenCommonSkinAfterTheWalkAndRaisesThePrice) {
    Shop w({.coins = 1000});
    ASSERT_TRUE(w.IsShown(*w.shopPanel));
    ASSERT_EQ(w.shopPanel->selectedPanelType(), kCommon) << "the balance covers the next price";
    w.Click(*w.shopPanel->m_buyButton);
    EXPECT_TRUE(w.Datas().IsSkinUnlocked(kCommon, 6));
    EXPECT_EQ(w.Datas().coins(), 870u);
    EXPECT_EQ(w.shopPanel->m_priceText->text, "260");
    // Read before any of the walk is stepped: quitting in the middle of it must lose neither the
    // coins nor the skin.
    const Tandor::SavedDatas saved = w.SaveFile();
    EXPECT_TRUE(saved.commonSkinsState[6]) << "paid and saved before the walk";
    EXPECT_EQ(saved.coins, 870u);
    EXPECT_TRUE(w.ModalShown());
    EXPECT_EQ(w.shopPanel->Card(6)->CurrentState(), ShopCard::State::Locked) << "owned only in the data yet";

    w.StepSeconds(kWalkSeconds);
    EXPECT_FALSE(w.shopPanel->unlocking());
    EXPECT_FALSE(w.ModalShown());
    // One light impact for each hop of the walk, against a single medium one over the whole
    // purchase.
    EXPECT_EQ(w.LightHaptics(), ShopPanel::kWalkSteps);
    EXPECT_EQ(w.platform->GetHaptics().Count(engine::Haptics::Impact::Medium, "ShopPanel"), 1);
    // The selection moves from card 0 to card 6: the old one falls back to Unlocked, and the cards
    // the walk passed over must all be Locked again.
    EXPECT_EQ(w.shopPanel->Card(6)->CurrentState(), ShopCard::State::Selected);
    EXPECT_EQ(w.shopPanel->Card(0)->CurrentState(), ShopCard::State::Unlocked);
    for (const int id : {1, 2, 3, 4, 5, 7, 8})
        EXPECT_EQ(w.shopPanel->Card(id)->CurrentState(), ShopCard::State::Locked) << id;
    EXPECT_EQ(w.SaveFile().selectedSkinId, 6);
}

// Calls the unlock directly, without a video, so only the win itself is tested: page, save,
// analytics event and, after the walk, the selection.
TEST(ShopPanelTest, TheFirstRewardWinsTheChosenRareSkinAndIsReported) {
    Shop w({});
    w.shopPanel->UnlockRandomRVSkin();
    EXPECT_EQ(w.shopPanel->selectedPanelType(), kRare);
    EXPECT_TRUE(w.SaveFile().rareSkinsState[4]);
    // Taken straight after the unlock, while the skin's event is still the last one reported.
    const nlohmann::json& event = w.platform->GetAnalytics().Last();
    EXPECT_EQ(event["item_id"], "skin_4");
    EXPECT_EQ(event["item_type"], "skin");
    EXPECT_EQ(event["transaction_context"], "Store");
    w.StepSeconds(kWalkSeconds);
    EXPECT_EQ(w.shopPanel->Card(4)->CurrentState(), ShopCard::State::Selected);
    const Tandor::SavedDatas saved = w.SaveFile();
    EXPECT_EQ(saved.selectedSkinType, kRare);
    EXPECT_EQ(saved.selectedSkinId, 4);
}

// The page shown must not decide what is won. Each purchase is made from the other rarity's page,
// and only the count of its own rarity may grow.
TEST(ShopPanelTest, CoinsBuyACommonSkinAndTheVideoARareOneWhicheverPageIsShown) {
    Shop w({.coins = 1000});
    w.shopPanel->SetPanel(kRare);
    w.Click(*w.shopPanel->m_buyButton);
    EXPECT_EQ(w.Owned(kCommon), 2);
    EXPECT_EQ(w.Owned(kRare), 0);
    EXPECT_EQ(w.shopPanel->selectedPanelType(), kCommon) << "the walk shows on the page bought from";
    // Lets the first unlock finish, so the second one does not start in the middle of a walk.
    w.StepSeconds(kWalkSeconds);

    w.shopPanel->SetPanel(kCommon);
    w.shopPanel->UnlockRandomRVSkin();
    EXPECT_EQ(w.Owned(kCommon), 2);
    EXPECT_EQ(w.Owned(kRare), 1);
}

// Eight owned skins put the price at 2080, which leaves 2920 of the 5000 coins. That would still
// cover another 2080, so the disabled button and the hidden badge can only come from having no
// common skin left.
TEST(ShopPanelTest, TheLastCommonSkinNeedsNoWalkAndTheBadgeGoes) {
    Shop w({.coins = 5000, .commonOwned = 8});
    ASSERT_TRUE(w.shopButton->IsIconVisible());
    w.Click(*w.shopPanel->m_buyButton);
    EXPECT_EQ(w.Owned(kCommon), 9);
    EXPECT_FALSE(w.shopPanel->unlocking()) << "one locked skin: no walk";
    EXPECT_FALSE(w.ModalShown());
    EXPECT_FALSE(w.shopPanel->m_buyButton->isInteractable());
    EXPECT_EQ(w.shopPanel->Card(8)->CurrentState(), ShopCard::State::Selected);
    EXPECT_EQ(w.LightHaptics(), 0);
    EXPECT_EQ(w.Datas().coins(), 5000u - 2080u);
    EXPECT_FALSE(w.shopButton->IsIconVisible()) << "nothing left to buy, whatever the balance";
    w.Click(*w.shopPanel->m_buyButton);
    EXPECT_EQ(w.Datas().coins(), 5000u - 2080u) << "nothing more to charge";
}

// Preview and selection are separate: a locked card changes selectedItemId and the large picture,
// while the skin in the data stays at 0 until an owned card is tapped.
TEST(ShopPanelTest, ATapOnALockedCardPreviewsItGreyedAndKeepsTheSavedSelection) {
    Shop w({.coins = 0, .commonOwned = 2});
    ASSERT_EQ(w.shopPanel->selectedPanelType(), kRare) << "the next price is not covered";
    // The shop opened on the rare page, so the common page has to be shown before one of its cards
    // can be tapped.
    w.shopPanel->SetPanel(kCommon);
    w.ClickCard(5);
    EXPECT_EQ(w.shopPanel->selectedItemId(), 5);
    EXPECT_EQ(w.Datas().selectedSkinId(), 0);
    EXPECT_TRUE(w.shopPanel->m_itemPreviewLocked->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(w.shopPanel->m_itemPreview->material->GetFloat("_EffectAmount"), ShopCard::kLockedEffectAmount);
    EXPECT_FLOAT_EQ(w.shopPanel->Card(5)->m_skinImage->material->GetFloat("_EffectAmount"),
                    ShopCard::kLockedEffectAmount);
    // Card 1 is owned and must stay in colour while card 5 is grey; a material shared between the
    // cards would carry the effect over to both.
    EXPECT_FLOAT_EQ(w.shopPanel->Card(1)->m_skinImage->material->GetFloat("_EffectAmount"), 0)
        << "each card greys its own copy";

    // An owned card needs no walk: the data, both cards and the lock over the preview change with
    // the tap.
    w.ClickCard(1);
    EXPECT_EQ(w.Datas().selectedSkinId(), 1) << "an owned card is selected";
    EXPECT_EQ(w.shopPanel->Card(1)->CurrentState(), ShopCard::State::Selected);
    EXPECT_EQ(w.shopPanel->Card(0)->CurrentState(), ShopCard::State::Unlocked);
    EXPECT_FALSE(w.shopPanel->m_itemPreviewLocked->GetObject().ActiveSelf());
}

TEST(ShopPanelTest, TheArrowsHideAtTheEnds) {
    Shop w({});
    const struct {
        int page;
        bool left, right;
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const auto& c : cases) {
        w.shopPanel->SetPanel(c.page);
        EXPECT_EQ(w.shopPanel->m_navButtonLeft->GetObject().ActiveSelf(), c.left) << c.page;
        EXPECT_EQ(w.shopPanel->m_navButtonRight->GetObject().ActiveSelf(), c.right) << c.page;
        // Exactly one page may be active, so the two others are checked as well as the one asked
        // for.
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(w.shopPanel->m_SkinPanels[page]->ActiveSelf(), page == c.page) << c.page;
    }
}

// The whole wait is one slide-out plus about 0.05 seconds, counted from the first press. If the
// second press restarted the slide, the shop would still be visible at the end.
TEST(ShopPanelTest, ADoubleBackSlidesOutOnce) {
    Shop w({});
    w.Back();
    w.StepSeconds(0.3f);
    w.Back(); // while the first slide runs
    w.StepSeconds(ShopPanel::kSlideOutDelay + ShopPanel::kSlideOutTime - 0.3f + 0.05f);
    EXPECT_FALSE(w.IsShown(*w.shopPanel)) << "the first slide ended on time";
    EXPECT_EQ(w.ui->currentPanel(), w.mainPanel);
    EXPECT_EQ(w.ui->rootPanel(), w.mainPanel);
    EXPECT_EQ(w.ui->previousPanels().Count(), 0);
}

// Closing the shop must complete the unlock by itself: the selection is saved and unlocking() is
// false, so that the next opening finds no modal left over the cards.
TEST(ShopPanelTest, LeavingDuringTheWalkStillEndsTheUnlock) {
    Shop w({.coins = 1000});
    w.Click(*w.shopPanel->m_buyButton);
    ASSERT_TRUE(w.shopPanel->unlocking());
    w.Back();
    w.StepSeconds(ShopPanel::kSlideOutDelay + ShopPanel::kSlideOutTime + 0.1f);
    ASSERT_FALSE(w.IsShown(*w.shopPanel));
    EXPECT_FALSE(w.shopPanel->unlocking());
    EXPECT_EQ(w.SaveFile().selectedSkinId, 6);
    w.Click(*w.mainPanel->m_shopButton);
    EXPECT_FALSE(w.ModalShown());
    EXPECT_EQ(w.shopPanel->Card(6)->CurrentState(), ShopCard::State::Selected);
}

// The request ends with the shop. The provider's own video runs out first, then a reward is fed in
// by hand, and neither may unlock a skin.
TEST(ShopPanelTest, AVideoThatEndsAfterTheShopIsLeftPaysNothing) {
    Shop w({.fakeAds = true});
    w.Click(*w.shopPanel->m_rewardButton);
    ASSERT_FALSE(w.shopPanel->m_rewardButton->isInteractable()) << "the video is showing";
    w.Back();
    w.StepSeconds(kAdSeconds + 0.1f);
    EXPECT_EQ(w.Owned(kRare), 0);
    w.shopPanel->OnRewardedFinished(RewardedVideoEvent::Rewarded);
    EXPECT_EQ(w.Owned(kRare), 0);
}

// The first half goes through the provider, from the click to the reward. The second feeds the
// events by hand, with no frame stepped between them, so the provider's video cannot add an
// outcome of its own.
TEST(ShopPanelTest, AGrantedVideoUnlocksARareSkinAndAFailedOneGivesTheButtonBack) {
    Shop w({.fakeAds = true});
    w.Click(*w.shopPanel->m_rewardButton);
    w.StepSeconds(kAdSeconds + 0.1f);
    EXPECT_EQ(w.Owned(kRare), 1);
    w.StepSeconds(kWalkSeconds);
    ASSERT_TRUE(w.shopPanel->m_rewardButton->isInteractable());

    w.shopPanel->OnClickRewardButton();
    w.shopPanel->OnRewardedFinished(RewardedVideoEvent::Failed);
    EXPECT_TRUE(w.shopPanel->m_rewardButton->isInteractable());
    // The failure has closed the request, so a reward arriving after it finds nothing to pay for
    // and the count stays at 1.
    w.shopPanel->OnRewardedFinished(RewardedVideoEvent::Rewarded);
    EXPECT_EQ(w.Owned(kRare), 1) << "a failed request pays nothing later";
}

// The prices run 130, 260, 520, 1040 and then stay at 2080. 1000 coins cover the first three
// (910), 1950 is exactly four, and 300000 gives 4 + 298050 / 2080 = 147, shown as "99+". The count
// is not limited by the eight common skins still locked.
TEST(ShopPanelTest, TheBadgeCountsTheSkinsTheBalancePaysForInARow) {
    const struct {
        std::uint64_t coins;
        bool shown;
        const char* count;
    } cases[] = {{129, false, ""}, {130, true, "1"}, {1000, true, "3"}, {1950, true, "4"}, {300000, true, "99+"}};
    for (const auto& c : cases) {
        ScreensOptions options = Shop::Options({.coins = c.coins});
        ScreensWorld w(options);
        EXPECT_EQ(w.shopButton->IsIconVisible(), c.shown) << c.coins;
        // The text is compared only while the badge is visible, so the empty string in the first
        // case is never used.
        if (c.shown) {
            EXPECT_EQ(w.shopButton->m_alertText->text, c.count) << c.coins;
        }
    }
}

// The count the balance buys, one price after the other: the slow way, for small balances.
std::uint64_t CountByPaying(const Tandor::GameConfig& config, int owned, std::uint64_t balance) {
    std::uint64_t count = 0;
    // The next skin's price has the index owned - 1, because the first skin comes free. With 3
    // owned and 1949 coins it pays 520 and 1040, keeps 389 and returns 2. It ends only if the
    // prices stay above zero.
    for (int id = owned - 1; config.GetItemPrice(id) <= balance; ++id, ++count)
        balance -= config.GetItemPrice(id);
    return count;
}

TEST(ShopPanelTest, TheAffordableCountIsClosedFormEvenForAnEnormousBalance) {
    Tandor::GameConfig config;
    // The balances sit on the edges of the price steps: 1949 is one coin short of the fourth skin,
    // 1950 pays for it exactly. Starting from 9 owned, every price is already the flat 2080.
    for (const int owned : {1, 3, 9})
        for (const std::uint64_t balance : {0ull, 129ull, 130ull, 910ull, 1949ull, 1950ull, 50000ull})
            EXPECT_EQ(ShopButton::AffordableInARow(config, owned, balance), CountByPaying(config, owned, balance))
                << owned << " owned, " << balance;
    // Close to the top of 64 unsigned bits; paying price by price would take more than eight
    // thousand million million rounds, so only the formula can answer.
    const std::uint64_t enormous = 18'000'000'000'000'000'000ull;
    // Four growing prices add up to 1950, and the rest is divided by the flat 2080.
    EXPECT_EQ(ShopButton::AffordableInARow(config, 1, enormous), 4 + (enormous - 1950) / 2080);
    // After the first 130 coins the balance and every further price are zero. The count must then
    // stop at the largest value instead of dividing by zero, a case CountByPaying could never
    // finish.
    config.shop.skinPriceGrowthMultiplier = 0; // every later skin free
    EXPECT_EQ(ShopButton::AffordableInARow(config, 1, 130), std::numeric_limits<std::uint64_t>::max());

    ScreensWorld w(Shop::Options({.coins = enormous}));
    EXPECT_EQ(w.shopButton->m_alertText->text, "99+") << "at once, and short enough for the badge";
    // The returned string carries the full number; only the label on the badge is shortened.
    EXPECT_EQ(w.shopButton->UpdateNotificationCount(), std::to_string(4 + (enormous - 1950) / 2080));
}

} // namespace
