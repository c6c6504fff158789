#pragma once

#include <map>
#include <string>

namespace devserver {
class Player;
}

namespace game {
class MainPlayer;
}

namespace playtest {

/// What a player owns and has reached, as named values that the client's mirror and the server's state can both
/// give: level and experience, every money and item, the cards with their levels and HP, the arms, the campaign's
/// frontier and what was bought.
class Holdings {
public:
    static Holdings of(const game::MainPlayer& player);
    static Holdings of(devserver::Player& player);

    /// Adds what the server keeps of purchases and fights beyond what the client mirrors.
    void addServerRecords(devserver::Player& player);

    /// A line for each value that differs, or is only on one side; empty when they agree.
    bool operator==(const Holdings&) const = default;

    std::string differences(const Holdings& other, const std::string& mine, const std::string& theirs) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace playtest
