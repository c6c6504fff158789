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

using namespace engine;

/// Plays the current episode a line at a time, and goes on into the next, until a line hands over to a guide.
class StoryLayer : public Layer {
public:
    explicit StoryLayer(int firstStep);

protected:
    void onEnter() override;

private:
    void initLayout();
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
    Node* createRole(int code, float fromX, float slide);
    void setDialog(const db::StoryDef& line);
    void setLayerBg(int background);

    int curStep_;
    int preRoleId_ = 0;
    bool hasStarted_ = false;
    int64_t showStart_ = 0;

    Sprite& layerBg_;
    Node& roles_;
    Sprite& dialogBg_;
    Label& roleName_;
    Label& dialog_;
    Weak<Node> mask_;
    Weak<Node> titlePanel_;
    /// Set while the lines go to a black screen.
    Weak<Node> blackMask_;
    Weak<Label> tempLabel_;
    std::optional<GuideFightLayer> firstFight_;
};

}  // namespace game
