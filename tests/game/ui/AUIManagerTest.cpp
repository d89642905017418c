// The UI manager: the panel history and back navigation, the one open popup, the processing overlay
// and the errors for screens that are not registered.
#include "UiFixture.h"

#include "engine/core/Object.h"
#include "support/engine/ExpectedLogErrors.h"

#include <functional>
#include <typeindex>

namespace ui_testing {
namespace {

using Tandor::UI::AUIPanel;

class AUIManagerTest : public UiFixture {
protected:
    // Copies the history, oldest entry first, into a vector that can be compared in one go.
    // Entries are classes and not instances, so one panel may appear several times.
    std::vector<std::type_index> History() const {
        std::vector<std::type_index> history;
        for (int i = 0; i < ui->previousPanels().Count(); ++i)
            history.push_back(ui->previousPanels()[i]);
        return history;
    }
};

TEST_F(AUIManagerTest, ScreensStartHiddenAndRegisteredWithTheirManager) {
    for (const engine::Component* screen : std::initializer_list<const engine::Component*>{
             panelA, panelB, panelC, plainPopup, closablePopup, confirmPopup, leavePopup})
        EXPECT_FALSE(Shown(*screen)) << screen->GetObject().Name();
    EXPECT_EQ(panelB->UIManager(), ui);
    EXPECT_EQ(confirmPopup->UIManager(), ui);
    EXPECT_EQ(ui->currentPanel(), nullptr);
    EXPECT_NE(ui->canvas(), nullptr);
}

TEST_F(AUIManagerTest, TheFirstPanelOpenedIsCurrentAndRootWithNothingPushed) {
    // There is no panel to leave yet, so nothing is recorded, and the first panel becomes the root
    // as well as the current one.
    EXPECT_EQ(ui->OpenPanel<PanelA>(), panelA);
    EXPECT_TRUE(Shown(*panelA));
    EXPECT_EQ(ui->currentPanel(), panelA);
    EXPECT_EQ(ui->rootPanel(), panelA);
    EXPECT_TRUE(History().empty());
}

TEST_F(AUIManagerTest, BackReturnsAlongTheHistory) {
    ui->OpenPanel<PanelA>();
    ui->OpenPanel<PanelB>();
    ui->OpenPanel<PanelC>();
    // What is recorded is the panel being left: opening B adds A, opening C adds B. The current
    // panel is not part of its own history.
    EXPECT_EQ(History(), (std::vector<std::type_index>{typeid(PanelA), typeid(PanelB)}));
    EXPECT_FALSE(Shown(*panelA));
    EXPECT_FALSE(Shown(*panelB));
    EXPECT_EQ(ui->rootPanel(), panelA);

    // Back takes the last entry off and shows that panel without recording C. If C were recorded,
    // the next back would return to it instead of going on to A.
    PressBack();
    EXPECT_FALSE(Shown(*panelC));
    EXPECT_TRUE(Shown(*panelB));
    EXPECT_EQ(ui->currentPanel(), panelB);
    EXPECT_EQ(History(), std::vector<std::type_index>{typeid(PanelA)});

    PressBack();
    EXPECT_TRUE(Shown(*panelA));
    EXPECT_FALSE(Shown(*panelB));
    EXPECT_EQ(ui->currentPanel(), panelA);
    EXPECT_TRUE(History().empty());
    // Arriving at the root is a step of its own; it takes one more back press there to bring up
    // the confirmation.
    EXPECT_FALSE(Shown(*leavePopup));
}

TEST_F(AUIManagerTest, APanelAnsweringFalseKeepsTheBackKeyFromDoingAnything) {
    ui->OpenPanel<PanelA>();
    ui->OpenPanel<PanelB>();
    // The panel is asked first and its refusal ends the handling, so the history keeps its entry
    // and B stays current.
    panelB->answer = false;
    PressBack();
    EXPECT_EQ(panelB->asked, 1);
    EXPECT_TRUE(Shown(*panelB));
    EXPECT_EQ(ui->currentPanel(), panelB);
    EXPECT_EQ(History().size(), 1u);

    ui->SetCurrentPanelAsRoot(); // and at the root: no quit confirmation either
    PressBack();
    EXPECT_FALSE(Shown(*leavePopup));
    EXPECT_EQ(ui->activePopup(), nullptr);
}

TEST_F(AUIManagerTest, BackAtTheRootAsksWhetherToLeaveTheGame) {
    ui->OpenPanel<PanelA>();
    PressBack();
    EXPECT_TRUE(Shown(*leavePopup));
    EXPECT_EQ(ui->activePopup(), leavePopup);
    EXPECT_TRUE(Shown(*panelA));
    // Showing the confirmation does not ask the platform to quit yet.
    EXPECT_FALSE(game.platform->QuitRequested());

    PressBack(); // the confirmation is closable: back closes it and stays in the game
    EXPECT_FALSE(Shown(*leavePopup));
    EXPECT_EQ(ui->activePopup(), nullptr);
    EXPECT_FALSE(game.platform->QuitRequested());
}

TEST_F(AUIManagerTest, SetCurrentPanelAsRootStartsANewHistory) {
    ui->OpenPanel<PanelA>();
    ui->OpenPanel<PanelB>();
    // Drops the recorded A along with making B the root. Back then finds nothing to return to and
    // asks about leaving, although A was opened earlier.
    ui->SetCurrentPanelAsRoot();
    EXPECT_EQ(ui->rootPanel(), panelB);
    EXPECT_TRUE(History().empty());
    PressBack();
    EXPECT_TRUE(Shown(*leavePopup));
    EXPECT_FALSE(Shown(*panelA));
}

TEST_F(AUIManagerTest, ClosingAPanelThatIsNotCurrentRemovesItsFirstHistoryEntry) {
    ui->OpenPanel<PanelA>();
    ui->OpenPanel<PanelB>();
    ui->OpenPanel<PanelA>(); // history A, B
    ui->OpenPanel<PanelC>(); // history A, B, A
    // Shows A while C stays current and leaves the history at A, B, A, so that the close below has
    // a visible panel to hide.
    ui->OpenPanelAllTime<PanelA>();
    ui->ClosePanel<PanelA>();
    EXPECT_FALSE(Shown(*panelA));
    EXPECT_EQ(ui->currentPanel(), panelC);
    // One of the two A entries is taken, the older one: A, B, A becomes B, A. Removing both would
    // leave B alone, and removing the newer one would leave A, B.
    EXPECT_EQ(History(), (std::vector<std::type_index>{typeid(PanelB), typeid(PanelA)}));
}

TEST_F(AUIManagerTest, TheOnlyPanelIsNeverClosedByHand) {
    ui->OpenPanel<PanelA>();
    ui->ClosePanel<PanelA>();
    EXPECT_TRUE(Shown(*panelA));
    EXPECT_EQ(ui->currentPanel(), panelA);
    // The refusal is logged as a warning, not as an error, and it has to be the sole warning of
    // the test.
    EXPECT_EQ(
        Lines(engine::LogLevel::Warning),
        std::vector<std::string>{"MainSceneUIManager - You attempting to close manually the root panel"});
}

TEST_F(AUIManagerTest, OpenPanelAllTimeShowsAPanelOutsideTheHistory) {
    ui->OpenPanel<PanelA>();
    // B is shown on top of A without becoming current or root, and A is neither hidden nor
    // recorded.
    EXPECT_EQ(ui->OpenPanelAllTime<PanelB>(), panelB);
    EXPECT_TRUE(Shown(*panelA));
    EXPECT_TRUE(Shown(*panelB));
    EXPECT_EQ(ui->currentPanel(), panelA);
    EXPECT_EQ(ui->rootPanel(), panelA);
    EXPECT_TRUE(History().empty());
}

TEST_F(AUIManagerTest, AnAdditiveOpenLeavesThePreviousPanelShownButRecordsIt) {
    ui->OpenPanel<PanelA>();
    // With both flags set, A is recorded for back but stays visible under B, unlike in a plain
    // open, which hides it.
    ui->OpenPanel<PanelB>(true, true);
    EXPECT_TRUE(Shown(*panelA));
    EXPECT_EQ(History(), std::vector<std::type_index>{typeid(PanelA)});
    ui->OpenPanel<PanelC>(false, false); // no history: nothing hidden, nothing recorded
    EXPECT_TRUE(Shown(*panelB));
    EXPECT_EQ(ui->currentPanel(), panelC);
    // Still just A: B was left without being recorded, although C is now the current panel.
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(AUIManagerTest, OpeningTheCurrentPanelAgainRecordsItAndBackKeepsItShown) {
    ui->OpenPanel<PanelA>();
    struct ShowCounter : engine::Component {
        int shows = 0;
        void OnEnable() override { ++shows; }
    };
    // Added while A is already shown, so the component is enabled at once and the count starts at
    // 1. If reopening left the object active, it would stay at 1; the second enable proves the
    // hide and show.
    auto& counter = panelA->GetObject().AddComponent<ShowCounter>();
    EXPECT_EQ(ui->OpenPanel<PanelA>(), panelA);
    EXPECT_EQ(counter.shows, 2); // hidden and shown again
    EXPECT_EQ(History(), std::vector<std::type_index>{typeid(PanelA)});

    // Back closes it, which takes its own entry: it stays the page shown instead of none.
    PressBack();
    EXPECT_TRUE(Shown(*panelA));
    EXPECT_EQ(ui->currentPanel(), panelA);
    EXPECT_TRUE(History().empty());
}

TEST_F(AUIManagerTest, AClassThatIsNotRegisteredIsAnErrorThatChangesNothing) {
    struct Unknown : AnsweringPanel {};
    // Screens are found by their exact class. The registered PlainPopup is not accepted in place
    // of a class derived from it, and the error names the class asked for.
    struct UnknownPopup : PlainPopup {};
    ui->OpenPanel<PanelA>();
    struct Case {
        const char* what;
        // The two close calls return nothing, so their entries use the comma operator to answer
        // true; for them the log and the unchanged state are the real check.
        std::function<bool()> call; // true when it answered none
        const char* error;
    };
    const Case cases[] = {
        {"OpenPanel", [&] { return ui->OpenPanel<Unknown>() == nullptr; },
         "MainSceneUIManager - Do not have panel [Unknown]."},
        {"OpenPanelAllTime", [&] { return ui->OpenPanelAllTime<Unknown>() == nullptr; },
         "MainSceneUIManager - Do not have panel [Unknown]."},
        {"GetPanel", [&] { return ui->GetPanel<Unknown>() == nullptr; },
         "MainSceneUIManager - Do not have panel [Unknown]."},
        {"ClosePanel", [&] { return ui->ClosePanel<Unknown>(), true; },
         "MainSceneUIManager - Do not have panel [Unknown]."},
        {"OpenPopup", [&] { return ui->OpenPopup<UnknownPopup>() == nullptr; },
         "MainSceneUIManager - Do not have popup [UnknownPopup]."},
        {"GetPopup", [&] { return ui->GetPopup<UnknownPopup>() == nullptr; },
         "MainSceneUIManager - Do not have popup [UnknownPopup]."},
        {"ClosePopup", [&] { return ui->ClosePopup<UnknownPopup>(), true; },
         "MainSceneUIManager - Do not have popup [UnknownPopup]."},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the comparison below sees the error of this call alone
        // and would notice a second one.
        log.clear();
        testing_support::ExpectedLogErrors expected{c.error};
        EXPECT_TRUE(c.call()) << c.what;
        EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{c.error}) << c.what;
        EXPECT_EQ(ui->currentPanel(), panelA) << c.what;
        EXPECT_TRUE(Shown(*panelA)) << c.what;
        EXPECT_TRUE(History().empty()) << c.what;
        EXPECT_EQ(ui->activePopup(), nullptr) << c.what;
    }
}

TEST_F(AUIManagerTest, OpeningASecondPopupClosesTheFirstEvenIfItIsNotClosable) {
    ui->OpenPanel<PanelA>();
    int closedEvents = 0;
    // The event is shared by all popups, hence the filter on plainPopup. The handler refers to a
    // local counter and must be removed before the test returns, or a later popup closing would
    // write to a variable that is gone.
    const auto id = Tandor::UI::AUIPopup::onPopupClosed.Add([&](Tandor::UI::AUIPopup& popup) {
        if (&popup == plainPopup) ++closedEvents;
    });
    EXPECT_EQ(ui->OpenPopup<PlainPopup>(), plainPopup);
    EXPECT_EQ(ui->activePopup(), plainPopup);
    EXPECT_EQ(ui->OpenPopup<PlainPopup>(), plainPopup); // already open: nothing changes
    EXPECT_EQ(plainPopup->closes, 0);

    // One active popup at a time: opening another closes the first without regard to whether it
    // may be closed by the player. It goes through the regular close, with one callback and one
    // event.
    ui->OpenPopup<ClosablePopup>();
    EXPECT_FALSE(Shown(*plainPopup));
    EXPECT_EQ(plainPopup->closes, 1);
    EXPECT_EQ(closedEvents, 1);
    EXPECT_TRUE(Shown(*closablePopup));
    EXPECT_EQ(ui->activePopup(), closablePopup);
    Tandor::UI::AUIPopup::onPopupClosed.Remove(id);
}

TEST_F(AUIManagerTest, BackOnAPopupThatIsNotClosableDoesNothing) {
    ui->OpenPanel<PanelA>();
    ui->OpenPanel<PanelB>();
    ui->OpenPopup<PlainPopup>();
    PressBack();
    EXPECT_TRUE(Shown(*plainPopup));
    EXPECT_EQ(ui->activePopup(), plainPopup);
    EXPECT_EQ(ui->currentPanel(), panelB);
    // The popup takes the key even though it stays open, so the panel below is not even asked.
    EXPECT_EQ(panelB->asked, 0);

    ui->CloseActivePopup(false); // nor does closing it without force
    EXPECT_TRUE(Shown(*plainPopup));
    ui->CloseActivePopup(true);
    EXPECT_FALSE(Shown(*plainPopup));
    EXPECT_EQ(ui->activePopup(), nullptr);
}

TEST_F(AUIManagerTest, TheProcessingOverlayTakesTheBackKeyFirst) {
    ui->OpenPanel<PanelA>();
    ui->OpenPanel<PanelB>();
    ui->OpenPopup<ClosablePopup>();
    ui->OpenProcessingPopup("Please wait");
    EXPECT_TRUE(processing->GetObject().ActiveSelf());
    EXPECT_EQ(processing->m_message->text, "Please wait");

    // Each press removes one layer: first the overlay, then the popup, and then the panel history.
    // Were the popup handled first, it would vanish behind the overlay.
    PressBack();
    EXPECT_FALSE(processing->GetObject().ActiveSelf());
    EXPECT_TRUE(Shown(*closablePopup));
    PressBack();
    EXPECT_FALSE(Shown(*closablePopup));
    EXPECT_EQ(ui->currentPanel(), panelB);
    PressBack();
    EXPECT_EQ(ui->currentPanel(), panelA);
}

TEST_F(AUIManagerTest, ClosingAPopupShowsTheCurrentPanelAgain) {
    ui->OpenPanel<PanelA>();
    // Hidden by hand while it remains the current panel, so that showing it again when the popup
    // closes can be observed.
    panelA->GetObject().SetActive(false);
    ui->OpenPopup<ClosablePopup>();
    ui->ClosePopup<ClosablePopup>();
    EXPECT_FALSE(Shown(*closablePopup));
    EXPECT_EQ(ui->activePopup(), nullptr);
    EXPECT_TRUE(Shown(*panelA));
}

TEST_F(AUIManagerTest, APanelBackButtonGoesBackLikeTheBackKey) {
    auto& back = MakeButton(panelB->GetObject(), "back", kPanelButtonAt);
    // Has to be set before B opens for the first time, because that is when the button is
    // connected.
    panelB->m_backButton = &back;
    ui->OpenPanel<PanelA>();
    ui->OpenPanel<PanelB>(); // its creation wires the button
    Tap(kPanelButtonAt);
    EXPECT_EQ(ui->currentPanel(), panelA);
    EXPECT_FALSE(Shown(*panelB));
}

// A scene holding two screens of one class is a content fault: the first one is kept and it says so.
TEST(AUIManagerRegistration, ASecondScreenOfAClassIsReportedAndTheFirstKept) {
    // Builds its own world and canvas, since the scene here needs two screens of the same class.
    testing_support::GameWorld game;
    std::vector<std::string> errors;
    // The sink writes into a local vector, so it must be taken out again before that vector goes
    // out of scope.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    testing_support::ExpectedLogErrors expected{"Two panels of class [PanelA]",
                                                "Two popups of class [PlainPopup]"};
    auto& canvas = game.Create("canvas");
    // With the canvas inactive, the manager does not start up when it is added. Its lists can be
    // filled first; otherwise it would register its screens from empty lists.
    canvas.SetActive(false);
    auto& manager = canvas.AddComponent<Tandor::Scene::MainScene::UI::MainSceneUIManager>();
    auto& first = canvas.CreateChild("first").AddComponent<PanelA>();
    auto& second = canvas.CreateChild("second").AddComponent<PanelA>();
    auto& popup = canvas.CreateChild("popup").AddComponent<PlainPopup>();
    auto& again = canvas.CreateChild("again").AddComponent<PlainPopup>();
    manager.m_panels = {&first, &second};
    manager.m_popups = {&popup, &again};
    // Registration runs inside this call, which is why the sink can be removed right after it and
    // both errors are already collected.
    canvas.SetActive(true);
    engine::Log::SetSink({});

    EXPECT_EQ(errors, (std::vector<std::string>{
                          "MainSceneUIManager - Two panels of class [PanelA]; the first one is kept.",
                          "MainSceneUIManager - Two popups of class [PlainPopup]; the first one is kept.",
                      }));
    // The duplicates do not disturb the first entries: opening by class still reaches the first
    // instance of each.
    EXPECT_EQ(manager.OpenPanel<PanelA>(), &first);
    EXPECT_EQ(manager.OpenPopup<PlainPopup>(), &popup);
    EXPECT_EQ(manager.activePopup(), &popup);
}

} // namespace
} // namespace ui_testing
