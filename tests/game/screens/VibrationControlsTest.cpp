// The two vibration controls: the settings popup's labelled button and the menu's picture button.
#include "ScreensWorld.h"

#include <gtest/gtest.h>

namespace {

using screens_test::ScreensWorld;

// Runs from both starting values, so each click is tested in both directions; the label must
// follow the data after every one.
TEST(SettingsPopupTest, TwoClicksOnTheHapticButtonRestoreTheSettingAndTheLabel) {
    for (const bool initial : {true, false}) {
        ScreensWorld w;
        // Set before the popup opens, because the first label check expects the opening itself to
        // pick up the stored value.
        w.Datas().isVibrationActive(initial);
        w.Click(*w.mainPanel->m_settingsButton);
        ASSERT_EQ(w.ui->activePopup(), w.settingsPopup);
        // A reference to the live label, so the later checks see each new text without fetching it
        // again.
        const engine::Text& label = *w.settingsPopup->m_hapticButtonLabel;
        const char* on = "Vibrations   ON";
        const char* off = "Vibrations   OFF";
        EXPECT_EQ(label.text, initial ? on : off);

        w.Click(*w.settingsPopup->m_hapticButton);
        EXPECT_EQ(w.Datas().isVibrationActive(), !initial);
        EXPECT_EQ(label.text, initial ? off : on);
        EXPECT_TRUE(w.Datas().dirty());

        w.Click(*w.settingsPopup->m_hapticButton);
        EXPECT_EQ(w.Datas().isVibrationActive(), initial);
        EXPECT_EQ(label.text, initial ? on : off);
        EXPECT_EQ(w.MediumHaptics(), 0) << "the settings button plays no impact";
    }
}

// The popup object is kept between openings, so its label must be read from the data each time it
// opens. The click after that must also start from the changed value and switch vibrations on
// again.
TEST(SettingsPopupTest, ReopeningShowsASettingChangedElsewhere) {
    ScreensWorld w;
    w.Click(*w.mainPanel->m_settingsButton);
    w.Click(*w.settingsPopup->m_closeButton);
    ASSERT_EQ(w.ui->activePopup(), nullptr);
    w.Click(*w.vibrateButton->m_pushButton); // vibrations off from the menu
    w.Click(*w.mainPanel->m_settingsButton);
    EXPECT_EQ(w.settingsPopup->m_hapticButtonLabel->text, "Vibrations   OFF");
    w.Click(*w.settingsPopup->m_hapticButton);
    EXPECT_TRUE(w.Datas().isVibrationActive());
    EXPECT_EQ(w.settingsPopup->m_hapticButtonLabel->text, "Vibrations   ON");
}

// The setting starts on, so the first press switches it off and must stay silent; the second
// switches it on, and the count goes from 0 to 1.
TEST(VibrateButtonTest, APressFlipsTheSettingAndThePictureWithAnImpactOnlyWhenSwitchingOn) {
    ScreensWorld w;
    ASSERT_TRUE(w.Datas().isVibrationActive()) << "on by default";
    engine::Image& image = *w.vibrateButton->m_image;
    EXPECT_EQ(image.sprite.texture, w.vibrationOn.texture);

    w.Click(*w.vibrateButton->m_pushButton);
    EXPECT_FALSE(w.Datas().isVibrationActive());
    EXPECT_EQ(image.sprite.texture, w.vibrationOff.texture);
    EXPECT_EQ(w.MediumHaptics(), 0);

    w.Click(*w.vibrateButton->m_pushButton);
    EXPECT_TRUE(w.Datas().isVibrationActive());
    EXPECT_EQ(image.sprite.texture, w.vibrationOn.texture);
    EXPECT_EQ(w.MediumHaptics(), 1);
}

} // namespace
