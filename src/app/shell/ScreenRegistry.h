#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace game {

using namespace engine;

/// Builds scenes, views and layers by name, so that navigation need not know their classes.
class ScreenRegistry {
public:
    /// Registers a class whose constructor takes `Args`.
    template <class Screen, class... Args>
    void add(std::string name) {
        addFactory<Args...>(std::move(name), [](Args... args) { return std::make_unique<Screen>(std::move(args)...); });
    }

    template <class... Args>
    void addFactory(std::string name, std::type_identity_t<std::function<std::unique_ptr<Node>(Args...)>> factory) {
        factories_[std::move(name)] = std::move(factory);
    }

    bool contains(std::string_view name) const { return factories_.contains(name); }

    /// Throws for an unknown name, and when the screen is no `Base` or was registered with other argument types.
    template <class Base, class... Args>
    std::unique_ptr<Base> make(std::string_view name, Args... args) const {
        const auto entry = factories_.find(name);
        if (entry == factories_.end()) throw std::out_of_range("no screen is called " + std::string(name));
        auto screen = std::any_cast<const std::function<std::unique_ptr<Node>(Args...)>&>(entry->second)(args...);
        Base& typed = dynamic_cast<Base&>(*screen);
        static_cast<void>(screen.release());
        return std::unique_ptr<Base>(&typed);
    }

private:
    std::map<std::string, std::any, std::less<>> factories_;
};

}  // namespace game
