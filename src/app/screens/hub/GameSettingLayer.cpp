/*
 * Connects two sliders and two mute boxes with the music and the effects, and shows the player's
 * id, name and experience. Each VolumeControl works one channel, which names its storage key and
 * the audio functions to call. Changes are stored by saveSetting(), which a tap outside calls
 * before the dialog hides.
 */
#include "app/screens/hub/GameSettingLayer.h"

#include "app/data/Percent.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/hub/CDKeyLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/Volume.h"
#include "app/shell/widgets/Buttons.h"
#include "engine/scene/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"

namespace game {

using namespace engine;

namespace {

constexpr int kGiftCodeZ = 100;

// The two channels differ just in this data, so a new one needs a key and three audio functions.
constexpr VolumeControl::Channel kMusic{kMusicVolumeKey, &Audio::setMusicVolume, &Audio::pauseMusic,
                                        &Audio::resumeMusic};
constexpr VolumeControl::Channel kEffects{kSoundVolumeKey, &Audio::setEffectsVolume, &Audio::pauseAllEffects,
                                          &Audio::resumeAllEffects};

}  // namespace

GameSettingLayer::GameSettingLayer()
    : layout_(add<Layout>("Json/SettingLayer/SettingLayer.json")),
      music_(kMusic, layout_.get<Slider>("GameMusicSliderBar"), layout_.get<CheckBox>("CheckBox_MusicOff"),
             app().volumesBeforeMute().music),
      sound_(kEffects, layout_.get<Slider>("GameSoundSliderBar"), layout_.get<CheckBox>("CheckBox_SoundOff"),
             app().volumesBeforeMute().sound) {
    onButton(get("Panel_Center"), [this] {
        saveSetting();
        // Hidden and not removed, so the same dialog can be shown again.
        hide();
    });
    onButton(get("Panel_CDKey"), [this] { addAt<CDKeyLayer>(kGiftCodeZ); });
    showPlayer();
}

void GameSettingLayer::saveSetting() {
    music_.store();
    sound_.store();
}

void GameSettingLayer::showPlayer() {
    const MainPlayer& player = mainPlayer();
    label("Label_PlayerId").setText(player.getUin());
    label("Label_PlayerName").setForeignText(player.getName());
    get<ProgressBar>("ExpBar").setPercent(barPercent(player.getExp(), player.getMaxExp()));
}

}  // namespace game
