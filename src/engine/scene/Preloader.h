#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

/// Shows nothing, but has its pictures decoded from the next frame on, beside the frames, so that an animation does not
/// stall on first using them.
class Preloader : public Node {
public:
    explicit Preloader(const std::set<std::string>& paths);
    /// The pictures of the sprites in a tree, hidden ones too, each in its grey: for what is about to come into view.
    explicit Preloader(const Node& shownSoon);

protected:
    void draw(Canvas& canvas, const Placement& placement) const override;

private:
    std::vector<std::pair<Picture, Grey>> pictures_;
};

}  // namespace engine
