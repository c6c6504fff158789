/*
 * Dresses one button of the section list as a given section and plays its effects while it is
 * selected. `show` sets the pictures and the lock, then replaces the armatures; `setSelected`
 * starts or stops them. `section_` tells whether the place is in use, and the ring exists whenever
 * it is set.
 */
#include "app/screens/campaign/SectionPlace.h"

#include "db/CampaignTables.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"

namespace game {

using namespace engine;

namespace {

constexpr int kDefaultEffect = 11;
constexpr int kAnimationZ = 1;
constexpr int kRingZ = 3;

}  // namespace

std::string sectionPicture(const std::string& file) {
    return "photo/sectionDes/" + file;
}

void SectionPlace::show(const db::SectionDef& section, SectionType mode, PlaceState state) {
    const bool isElite = mode == SectionType::ELITE;
    const std::string picture = sectionPicture(section.sectionPic);
    // Set before `addAnimations`, which reads the effect from it. Only the address is kept, so the
    // row must outlive its stay here.
    section_ = &section;
    button_.setPictures(picture, picture).show();
    button_.image("sectionName").setTexture(sectionPicture(section.sectionNamePic));
    button_.image("lockIcon").setTexture(isElite ? "Json/SectionSel/ysuo.png" : "Json/SectionSel/bsuo.png");
    button_.image("border").setTexture(isElite ? "Json/SectionSel/yguankakuang.png"
                                               : "Json/SectionSel/bguankakuang.png");
    button_.get("passIcon").setVisible(state.isPassed);
    setOpen(state.isOpen);
    // One `show` may follow another without a `hide` between them, and the old armatures would
    // otherwise stay on the button.
    removeAnimations();
    addAnimations();
}

void SectionPlace::hide() {
    section_ = nullptr;
    button_.hide();
    removeAnimations();
}

void SectionPlace::setSelected(bool selected) {
    if (!section_) return;
    ring_->setVisible(selected);
    if (selected) {
        setOpen(true);
        ring_->play("xuanzhuan");
        if (animation_) animation_->play(movement_);
    } else {
        ring_->stop();
        if (animation_) animation_->stop();
    }
}

void SectionPlace::setOpen(bool open) {
    button_.setEnabled(open);
    button_.get("lockIcon").setVisible(!open);
}

void SectionPlace::addAnimations() {
    // An effect of 0 stands for 11, which gives "effect/section/11/section11.anim.json". The
    // armature and its movement share the name "section11".
    const int effect = section_->effect == 0 ? kDefaultEffect : section_->effect;
    const std::string file = formatText("effect/section/%d/section%d.anim.json", effect, effect);
    // Without the file the place has just its ring, which is why `setSelected` tests `animation_`
    // before using it.
    if (files().exists(file)) {
        loadArmatureFile(file);
        movement_ = formatText("section%d", effect);
        animation_ = &button_.addAt<Armature>(kAnimationZ, movement_);
        animation_->centerInParent();
    }
    loadArmatureFile("effect/section/xuanzhuan/xuanzhuan.anim.json");
    ring_ = &button_.addAt<Armature>(kRingZ, "xuanzhuan");
    ring_->setName("Ring").centerInParent().hide();
}

void SectionPlace::removeAnimations() {
    if (animation_) animation_->removeFromParent();
    if (ring_) ring_->removeFromParent();
}

}  // namespace game
