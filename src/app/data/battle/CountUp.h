#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The next frame's text of a label that counts to `target` in about three seconds. It keeps the text's form, which is
/// "+(5%)", "5%" or "+5"; any other text stays as it is.
std::string countedText(std::string_view text, int64_t target, double seconds);

/// The next frame's percentage of a bar that fills to `target` in about one second. It may stop just short.
double countedPercent(double percent, double target, double seconds);

}  // namespace game
