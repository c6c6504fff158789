#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Current.h"

namespace engine {

/// Calls the static methods of the phone application's classes.
class NativeBridge : public Current<NativeBridge> {
public:
    using Argument = std::variant<std::string, std::function<void()>>;
    using Result = std::variant<std::monostate, bool, int, std::string>;

    virtual ~NativeBridge() = default;

    /// Nothing when the call fails, as it does for a class that this platform lacks.
    virtual std::optional<Result> call(std::string_view className, std::string_view method,
                                       std::vector<Argument> arguments = {}) = 0;

    /// Nothing also when the result is no `T`.
    template <class T>
    std::optional<T> ask(std::string_view className, std::string_view method) {
        const auto result = call(className, method);
        return result && std::holds_alternative<T>(*result) ? std::optional(std::get<T>(*result)) : std::nullopt;
    }
};

inline NativeBridge& nativeBridge() {
    return NativeBridge::current();
}

inline constexpr std::string_view kAndroidBridgeClass = "Velmora";
inline constexpr std::string_view kIosBridgeClass = "AppBridge";
inline constexpr std::string_view kAnalyticsClass = "Analytics";

}  // namespace engine
