#pragma once

namespace game {

/// The normal section that must be passed before a feature opens.
struct FeatureGate {
    int SECTION;  ///< its chapter
    int LEVEL;    ///< its number within the chapter
    int SECTIONID = SECTION * 10 + LEVEL;
};

namespace FeatureUnlock {
inline constexpr FeatureGate FORGE{2, 2};
inline constexpr FeatureGate PVP{2, 3};
inline constexpr FeatureGate EXPLORE{2, 4};
}  // namespace FeatureUnlock

}  // namespace game
