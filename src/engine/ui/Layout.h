#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class TimelineSet;
struct WidgetSpec;

/// The root widget of a layout file, with the file's named timelines. See docs/content/layouts.md.
class Layout : public Node {
public:
    Layout();
    /// An absent or malformed file is reported and gives an empty layout. Its `w` and `h` are the screen's, or those
    /// of the parent it is made for, such as the list that it is an item of.
    explicit Layout(std::string_view path);
    Layout(std::string_view path, Size parent);
    /// For a root that lies inside another layout. Throws ContentError.
    Layout(const WidgetSpec& root, Size parent);

    /// Plays a timeline from its start; one that is playing starts again and forgets its earlier callback.
    /// Its first frame shows at once. One that loops never ends.
    void play(std::string_view timeline, Callback onEnd = {});
    void stop(std::string_view timeline);
    /// An action, for any node, that plays the timeline and lasts as long as it does.
    Action timeline(std::string_view timeline);
    bool hasTimeline(std::string_view timeline) const;
    bool isPlaying(std::string_view timeline) const;
    /// Whether a timeline that will end is playing.
    bool isPlayingOnce() const;
    /// What the looping timelines that play now move.
    std::vector<Node*> loopingWidgets() const;

protected:
    Layout(const Layout& other);
    std::unique_ptr<Node> cloneSelf() const override;

private:
    struct Playback;

    void build(const WidgetSpec& root, Size parent);
    void autoplay();
    void end(Playback& playback);

    /// Null for a layout without timelines.
    std::shared_ptr<TimelineSet> timelines_;
    std::map<std::string, std::shared_ptr<Playback>, std::less<>> playing_;
};

}  // namespace engine
