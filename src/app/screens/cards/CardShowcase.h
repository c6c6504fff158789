#pragma once

#include <array>
#include <string>
#include <string_view>

#include "db/CardTables.h"
#include "engine/scene/Layer.h"

namespace engine {
class CheckBox;
class Layout;
class PageView;
}  // namespace engine

namespace game {

class CommentLayer;

/// What the two detail screens share: the large art with its badges, the tabs whose pages slide over it, the radar,
/// the fight-phase texts and the comments. The back button removes it.
class CardShowcase : public engine::Layer {
public:
    /// Shows the pages and turns to one, counted from 0.
    void showAttrPage(int page);

protected:
    struct Style {
        std::string_view layout;
        /// Of the radar's fifth axis, in degrees.
        double raiderAngle;
        /// Whether the tabs, the loupe and the back button make a sound.
        bool sounds;
    };
    /// The texts of "Label_6" to "Label_16", which the two screens fill in their own ways.
    using Figures = std::array<std::string, 11>;

    CardShowcase(int cardId, const Style& style);

    void onEnter() override;
    void setFigures(const Figures& figures);
    engine::Layout& layout() { return layout_; }

private:
    void showKind(const db::CardDef& kind);
    void creatPolygon(const db::CardDetailDef& detail, double raiderAngle);
    void setHit(const db::CardDetailDef& detail);
    void addTabs();
    void addButtons();
    void onTabTapped(int tab);
    void onPageTurned(int page);
    void onArtTapped();
    void showComments();
    void playSound(std::string_view sound) const;
    engine::CheckBox& tabButton(int tab);

    int cardid_;
    bool sounds_;
    engine::Layout& layout_;
    engine::PageView& pageView_;
    bool pageShow_ = false;
    /// The current tab, from 1; 0 before any.
    int curPage_ = 0;
    /// The tab that a page turn selected last.
    engine::CheckBox* curSelCheckBtn_ = nullptr;
    bool isPageEventEnabled_ = false;
    CommentLayer* commentLayer_ = nullptr;
};

}  // namespace game
