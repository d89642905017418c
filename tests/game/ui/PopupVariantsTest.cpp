// The closable and confirm popups: which listeners each button press and each close raises, and
// when they are dropped; the quit confirmation.
#include "UiFixture.h"

namespace ui_testing {
namespace {

// Drives closable and confirm popups through taps and the back key, and counts how often their
// listeners are called. The fixture opens a panel with a confirm popup above it and steps once, so
// a test begins with buttons ready to tap. Reopening the same popup object shows which listeners
// survived the close.
class PopupVariantsTest : public UiFixture {
protected:
    PopupVariantsTest() {
        ui->OpenPanel<PanelA>();
        ui->OpenPopup<ConfirmPopup>();
        Step(); // the buttons are created with the popup's first showing
    }
};

TEST_F(PopupVariantsTest, TheCloseButtonRaisesOnClosedOnceThenTheListenersAreGone) {
    int closed = 0;
    confirmPopup->onClosed.Add([&] { ++closed; });
    Tap(kCloseAt);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(*confirmPopup));
    EXPECT_EQ(ui->activePopup(), nullptr);

    // This is the same popup object as before, so a count that stays at 1 shows that the first
    // close dropped the listener.
    ui->OpenPopup<ConfirmPopup>();
    Step();
    Tap(kCloseAt);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(*confirmPopup));
}

TEST_F(PopupVariantsTest, AcceptKeepsItsListenersAndDeclineRaisesOnlyOnce) {
    int confirmed = 0;
    int declined = 0;
    confirmPopup->onConfirm.Add([&] { ++confirmed; });
    confirmPopup->onDecline.Add([&] { ++declined; });
    Tap(kAcceptAt);
    Tap(kAcceptAt);
    EXPECT_EQ(confirmed, 2);
    // The first decline calls the listeners and then drops them, so the second tap finds none;
    // accept called the same listener on both taps.
    Tap(kDeclineAt);
    Tap(kDeclineAt);
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(confirmed, 2);
    EXPECT_TRUE(Shown(*confirmPopup)); // neither button closes the popup by itself
    EXPECT_EQ(ui->activePopup(), confirmPopup);
}

TEST_F(PopupVariantsTest, BackDeclinesThenClosesThenHidesAndDropsTheAcceptListeners) {
    std::vector<std::string> order;
    int confirmed = 0;
    confirmPopup->onConfirm.Add([&] { ++confirmed; });
    confirmPopup->onDecline.Add([&] { order.push_back("decline"); });
    confirmPopup->onClosed.Add([&] { order.push_back("closed"); });
    // This event is static and reports other popups too, hence the filter, and the removal by id
    // before order goes out of scope.
    const auto id = Tandor::UI::AUIPopup::onPopupClosed.Add([&](Tandor::UI::AUIPopup& popup) {
        if (&popup == confirmPopup) order.push_back("hidden");
    });
    PressBack();
    Tandor::UI::AUIPopup::onPopupClosed.Remove(id);
    EXPECT_EQ(order, (std::vector<std::string>{"decline", "closed", "hidden"}));
    EXPECT_EQ(ui->activePopup(), nullptr);
    EXPECT_TRUE(Shown(*panelA));

    // The accept listener was not called before the close, so a count of 0 after this tap means
    // that closing dropped it.
    ui->OpenPopup<ConfirmPopup>();
    Step();
    Tap(kAcceptAt);
    EXPECT_EQ(confirmed, 0);
}

TEST_F(PopupVariantsTest, AClosablePopupWithoutACloseButtonClosesByBack) {
    ui->OpenPopup<ClosablePopup>();
    int closed = 0;
    closablePopup->onClosed.Add([&] { ++closed; });
    PressBack();
    EXPECT_FALSE(Shown(*closablePopup));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui->currentPanel(), panelA); // the back key stopped at the popup
}

TEST_F(PopupVariantsTest, AcceptOnTheQuitConfirmationQuitsAndDeclineStays) {
    // The popup opened by the fixture has to go first, or the back key would be spent on closing
    // it.
    ui->CloseActivePopup(true);
    PressBack(); // at the root: the quit confirmation
    ASSERT_TRUE(Shown(*leavePopup));
    // The confirmation has just been shown for the first time, and its buttons need a frame to
    // exist.
    Step();
    Tap(kDeclineAt);
    EXPECT_FALSE(game.platform->QuitRequested());
    EXPECT_TRUE(Shown(*leavePopup));

    int confirmed = 0;
    leavePopup->onConfirm.Add([&] { ++confirmed; });
    Tap(kAcceptAt);
    EXPECT_TRUE(game.platform->QuitRequested());
    // Quitting comes on top of the popup's own listeners and does not replace them.
    EXPECT_EQ(confirmed, 1);
}

} // namespace
} // namespace ui_testing
