/*
 * Resolves each accessor through the running application on every call and caches nothing, so code
 * that fetches an object when needed gets the current login's one after a new login.
 */
#include "app/shell/Globals.h"

#include "app/data/login/Session.h"
#include "app/shell/MyApp.h"

namespace game {

MyApp& app() {
    return MyApp::current();
}

LayerManager& layerManager() {
    return app().getLayerManager();
}

SdkManager& sdkManager() {
    return app().sdk();
}

Net& net() {
    return app().session().net();
}

MainPlayer& mainPlayer() {
    return app().session().mainPlayer();
}

TimeManager& timeManager() {
    return app().session().timeManager();
}

ReconnectManager& reconnectManager() {
    return app().session().reconnectManager();
}

GuideManager& guideManager() {
    return app().guide();
}

}  // namespace game
