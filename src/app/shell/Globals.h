#pragma once

/// The client-wide objects. The application owns them all; screens reach them here, models through their constructors.
/// Those of a login exist from the accepted zone login on and are made anew by the next.
namespace game {

class GuideManager;
class LayerManager;
class MainPlayer;
class MyApp;
class Net;
class ReconnectManager;
class SdkManager;
class TimeManager;

MyApp& app();
LayerManager& layerManager();
SdkManager& sdkManager();

Net& net();
MainPlayer& mainPlayer();
TimeManager& timeManager();
ReconnectManager& reconnectManager();
GuideManager& guideManager();

}  // namespace game
