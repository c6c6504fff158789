/*
 * Checks that the settings dialog changes the sound at once but stores volumes when it is closed.
 * The tests move sliders and mute boxes, read the effect from the silent audio and the stored
 * values from the settings, then open the dialog anew to see what survived.
 */
#include "engine/host/SilentAudio.h"
#include "engine/io/Settings.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

class SettingsDialog : public PlayTest {
protected:
    SettingsDialog() { play("login veteran\ntap Mask"); }

    // The cast to a reference throws if the audio is of another kind, so no test goes on with a
    // wrong object.
    const SilentAudio& heard() { return dynamic_cast<const SilentAudio&>(audio()); }
    void close() { play("tap 20 300\ngone GameSettingLayer"); }
    // Losing the connection takes the dialog away without closing it by a tap, so unsaved changes
    // are dropped.
    void reopenInANewScene() { play("server close\nsee LoginScene\nlogin\ntap Mask"); }
};

TEST_F(SettingsDialog, ASliderActsAtOnceAndIsStoredOnlyByClosing) {
    play("tap GameMusicSliderBar\npercent GameMusicSliderBar 50");
    EXPECT_FLOAT_EQ(heard().musicVolume(), 0.5f);
    EXPECT_EQ(settings().getString("musicvol"), "1");

    reopenInANewScene();
    EXPECT_FLOAT_EQ(heard().musicVolume(), 1);
    play("tap GameMusicSliderBar");
    close();
    EXPECT_EQ(settings().getString("musicvol"), "0.5");
    EXPECT_EQ(settings().getString("soundvol"), "1");
}

TEST_F(SettingsDialog, ALaterDialogUnmutesToTheVolumeBeforeTheMute) {
    play("tap GameSoundSliderBar\ntap CheckBox_SoundOff\ntap CheckBox_MusicOff\npercent GameSoundSliderBar 50");
    EXPECT_TRUE(heard().isMusicPaused());
    close();
    // Muting stores 0, yet the later dialog unmutes to 50: the volume before the mute is kept
    // apart from soundvol.
    EXPECT_EQ(settings().getString("soundvol"), "0");

    reopenInANewScene();
    EXPECT_TRUE(heard().isMusicPaused());
    play("is CheckBox_SoundOff selected\npercent GameSoundSliderBar 0");
    play("tap CheckBox_SoundOff\ntap CheckBox_MusicOff\npercent GameSoundSliderBar 50");
    EXPECT_FLOAT_EQ(heard().effectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(heard().musicVolume(), 1);
    EXPECT_FALSE(heard().areEffectsPaused());
    EXPECT_FALSE(heard().isMusicPaused());
    close();
    EXPECT_EQ(settings().getString("soundvol"), "0.5");
}

TEST_F(SettingsDialog, ASliderAtZeroMutesTheNextDialog) {
    // The box stays unselected in the open dialog; the mute appears after the next login.
    play("drag GameMusicSliderBar -300 0\nis CheckBox_MusicOff unselected");
    close();
    play("restart\nlogin\ntap Mask\nis CheckBox_MusicOff selected");
    EXPECT_TRUE(heard().isMusicPaused());
}

}  // namespace
}  // namespace game
