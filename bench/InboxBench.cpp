// Cutting and delivering frames may cost at most twice the bare parse of their bodies.

#include <benchmark/benchmark.h>

#include "app/net/Inbox.h"
#include "proto/cards.pb.h"

namespace game {
namespace {

constexpr int kFrames = 200;
// The stream is cut at this size wherever the frames' borders lie, so a frame can begin in one
// piece and end in the next.
constexpr size_t kSegmentSize = 1460;

/// The commonest push: the change of a card with an arm and a stunt.
std::string cardChange() {
    cs::CsCardInfoChgRes change;
    change.set_op(cs::CsCardInfoChgRes::CHANGE);
    cs::CardRecord& card = *change.mutable_card();
    card.set_id(325);
    card.set_wid(1001);
    card.set_lvl(40);
    card.set_hp(700);
    card.set_maxhp(900);
    card.set_wuli(310);
    card.set_zhili(120);
    card.set_fangyu(200);
    card.mutable_stren()->set_wulilvl(12);
    card.add_arms()->mutable_arm()->set_armid(100310);
    card.add_ones()->set_id(3);
    return change.SerializeAsString();
}

void BareParse(benchmark::State& state) {
    const std::string body = cardChange();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            // A new message for each parse, so that building and freeing its parts belongs to the
            // floor.
            cs::CsCardInfoChgRes change;
            benchmark::DoNotOptimize(change.ParseFromString(body));
        }
    }
    // Both benches count frames as their items, which makes their items per second directly
    // comparable.
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BareParse);

void CutAndDeliver(benchmark::State& state) {
    std::string stream;
    for (int i = 0; i < kFrames; ++i) stream += encodeFrame(MSG_TYPE::CARD_INFO_CHG, cardChange()).value();
    Inbox inbox;
    int64_t delivered = 0;
    const auto listener = inbox.listen(MSG_TYPE::CARD_INFO_CHG, [&delivered](const auto&) { ++delivered; });
    for (auto _ : state) {
        // Each iteration feeds the whole stream, so the next one starts again at the border of a
        // frame. `substr` shortens the last piece to what is left.
        for (size_t at = 0; at < stream.size(); at += kSegmentSize) {
            inbox.receive(std::string_view(stream).substr(at, kSegmentSize));
        }
    }
    // Counts what reached the listener, not what was sent.
    state.SetItemsProcessed(delivered);
}
BENCHMARK(CutAndDeliver);

}  // namespace
}  // namespace game
