#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/ui/Button.h"

namespace engine {

/// A button that is selected or not. A tap toggles it and then calls the handler; setting it from code calls nothing.
class CheckBox : public Button {
public:
    CheckBox();
    explicit CheckBox(std::string_view normal, std::string_view selected = {});

    CheckBox& setSelected(bool selected);
    bool isSelected() const { return selected_; }
    CheckBox& onChange(std::function<void(bool selected)> handler);

    /// Shown in place of the normal picture while selected.
    CheckBox& setSelectedPicture(std::string_view path);
    /// Shown over the picture while selected.
    CheckBox& setMark(std::string_view path);
    /// The title's colours while not selected and while selected.
    CheckBox& setTitleColors(Color normal, Color selected);

protected:
    CheckBox(const CheckBox& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onSizeChanged() override;
    void onTapped() override;
    const Picture& restingPicture() const override;

private:
    void showSelection();

    Picture selectedPicture_;
    Sprite* mark_ = nullptr;
    std::optional<std::pair<Color, Color>> titleColors_;
    std::function<void(bool)> onChange_;
    bool selected_ = false;
};

}  // namespace engine
