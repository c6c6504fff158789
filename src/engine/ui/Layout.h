#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// The root widget of a layout file, with the file's named timelines. See docs/content/layouts.md.
class Layout : public Node {
public:
    Layout();
    /// An absent or malformed file is reported and gives an empty layout.
    explicit Layout(std::string_view path);

    /// Plays a timeline from its start; one that is playing starts again and forgets its earlier callback.
    /// Its first frame shows at once. One that loops never ends.
    void play(std::string_view timeline, Callback onEnd = {});
    void stop(std::string_view timeline);
    /// An action, for any node, that plays the timeline and lasts as long as it does.
    Action timeline(std::string_view timeline);
};

}  // namespace engine
