#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class Layout;

/// Items of any sizes one after another, from the top or the left, and centred across. All of them exist at once.
class ListView : public ScrollView {
public:
    ListView();
    explicit ListView(Size size, Direction direction = Direction::Vertical);

    /// The layout that addItem makes a copy of. In its root, w and h are the list's.
    ListView& setItemModel(std::string_view layoutPath);
    ListView& setItemModel(std::function<std::unique_ptr<Layout>(Size view)> makeItem);
    Layout& addItem();
    template <class T>
    T& addItem(std::unique_ptr<T> item) {
        return static_cast<T&>(append(std::move(item)));
    }
    void removeItem(int index);
    /// Keeps the offset for a list that is refilled in the same frame.
    void removeAllItems();

    int itemCount() const;
    /// Null when there is no such item.
    Node* item(int index) const;
    std::vector<Node*> items() const;

    /// The space between items, and before the first and after the last.
    ListView& setGap(float gap);
    ListView& setPadding(float padding);
    /// Lines the items up again after one has changed its size.
    void arrangeItems();

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void arrangeContent() override { arrangeItems(); }

private:
    Node& append(std::unique_ptr<Node> item);

    std::function<std::unique_ptr<Layout>(Size view)> makeItem_;
    float gap_ = 0;
    float padding_ = 0;
};

}  // namespace engine
