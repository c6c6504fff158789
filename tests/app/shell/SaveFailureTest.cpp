#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using SaveFailure = PlayTest;

TEST_F(SaveFailure, APlayerWhoseAccountCannotBeSavedIsToldOnceAndWhy) {
    play("start new");
    // A folder where the settings' draft must go: nothing can be saved from now on.
    std::filesystem::create_directories(engine::files().writableFolder() / "settings.json.tmp/in the way");
    play(
        "login\nsee "
        "SaveFailureBox/\"遊戲資料夾無法寫入，帳號與設定無法保存。請檢查儲存權限，以免下次啟動時登入新帳號。\"");
    play("tap SaveFailureBox/Confirm\ngone SaveFailureBox\nsee \"舉旗起兵\"");
    engine::settings().setString("musicvol", "0.5");
    play("wait 2\nabsent SaveFailureBox");
}

}  // namespace
}  // namespace game
