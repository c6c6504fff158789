#pragma once

#include <optional>

#include "app/screens/guide/GuideFightLayer.h"
#include "engine/scene/Layer.h"

namespace cs {
class NameRes;
}

namespace db {
struct StoryDef;
}

namespace game {

/// Plays the current episode a line at a time, and goes on into the next, until a line hands over to a guide.
class StoryLayer : public engine::Layer {
public:
    explicit StoryLayer(int firstStep);

protected:
    void onEnter() override;

private:
    void initLayout();
    void setDialogHeight(float height);
    void addMaskLayer();

    void storyPerform();
    /// False when the story has no more episodes.
    bool nextEpisode();
    void close();
    void newManGuide(int guide);

    void specialHandling(const db::StoryDef& line);
    void showBlackScreen();
    void liftBlackScreen();
    void fadeIntoHub(int background);
    void initSelectTitle();
    void playerNameRes(bool isAccepted);

    void setLeftRole(int code);
    void setRightRole(int code);
    /// Null for a code without a portrait.
    engine::Node* createRole(int code, float fromX, float slide);
    void setDialog(const db::StoryDef& line);
    void setLayerBg(int background);

    int curStep_;
    int preRoleId_ = 0;
    bool hasStarted_ = false;
    int64_t showStart_ = 0;

    engine::Sprite& layerBg_;
    engine::Node& roles_;
    engine::Sprite& dialogBg_;
    engine::Label& roleName_;
    engine::Label& dialog_;
    /// Asks for a tap to go on; hidden while the player chooses a title, when a tap does not.
    engine::Sprite& goOn_;
    engine::Weak<engine::Node> mask_;
    engine::Weak<engine::Node> titlePanel_;
    /// Set while the lines go to a black screen.
    engine::Weak<engine::Node> blackMask_;
    engine::Weak<engine::Label> tempLabel_;
    std::optional<GuideFightLayer> firstFight_;
};

}  // namespace game
