#include "app/screens/campaign/AtkPreLoadingLayer.h"

#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "db/CampaignTables.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFillFrames = 60;
constexpr double kPercentPerFrame = 1.67;
constexpr float kGlintRun = 485;
constexpr float kWordRise = 21;
constexpr double kWordFadeTime = 0.5;
constexpr double kLingerTime = 0.3;

}  // namespace

AtkPreLoadingLayer::AtkPreLoadingLayer(Sortie sortie) : sortie_(sortie) {
    add<Layout>("Json/Loading/Loading.json");
    // A tap that reached the list could make the server enter another section than the one that opens.
    swallowAllTouches();

    get("word")
        .setPosition(get("frame").size().center() + Vec2{0, kWordRise})
        .runAction(act::forever(act::sequence({act::fadeOut(kWordFadeTime), act::fadeIn(kWordFadeTime)})));
    if (const db::SectionDef* section = db::sectionDef.require(sortie.sectionId)) {
        const std::string folder = "photo/loading/";
        image("bg").setTexture(folder + section->loadingPic);
        image("chapter").setTexture(folder + section->loadingTitle);
        image("Section").setTexture(folder + section->loadingBottomPic);
    }
    glintStart_ = get("effectPic").position().x;
    everyFrame([this](double) { updateProgress(); });
}

void AtkPreLoadingLayer::onEnter() {
    // The map covers the hub before the last wait is over, and must not give way to a loading screen.
    if (frameCount_ > kFillFrames) removeFromParent();
}

void AtkPreLoadingLayer::updateProgress() {
    if (++frameCount_ <= kFillFrames) {
        const double percent = std::min(frameCount_ * kPercentPerFrame, 100.0);
        get<ProgressBar>("Loading").setPercent(percent);
        get("effectPic").setX(glintStart_ + static_cast<float>(percent / 100 * kGlintRun));
        return;
    }
    stopAllTimers();
    runSequence({act::delay(kLingerTime), act::removeSelf()});
    app().pushLevelSelScene(sortie_.chapterId, sortie_.sectionId, sortie_.team, sortie_.isElite);
}

}  // namespace game
