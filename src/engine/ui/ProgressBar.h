#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressSprite;

enum class Edge { Left, Right, Bottom, Top };

/// A fill that grows from one edge. The bar's own picture, which may be left out, is the track behind it.
class ProgressBar : public Sprite {
public:
    ProgressBar();
    explicit ProgressBar(std::string_view fill, std::string_view track = {});

    /// Held within 0 and 100; what is not a number counts as 0. A new bar is full.
    ProgressBar& setPercent(double percent);
    double percent() const { return percent_; }
    /// Empty when `total` is not positive.
    ProgressBar& setProgress(double value, double total);

    /// A bar without a size takes the picture's.
    ProgressBar& setFill(std::string_view path);
    /// A sliced fill is stretched to the percentage and so keeps its rounded end; any other is cut off.
    ProgressBar& setFillSlice(Insets insets);
    ProgressBar& setFillColor(Color color);
    /// The margin between the track's edges and the fill.
    ProgressBar& setInset(float inset);
    ProgressBar& setOrigin(Edge edge);

protected:
    ProgressBar(const ProgressBar& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onSizeChanged() override;

    /// Where a full fill lies.
    Rect fillBox() const;
    /// Places the parts for the present size and percentage.
    virtual void arrange();

private:
    ProgressSprite& cutFill_;
    Sprite& slicedFill_;
    double percent_ = 100;
    float inset_ = 0;
    Edge origin_ = Edge::Left;
    bool sliced_ = false;
};

}  // namespace engine
