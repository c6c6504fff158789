// Putting the account into a state that would take long to play into.

#include "devserver/Player.h"
#include "devserver/PreparedAccounts.h"
#include "playtest/Commands.h"
#include "playtest/Messages.h"

namespace playtest {

namespace {

using devserver::Player;
using google::protobuf::Message;

/// Like `MergeFrom`, except that a list that is given replaces the old one.
void overlay(Message& state, const Message& change) {
    const auto* reflection = change.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    // Lists only the fields that are set, so whatever the change does not mention keeps its value.
    // An empty list is not reported either, and so cannot clear the old one.
    reflection->ListFields(change, &fields);
    // A copy that loses its message fields below, so that the final merge carries only lists and
    // single values.
    const std::unique_ptr<Message> flat(change.New());
    flat->CopyFrom(change);
    for (const auto* field : fields) {
        if (field->is_repeated()) {
            // Merging appends to lists, so the old one is emptied first: 1, 2, 3 overlaid with 4
            // becomes 4 and not 1, 2, 3, 4.
            reflection->ClearField(&state, field);
        } else if (field->message_type()) {
            // Recursing applies the same replacement to lists inside nested messages.
            overlay(*reflection->MutableMessage(&state, field), reflection->GetMessage(change, field));
            // Without this the final merge would bring the nested message in a second time, and
            // its list of 4 would become 4, 4.
            reflection->ClearField(flat.get(), field);
        }
    }
    state.MergeFrom(*flat);
}

/// Overlays the rest of the line on the part of the account that `part` picks.
void change(Harness& harness, Arguments& arguments, const Message& prototype, std::function<Message&(Player&)> part) {
    const std::shared_ptr<const Message> fields = parseFields(prototype, arguments.rest());
    // The lambda owns the parsed fields and the picker, so it refers to nothing on this call's
    // stack.
    harness.changeAccount([fields, part = std::move(part)](Player& player) { overlay(part(player), *fields); });
}

void setValues(Harness& harness, Arguments& arguments) {
    change(harness, arguments, cs::BaseInfo::default_instance(),
           [](Player& player) -> Message& { return player.base(); });
}

void setCard(Harness& harness, Arguments& arguments) {
    // The card's number has to be read before the rest of the line is taken as fields.
    const int wid = arguments.integer();
    change(harness, arguments, cs::CardRecord::default_instance(),
           [wid](Player& player) -> Message& { return player.card(wid); });
}

void setState(Harness& harness, Arguments& arguments) {
    const std::string name = "devserver.state." + arguments.text();
    // The generated pool knows only message types that are linked into the program, so an unknown
    // name comes back as null.
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
    if (!type) throw Failure("tools/devserver/state has no message {}", name);
    // Prototypes from the generated factory live as long as the program, so the lambda below may
    // hold the bare pointer.
    const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    change(harness, arguments, *prototype,
           [prototype](Player& player) -> Message& { return player.state(*prototype); });
}

void give(Harness& harness, Arguments& arguments) {
    const std::string_view kind = arguments.word();
    const int id = arguments.integer();
    if (kind == "card") {
        // The level is optional and defaults to 1; an arm takes no level.
        const int level = arguments.empty() ? 1 : arguments.integer();
        harness.changeAccount([id, level](Player& player) { player.grantCard(id, level); });
    } else if (kind == "arm") {
        harness.changeAccount([id](Player& player) { player.grantArm(id); });
    } else {
        throw Failure("the server gives a card or an arm");
    }
}

void setFrontier(Harness& harness, Arguments& arguments) {
    // The number is read while the lambda is being built, before the account is touched.
    harness.changeAccount([section = arguments.integer()](Player& player) { devserver::openSection(player, section); });
}

/// Every card at its full health, whatever fights went before: a journey then wounds those it means to cure.
void heal(Harness& harness, Arguments&) {
    harness.changeAccount([](Player& player) {
        // Copies each card's own maximum, so cards with different limits all end up full.
        for (cs::CardRecord& card : *player.account().mutable_cards()->mutable_cards()) card.set_hp(card.maxhp());
    });
}

}  // namespace

// Ties each command's words to its handler. The handlers share one signature, which is why healing
// accepts arguments that it ignores.
void addAccountCommands(Commands& commands) {
    commands.add("server set", setValues);
    commands.add("server card", setCard);
    commands.add("server state", setState);
    commands.add("server give", give);
    commands.add("server section", setFrontier);
    commands.add("server heal", heal);
}

}  // namespace playtest
