#pragma once

#include <string>

#include "app/data/campaign/SectionChoice.h"
#include "engine/scene/Armature.h"
#include "engine/ui/Button.h"

namespace game {

/// The path of a picture that a section's row names for the list or the map.
std::string sectionPicture(const std::string& file);

/// One of the four places of the section list.
class SectionPlace {
public:
    explicit SectionPlace(engine::Button& button) : button_(button) {}

    void show(const db::SectionDef& section, SectionType mode, PlaceState state);
    void hide();
    /// A selected place plays its animations, and looks open whatever its state.
    void setSelected(bool selected);

    /// Null while hidden.
    const db::SectionDef* section() const { return section_; }
    engine::Node& border() { return button_.get("border"); }

private:
    void setOpen(bool open);
    void addAnimations();
    void removeAnimations();

    engine::Button& button_;
    const db::SectionDef* section_ = nullptr;
    engine::Weak<engine::Armature> animation_;
    std::string movement_;
    engine::Weak<engine::Armature> ring_;
};

}  // namespace game
