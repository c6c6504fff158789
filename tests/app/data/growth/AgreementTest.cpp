// The client previews what the server will decide, from rules of its own. These tests hold the two together: the
// real models, logged in to the local server, against what that server then charges and grants.

#include <cmath>

#include "app/data/cards/CardManager.h"
#include "app/data/growth/GrowthRequests.h"
#include "app/data/growth/GrowthRules.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/manor/Manor.h"
#include "devserver/Money.h"
#include "devserver/Player.h"
#include "devserver/Server.h"
#include "devserver/state/cure.pb.h"
#include "support/net/SessionTest.h"

namespace game {
namespace {

/// The veteran: cards 1 to 6 are her team at level 40, and 7 to 36 her spares of every quality and of levels 1 to 35.
class ClientAndServer : public engine::HeadlessTest {
protected:
    // Runs after the members below are built, so the server already has its ports. The client must
    // be pointed at them before the login flow starts. The check is an EXPECT because GoogleTest's
    // ASSERT macros cannot be used in a constructor.
    ClientAndServer() {
        deployed.pointAt(devserver::kHost, server.ports().web);
        deployed.CONFIG_DIRSVR_PORT = server.ports().directory;
        LoginFlow flow(session, partner);
        flow.start();
        run(0.5);
        flow.login();
        run(3);
        EXPECT_FALSE(player().getName().empty());
    }

    /// Runs frames in lockstep with the server.
    void run(double seconds) {
        // Rounding gives whole frames: 0.5 seconds are 30 and 0.3 are 18. In each frame the clock
        // moves first, then the server works until it has nothing left to do, and then the client
        // gets its turn. So whatever the client sent in one frame is dealt with before its next.
        constexpr double kFrame = 1.0 / 60;
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            clock.advance(kFrame);
            while (server.poll()) {
            }
            runtime.scheduler.advance(kFrame);
        }
    }
    /// Changes the account on the server, and lets the client hear of it.
    void change(const std::function<void(devserver::Player&)>& edit) {
        server.withPlayer(edit);
        run(0.3);
    }
    int64_t serverStock(int kind) {
        int64_t amount = 0;
        server.inspect([&](devserver::Player& player) { amount = player.stock(kind); });
        return amount;
    }
    /// What a request costs the server's player, once it has been answered.
    int64_t costOf(int kind, const std::function<void()>& request) {
        // Positive when the player paid and negative when the player gained, which the manor test
        // turns round with a minus sign. The half second gives the request time to reach the
        // server and be answered.
        const int64_t before = serverStock(kind);
        request();
        run(0.5);
        return before - serverStock(kind);
    }
    const PlayerCard& card(Wid wid) {
        // The reference returned outlives this local pointer because the card manager keeps the
        // card. A missing card throws, so that a test fails with its number instead of following a
        // null pointer.
        const CardPtr found = player().getCardManager().getCardByWid(wid);
        if (!found) throw std::runtime_error(fmt::format("the client has no card {}", wid));
        return *found;
    }
    void setVip(int vip) {
        change([vip](devserver::Player& player) { player.base().set_viplvl(vip); });
        // Makes sure that the client has heard of the change. A failed ASSERT leaves this helper
        // only, and the calling test goes on.
        ASSERT_EQ(player().getVip(), vip);
    }

    MainPlayer& player() { return session.mainPlayer(); }
    GrowthRequests requests() { return GrowthRequests(session.net()); }

    // Members are built in this order and destroyed in reverse, so the server is up before the
    // session is made and is still there when the session goes.
    devserver::Server server{clock, {}};
    Deployment deployed;
    RecordingDelegate delegate;
    Session session{delegate};
    PartnerAccount partner{.isLogin = [] { return true; }};
};

TEST_F(ClientAndServer, AgreeOnCureTimesAndPrices) {
    for (const int vip : {0, 8}) {
        setVip(vip);
        for (const Wid wid : {1, 7, 10, 17, 24, 30, 36}) {
            for (const int percentLeft : {1, 37, 50, 99}) {
                change([&](devserver::Player& player) {
                    cs::CardRecord& record = player.card(wid);
                    // At least 1 is left, so that a small maximum at 1 % does not round down to a
                    // dead card: 143 at 37 % gives 52, and 60 at 1 % would give 0.
                    record.set_hp(std::max<int64_t>(1, record.maxhp() * percentLeft / 100));
                    // The cure of the round before would still take up a place, and the check
                    // below expects exactly one.
                    player.state<devserver::state::Infirmary>().clear_cures();
                });
                const PlayerCard& patient = card(wid);
                // The client's time has a fraction, the server's end time has not: 18.368 seconds
                // count as 18. Time and price are both taken before the request, which changes the
                // card.
                const auto shown = static_cast<int64_t>(patient.getCureCostSec());
                const int price = patient.getCureCostGold();

                int64_t asked = 0;
                const int64_t paid = costOf(devserver::kGold, [&] {
                    // The server's time is read right before the request and not after costOf,
                    // which lets half a second pass.
                    server.inspect([&](devserver::Player& player) { asked = player.now(); });
                    requests().onCureCardReq(1, patient);
                });
                EXPECT_EQ(paid, price) << "card " << wid << " at " << percentLeft << " %, VIP " << vip;
                server.inspect([&](devserver::Player& player) {
                    const auto& cures = player.state<devserver::state::Infirmary>().cures();
                    // Guards the access to the first cure; on failure it leaves only this lambda.
                    ASSERT_EQ(cures.size(), 1);
                    EXPECT_EQ(cures[0].endtime() - asked, shown)
                        << "card " << wid << " at " << percentLeft << " %, VIP " << vip;
                });
            }
        }
    }
}

TEST_F(ClientAndServer, AgreeOnTrainingPrices) {
    for (const int vip : {0, 3, 8}) {
        setVip(vip);
        for (const Wid wid : {8, 17, 24, 30}) {
            for (const bool isExpert : {false, true}) {
                const PlayerCard& trainee = card(wid);
                // Worked out before the request, from the card as it then stands. The cards are
                // not reset between rounds, so each price starts from what the earlier training
                // left.
                const int price = trainingPrice(trainee, vip, isExpert);
                EXPECT_EQ(costOf(devserver::kGold, [&] { requests().onTrainCardReq(trainee, isExpert); }), price)
                    << "card " << wid << " at level " << trainee.getLv() << ", VIP " << vip;
            }
        }
    }
}

TEST_F(ClientAndServer, AgreeOnTheMoneyAndThePriceOfLearningStunts) {
    const Wid wid = 1;
    for (const auto& [held, locked] : {std::pair(0, 0), {2, 1}, {3, 1}, {4, 3}}) {
        for (const int crystalShort : {0, 1}) {
            // Sets the stunts anew for each round, since learning changes them. Ids run from 1 to
            // held and the first ones are locked: for 3 held and 1 locked, stunt 1 is locked and 2
            // and 3 are free. The 1000 diamonds are there for the rounds in which crystal falls
            // short.
            const auto setUp = [&, held = held, locked = locked](devserver::Player& player) {
                auto& ones = *player.card(wid).mutable_ones();
                ones.Clear();
                for (int id = 1; id <= held; ++id) {
                    cs::CardStunt& stunt = *ones.Add();
                    stunt.set_id(id);
                    stunt.set_lock(id <= locked ? 1 : 0);
                }
                player.base().set_rmb(1000);
            };
            change(setUp);
            // Can be asked only after the change above, because it counts the stunts on the
            // client's card.
            const StuntPrice price = stuntPrice(card(wid).getStuntNum(), card(wid).getStuntLockNum());
            // Either exactly the price or one unit less, so the two rounds lie on both sides of
            // the limit. At a price of 4500 crystal, 4499 must make the server charge diamonds.
            const auto crystal = static_cast<int64_t>(price.pebble) - crystalShort;
            change([crystal](devserver::Player& player) { player.base().set_shuijing(crystal); });
            const bool inCrystal = isPebbleEnough(player().record(), price);
            // Read separately, because costOf follows one currency and the test must show that the
            // other stayed untouched.
            const int64_t diamonds = serverStock(devserver::kDiamond);
            const int64_t paidCrystal = costOf(devserver::kCrystal, [&] { requests().startTrain(card(wid)); });
            const std::string which = fmt::format("{} stunts, {} locked, {} crystal", held, locked, crystal);
            EXPECT_EQ(inCrystal, crystalShort == 0) << which;
            EXPECT_EQ(paidCrystal, inCrystal ? static_cast<int64_t>(price.pebble) : 0) << which;
            EXPECT_EQ(diamonds - serverStock(devserver::kDiamond), inCrystal ? 0 : static_cast<int64_t>(price.diamond))
                << which;
        }
    }
}

TEST_F(ClientAndServer, AgreeOnWhatStrengtheningReaches) {
    // Each spare of kinds 1 to 13, one at a time and then by threes, into a card of quality 5.
    const Wid target = 1;
    std::vector<Wid> spares;
    for (Wid wid = 7; wid <= 22; ++wid) spares.push_back(wid);
    // The batch size is set from the count already advanced, so the 16 spares go in as four single
    // cards and then four groups of three, starting at 4, 7, 10 and 13.
    for (size_t taken = 0, batch = 1; taken < spares.size(); taken += batch, batch = taken < 4 ? 1 : 3) {
        CardList materials;
        for (size_t i = taken; i < std::min(spares.size(), taken + batch); ++i) {
            materials.push_back(player().getCardManager().getCardByWid(spares[i]));
        }
        // The preview has to come before the request, which raises the very levels it starts from.
        // The target keeps what it gained, so each batch tests a higher start.
        const auto preview = previewStren(card(target), materials);
        requests().strenReq(card(target), materials);
        run(0.5);
        // The card is looked up again, so that the levels are those the client holds after the
        // answer.
        const StrenInfo& reached = card(target).getStrenInfo();
        EXPECT_EQ(preview[0].level, reached.wuliLv) << "after material " << taken;
        EXPECT_EQ(preview[1].level, reached.zhiliLv) << "after material " << taken;
        EXPECT_EQ(preview[2].level, reached.fangyuLv) << "after material " << taken;
    }
}

TEST_F(ClientAndServer, AgreeOnWhenAnEvolveUpgradeIsDue) {
    const Wid wid = 1;
    for (int upgrades = 0; upgrades <= 3; ++upgrades) {
        for (int level = 0; level <= 10; ++level) {
            change([&](devserver::Player& player) {
                // All three fields are written each time, because a training that succeeds in one
                // round would otherwise carry over into the next.
                cs::CardRecord& record = player.card(wid);
                record.set_evolvelvl(level);
                record.set_evolveexp(0);
                record.set_evolveupgrade(upgrades);
            });
            const bool isDue = card(wid).isEvolveOpen();
            // The server trains only a card whose upgrade is not due, and none past the last level.
            const bool trained = costOf(devserver::kGold, [&] { requests().onStrenExpAddReq(wid); }) > 0;
            // Two reasons keep the server from training: at level 5 with no upgrade taken one is
            // due, and at level 10 after three upgrades none is due but the last level is reached.
            EXPECT_EQ(trained, !isDue && level < 10) << "level " << level << " after " << upgrades << " upgrades";
        }
    }
}

TEST_F(ClientAndServer, AgreeOnManorYieldsFreeAndPaid) {
    Manor manor(session.net(), player().record(), session);
    // The yields and prices read below come from the answer to this request.
    manor.infoReq();
    run(0.5);
    for (int levy = 0; levy < 14; ++levy) {
        const int64_t gold = manor.getCastleInfo().curLvCreateGoldNum;
        // Price and yield are read before collecting, as afterwards they may already be those of
        // the next levy.
        const int64_t levyPrice =
            manor.isGatherFree(Manor::Type::CASTLE) ? 0 : manor.paidGatherPrice(Manor::Type::CASTLE);
        const int64_t before = serverStock(devserver::kDiamond);
        EXPECT_EQ(-costOf(devserver::kGold, [&] { manor.collectGold(); }), gold) << "levy " << levy;
        const int64_t crystal = manor.getStopeInfo().curLvCreateNum;
        const int64_t collectionPrice =
            manor.isGatherFree(Manor::Type::STOPE) ? 0 : manor.paidGatherPrice(Manor::Type::STOPE);
        EXPECT_EQ(-costOf(devserver::kCrystal, [&] { manor.collectPebble(); }), crystal) << "collection " << levy;
        // One comparison covers both collections, since the diamonds were counted before the first
        // of them.
        EXPECT_EQ(before - serverStock(devserver::kDiamond), levyPrice + collectionPrice) << "levy " << levy;
        // Shows that the loop reached the paid levies; agreement on free ones alone would say
        // nothing about prices.
        if (levy >= 8) {
            EXPECT_GT(levyPrice, 0) << "the free levies are used up";
        }
    }
}

}  // namespace
}  // namespace game
