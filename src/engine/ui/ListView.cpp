/*
 * Keeps items as children of the scrolled content and lines them up along the scroll direction.
 * Adding or removing an item, or changing the gap or padding, ends in arrangeItems, which works
 * out the whole length and then places the items in the order of the children.
 */
#include "engine/ui/ListView.h"

#include "engine/base/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/layout/WidgetSpec.h"

namespace engine {

ListView::ListView() = default;

ListView::ListView(Size size, Direction direction) : ScrollView(size, direction) {}

std::unique_ptr<Node> ListView::cloneSelf() const {
    return std::make_unique<ListView>(*this);
}

ListView& ListView::setItemModel(std::string_view layoutPath) {
    // The file is loaded once, here, and its spec is shared by the items made later. If loading
    // failed, they are empty layouts.
    return setItemModel([root = loadLayoutSpec(layoutPath)](Size view) {
        return root ? std::make_unique<Layout>(*root, view) : std::make_unique<Layout>();
    });
}

ListView& ListView::setItemModel(std::function<std::unique_ptr<Layout>(Size)> makeItem) {
    makeItem_ = std::move(makeItem);
    return *this;
}

Layout& ListView::addItem() {
    try {
        if (makeItem_) return addItem(makeItem_(size()));
        reportMissing("item model", name());
    } catch (const ContentError& error) {
        writeLog(LogKind::Error, error.what());
    }
    // Reached when there is no model or making the item failed, so the caller gets a layout to
    // fill in any case.
    return addItem(std::make_unique<Layout>());
}

Node& ListView::append(std::unique_ptr<Node> item) {
    // Read before the call, since the item may already be moved from when the other argument is
    // evaluated.
    const int z = item->z();
    Node& added = content().addChild(std::move(item), z);
    arrangeItems();
    return added;
}

void ListView::removeItem(int index) {
    // An index out of range removes nothing.
    if (Node* removed = item(index)) removed->removeFromParent();
    arrangeItems();
}

void ListView::removeAllItems() {
    content().removeAllChildren();
    arrangeItems();
}

int ListView::itemCount() const {
    return static_cast<int>(items().size());
}

Node* ListView::item(int index) const {
    const std::vector<Node*> all = items();
    return index >= 0 && index < std::ssize(all) ? all[index] : nullptr;
}

std::vector<Node*> ListView::items() const {
    return content().children();
}

ListView& ListView::setGap(float gap) {
    gap_ = gap;
    arrangeItems();
    return *this;
}

ListView& ListView::setPadding(float padding) {
    padding_ = padding;
    arrangeItems();
    return *this;
}

void ListView::arrangeItems() {
    // Starts one gap short, as the loop adds one for each item. With padding 10, gap 5 and items
    // of 40 and 60 this gives 15 + 45 + 65 = 125.
    float length = 2 * padding_ - gap_;
    for (const Node* item : items()) length += lengthOf(item->size()) + gap_;
    setContentLength(length);

    const Size area = content().size();
    float start = padding_;
    for (Node* item : items()) {
        const Size own = item->size();
        // Heights count upwards, so a vertical list places from the top down: in an area 125 high,
        // the item of 40 gets its lower edge at 125 - 10 - 40 = 75.
        const Vec2 corner = isVertical() ? Vec2((area.width - own.width) / 2, area.height - start - own.height)
                                         : Vec2(start, (area.height - own.height) / 2);
        // A position is where the item's anchor lies, not its corner.
        item->setPosition(corner + Vec2(item->anchor().x * own.width, item->anchor().y * own.height));
        start += lengthOf(own) + gap_;
    }
}

}  // namespace engine
