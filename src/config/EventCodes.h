#pragma once

#include "engine/base/EventSource.h"

/// An event is declared beside the class that dispatches it. These names are reserved: nothing dispatches them.
namespace game::EVENT_CODE {

inline constexpr engine::Event<> LOADING_FINISH{"loadingFinish"};
inline constexpr engine::Event<> LOGINFINISH{"loginFinish"};
inline constexpr engine::Event<> ONENTERATKREADY{"onEnterAtkReady"};
inline constexpr engine::Event<> SELECTCARD{"selectCard"};
inline constexpr engine::Event<> SHOWACTIVIEW{"showactiview"};
inline constexpr engine::Event<> UPDATELOTTERY{"updateLottery"};
inline constexpr engine::Event<> UPDATEMALL{"updateMall"};
inline constexpr engine::Event<> UPDATESECTIONSEL{"updateSectionSel"};
inline constexpr engine::Event<> UPDATESIGNIN{"updateSignIn"};
inline constexpr engine::Event<> UPDATESTRENCHG{"updateStrenChg"};
inline constexpr engine::Event<> UPDATE_LV_UP{"updateLvUpGift"};

}  // namespace game::EVENT_CODE
