#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/ui/ScrollView.h"

namespace engine {

/// Pages side by side, each as large as the view, shown one at a time. They count from 0.
class PageView : public ScrollView {
public:
    PageView();
    explicit PageView(Size size);

    /// Appends an empty page.
    Node& addPage();
    template <class T>
    T& addPage(std::unique_ptr<T> page) {
        return static_cast<T&>(append(std::move(page)));
    }
    void removeAllPages();
    int pageCount() const;
    /// Null when there is no such page.
    Node* page(int index) const;

    int currentPage() const { return current_; }
    /// The index changes at once. The turn is reported when the page has arrived, even if it was shown already.
    /// An index without a page is ignored.
    void scrollToPage(int index);
    /// Shows the page at once and reports nothing.
    void jumpToPage(int index);
    /// How far a drag must go to turn the page; a fifth of the width unless set. A quick flick turns it too.
    PageView& setTurnThreshold(float distance);
    PageView& onPageTurn(std::function<void(int index)> handler);

protected:
    PageView(const PageView& other);
    std::unique_ptr<Node> cloneSelf() const override;
    bool onWheel(Vec2 steps) override;
    void arrangeContent() override;
    void onReleased(double distance, double velocity) override;
    void onSettled() override;

private:
    double offsetOf(int index) const { return static_cast<double>(size().width) * index; }
    Node& append(std::unique_ptr<Node> page);

    int current_ = 0;
    std::optional<float> turnThreshold_;
    bool turnUnreported_ = false;
    std::function<void(int)> onPageTurn_;
};

}  // namespace engine
