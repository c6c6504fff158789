#pragma once

namespace game {

/// A row of the tutorial's step table.
struct GuideStep {
    int id;
    /// The next id follows in the same batch.
    bool catch_;
    /// Ending the step stores the next episode.
    bool over;
    /// Seconds before the overlay shows.
    double delay;
    /// The arrow's side: 0 above the widget, 90 right, 180 below, 270 left.
    int rotate;
    /// 0 cuts out the widget's box, 1 to 99 lay that picture over it, 101 and above cut out that picture's shape.
    int stencil;
    /// The picture follows the screen's height.
    bool scale;
};

/// Null for an id that has no step.
const GuideStep* findGuideStep(int id);

}  // namespace game
