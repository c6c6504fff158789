#pragma once

namespace devserver {

/// What features record and tasks and gifts count, each with its subject if it has one. The numbers are saved.
enum class Deed {
    WinFight = 1,     ///< a campaign fight; the node
    KillMonster = 2,  ///< the monster id
    PassSection = 3,  ///< its boss is beaten; the section
    GetArm = 4,       ///< the arm id; `Player::grantArm` records it
    Strengthen = 5,
    Train = 6,
    Evolve = 7,
    LearnStunt = 8,
    Breakthrough = 9,  ///< the card's quality
    Cure = 10,
    ArenaFight = 11,
    ArenaWin = 12,
    Forge = 13,    ///< the star of the arm made
    Recruit = 14,  ///< once for each card drawn; the `RecruitKind`
    Explore = 15,
    Venture = 16,
};

enum class Period { Ever, Today, ThisWeek };

}  // namespace devserver
