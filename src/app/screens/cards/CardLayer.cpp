/*
 * Builds a card tile as a stack of pictures and labels ordered by z, from the values the card has
 * at that moment. The constructor adds the parts and keeps pointers to the nodes that later calls
 * show, move or replace. Callers may then switch the shades on and off, or add a team mark, a
 * strengthen plate or a cure plate. Those calls read the card again, but what is already drawn is
 * not refreshed.
 */
#include "app/screens/cards/CardLayer.h"

#include "app/data/Percent.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/shell/AssetPaths.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

// Orders among the tile's own children: a higher one is drawn over a lower one, so the shades
// cover the portrait and its frame.
constexpr int kArtZ = 2;
constexpr int kFrameZ = 3;
constexpr int kTeamMarkZ = 4;
constexpr int kStarZ = 5;
constexpr int kShadeZ = 7;
constexpr int kDetailZ = 8;
constexpr int kTouchZ = 9;
// These last two order children inside another node, the bar within its panel and the plate within
// the frame, so they do not compete with the values above.
constexpr int kHpBarZ = 4;
constexpr int kStrenPlateZ = 5;

constexpr float kMiddle = CardLayer::kSize.width / 2;
constexpr Vec2 kArtCenter{kMiddle, 160};
constexpr Vec2 kShadeCenter{kMiddle, 158};
constexpr float kStarWidth = 20;
constexpr float kTextWidth = 88;
constexpr int kMarkedTeams = 4;
constexpr float kCureRise = 40;
constexpr float kCureHpSize = 16;

Sprite& addPicture(Node& parent, int z, std::string_view name, std::string_view path, Vec2 position) {
    Sprite& sprite = parent.addAt<Sprite>(z, path);
    sprite.setName(std::string(name)).setPosition(position);
    return sprite;
}

Label& addOutlined(Node& parent, std::string_view text, std::string_view font, float size, Vec2 position) {
    Label& label = parent.add<Label>(text, font, size).setOutline(TTF_COLOR::BROWN, 2).setMaxWidth(kTextWidth);
    label.setPosition(position);
    return label;
}

// Turns an offset from the node's middle into a position for its child, which counts from the
// lower left corner. In a node of 100 × 40, the offset {-10, 5} gives {40, 25}.
Vec2 offCenter(const Node& node, Vec2 offset) {
    return node.size().center() + offset;
}

// Any state other than the two tested here gets the green bar.
std::string_view hpBarPicture(HpState state) {
    if (state == HpState::QINGSHANG) return "Json/GameBaseLayer/cardUI/bar_yellow.png";
    if (state == HpState::ZHONGSHANG) return "Json/GameBaseLayer/cardUI/bar_red.png";
    return "Json/GameBaseLayer/cardUI/bar_green.png";
}

// The default panel and the cure plate both get their bar here. The offset is measured from the
// middle of whichever parent is passed in.
Node& addHpBar(Node& panel, const PlayerCard& card, Vec2 offset) {
    return panel.addAt<ProgressBar>(kHpBarZ, hpBarPicture(card.getState()))
        .setPercent(barPercent(card.getHp(), card.getMaxHp()))
        .setName("HpBar")
        .setPosition(offCenter(panel, offset));
}

// One attribute's column on the strengthen plate. With a limit of 30, level 29 shows "29" with a
// plus above it, while level 30 or more shows only the picture for the maximum.
void addStrenColumn(Node& plate, float x, int level, int limit) {
    if (level >= limit) {
        addPicture(plate, 0, "StrenMax", "Json/EditCard/strenUi/maxword.png", {x, 28});
        return;
    }
    plate.add<Label>(std::to_string(level), TTF_FILE::BODY, 20).setMaxWidth(19).setName("StrenLv").setPosition({x, 20});
    plate.add<Label>("+", TTF_FILE::BODY, 15).setPosition({x, 36});
}

}  // namespace

CardLayer::CardLayer(CardPtr card) : Node(kSize), cardInfo_(std::move(card)) {
    addPortrait();
    addLevel();
    addInfoPanel();
    addStars();
    addOverlays();
}

void CardLayer::addPortrait() {
    const PlayerCard& card = *cardInfo_;
    const std::string background = CardPictures::background(card.getQuality());
    // The same background as the visible one, but centred 48 points higher, at 208 instead of 160,
    // and hidden until someone shows it through guidePic().
    guidePic_ = &addPicture(*this, 0, "guidePic", background, {kMiddle, 208}).hide();
    addPicture(*this, 0, "_cardBg", background, kArtCenter);
    addPicture(*this, kArtZ, "_roleIcon", Common::getIconPathById(card.getIconId()), kArtCenter);

    Node& frame = addPicture(*this, kFrameZ, "_cardBorder", CardPictures::frame(card.getQuality()), kArtCenter);
    addPicture(frame, 0, "GradePic", CardPictures::gradeBadge(card.getGrade()), offCenter(frame, {-31, 117}))
        .setScale(0.7f);
    addPicture(frame, 0, "CareerPic", CardPictures::careerTag(card.getCareer()), offCenter(frame, {12, 119}));
    // Kept because showStrenInfo hangs its plate on the frame. The two badges are children of the
    // frame as well, so they move with it.
    cardBorder_ = &frame;
}

void CardLayer::addLevel() {
    lvBg_ = &addPicture(*this, kFrameZ, "_lvBg", "Json/EditCard/ui/map_dengjidiban.png", {kMiddle, 52});
    lvBg_->add<Sprite>("Json/EditCard/ui/map_lvword.png").setPosition(offCenter(*lvBg_, {-10, 0}));
    lvBg_->add<Label>(std::to_string(cardInfo_->getLv()), "num/lvNum2.fnt")
        .setName("LvLabel")
        .setPosition(offCenter(*lvBg_, {20, -5}));
}

void CardLayer::addInfoPanel() {
    const PlayerCard& card = *cardInfo_;
    Node& panel = addPicture(*this, kArtZ, "_infoBg", "Json/GameBaseLayer/CardSelUI/map_smallinf.png", {});
    // The height comes from the loaded picture, so the panel is first added at the origin and
    // placed only once its size can be read.
    panel.setPosition({kMiddle, panel.size().height / 2 - 75});
    addOutlined(panel, card.getName(), TTF_FILE::HEADING, 25, offCenter(panel, {0, 20})).setName("Name");
    // Anchored at its right edge, so a longer HP text grows to the left and its end stays 40
    // points right of the panel's middle.
    panel.add<Label>(hpText(card.getHp(), card.getMaxHp()), TTF_FILE::BODY, 18)
        .setMaxWidth(80)
        .setName("HpFont")
        .setColor(TTF_COLOR::BROWN)
        .setAnchor({1, 0.5f})
        .setPosition(offCenter(panel, {40, -5}));
    addHpBar(panel, card, {-2, -21});
    infoBg_ = &panel;
}

void CardLayer::addStars() {
    const int stars = cardInfo_->getStar();
    // A star count outside the valid range draws no row at all.
    if (stars < 1 || stars > PlayerCard::getMaxStar()) return;
    Node& row = addAt<Node>(kStarZ).setPosition({11, 29});
    // Three stars stand at 0, 20 and 40 in the row, which puts them at 11, 31 and 51 in the tile.
    for (int i = 0; i < stars; ++i) addTwinklingStar(row, kStarWidth).setName("Star").setX(i * kStarWidth);
}

void CardLayer::addOverlays() {
    // Every shade is hidden as it is made, so a tile begins plain and the show methods only have
    // to reveal what is already there.
    const auto addShade = [this](int z, std::string_view name, std::string_view path) -> Sprite& {
        Sprite& shade = addPicture(*this, z, name, path, kShadeCenter);
        shade.hide();
        return shade;
    };
    detailPanel_ = &addShade(kDetailZ, "_detailPanel", "Json/GameBaseLayer/CardSelUI/shade_detail.png");
    // The labels start empty. showDetail finds them by these names, so a name must be changed in
    // both places.
    for (const auto& [name, y] : {std::pair{"phyLabel", 49}, {"plotLabel", -2}, {"defenceLabel", -54}}) {
        detailPanel_->add<Label>("", "num/attrNum2.fnt").setName(name).setPosition(offCenter(*detailPanel_, {0, y}));
    }
    alreadyExistInTeamIcon_ =
        &addShade(kShadeZ, "alreadyExistInTeamIcon", "Json/GameBaseLayer/CardSelUI/shade_samekind.png");
    cardAlreadyOnTeamIcon_ =
        &addShade(kShadeZ, "cardAlreadyOnTeamIcon", "Json/GameBaseLayer/CardSelUI/shade_geton.png");
    // The nine-slice borders of 12 keep their thickness while the middle is stretched to the size
    // of the tile.
    mask_ = &addShade(kDetailZ, "mask", "Json/EditCard/cardUI/cardMaskblack.png")
                 .setNineSlice({12, 12, 12, 12})
                 .setSize(kSize);
    // Has the highest order of the tile's children, so it lies over the shades too.
    touch_ = &addAt<Node>(kTouchZ, kSize).setName("touch");
}

void CardLayer::showTeamIndexIcon() {
    const int team = cardInfo_->getTeamIndex();
    // A card without a team, or with an index above four, gets no mark. Team 3 gets
    // "map_team03.png".
    if (team < 1 || team > kMarkedTeams) return;
    addPicture(*this, kTeamMarkZ, "TeamMark", formatText("Json/GameBaseLayer/CardSelUI/map_team0%d.png", team),
               {80, 249});
}

void CardLayer::showBaseDetailView() {
    showDetail(cardInfo_->getWuli(), cardInfo_->getZhili(), cardInfo_->getFangyu());
}

void CardLayer::showGetExpDetailView() {
    showDetail(cardInfo_->getAddWuliExp(), cardInfo_->getAddZhiliExp(), cardInfo_->getAddFnagyuExp());
}

// The attributes and the experience share these three labels, so whichever view is asked for last
// replaces the other.
void CardLayer::showDetail(int wuli, int zhili, int fangyu) {
    detailPanel_->label("phyLabel").setText(wuli);
    detailPanel_->label("plotLabel").setText(zhili);
    detailPanel_->label("defenceLabel").setText(fangyu);
    detailPanel_->show();
}

void CardLayer::showStrenInfo() {
    // Lifts the level badge from its current position to make room for the plate: a badge 30 high
    // at y 52 moves to 52 + 15 + 54 = 121. The shift adds up, so call this once for a tile.
    lvBg_->setY(lvBg_->position().y + lvBg_->size().height / 2 + 54);

    Node& plate = addPicture(*cardBorder_, kStrenPlateZ, "strenInfoBg", "Json/EditCard/strenUi/shuxingneirong.png", {});
    const Size size = plate.size();
    plate.setScale(1.28f).setPosition({cardBorder_->size().width / 2, size.height / 2 + 10});

    const db::CardDef& kind = cardInfo_->getCardInfo();
    // The columns use the plate's own unscaled coordinates, ten points in from each side and one
    // in the middle. The scale on the plate enlarges them together.
    addStrenColumn(plate, 10, cardInfo_->getWuliLv(), kind.wuliLvLimit);
    addStrenColumn(plate, size.width / 2, cardInfo_->getZhiliLv(), kind.zhiliLvLimit);
    addStrenColumn(plate, size.width - 10, cardInfo_->getFangyuLv(), kind.fangyuLvLimit);
}

void CardLayer::showCureCostInfo() {
    // The weak pointer is empty once the panel is gone, so a second call neither raises the tile
    // again nor adds another plate.
    if (!infoBg_) return;
    const PlayerCard& card = *cardInfo_;
    // Read before the panel is removed, because the new plate is placed by the old panel's height.
    const float panelHeight = infoBg_->size().height;
    infoBg_->removeFromParent();
    // Relative to where the tile stands now: a tile at y 100 goes to 140. Setting its position
    // afterwards would lose the rise.
    setY(position().y + kCureRise);

    Node& plate = addPicture(*this, kArtZ, "CurePlate", "Json/GameBaseLayer/cardUI/map_curecard.png",
                             {kMiddle, panelHeight / 2 - 165});
    const float middle = plate.size().width / 2;
    addOutlined(plate, card.getName(), TTF_FILE::HEADING, 16, offCenter(plate, {0, 105})).setName("Name");
    addOutlined(plate, std::to_string(card.getCureCostGold()), TTF_FILE::BODY, 23, {middle + 5, 132})
        .setName("CureGold");
    addOutlined(plate, formatDuration(static_cast<int64_t>(card.getCureCostSec())), TTF_FILE::BODY, 16,
                {middle - 2, 66})
        .setName("CureTime");

    // The panel took its bar and HP text with it, so both are made again for the plate.
    Node& bar = addHpBar(plate, card, {-3, 67});
    // Above its bar and centred on it, at the least size that reads on a phone.
    addOutlined(bar, hpText(card.getHp(), card.getMaxHp()), TTF_FILE::BODY, kCureHpSize,
                {bar.size().width / 2, bar.size().height + 10})
        .setName("HpFont");
}

}  // namespace game
