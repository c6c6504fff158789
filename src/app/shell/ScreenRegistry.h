#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <type_traits>

#include "app/shell/BaseLayer.h"
#include "engine/scene/Scene.h"

namespace game {

/// What navigation does with a screen: enter a scene, swap a content layer into the hub, or add it over the scene.
enum class ScreenKind { Scene, HubLayer, Overlay };

/// Builds scenes, views and layers by name, so that navigation need not know their classes.
class ScreenRegistry {
public:
    /// Registers a class whose constructor takes `Args`.
    template <class Screen, class... Args>
    void add(std::string name) {
        addFactory<Args...>(std::move(name), [](Args... args) { return std::make_unique<Screen>(std::move(args)...); });
    }

    /// Registers a function of `Args` that gives a `std::unique_ptr` to a node.
    template <class... Args, class Factory>
    void addFactory(std::string name, Factory factory) {
        using Made = typename std::invoke_result_t<Factory, Args...>::element_type;
        kinds_.insert_or_assign(name, kindOf<Made>());
        factories_.insert_or_assign(std::move(name),
                                    std::function<std::unique_ptr<engine::Node>(Args...)>(std::move(factory)));
    }

    bool contains(std::string_view name) const { return factories_.contains(name); }
    /// Throws for an unknown name.
    ScreenKind kind(std::string_view name) const {
        const auto entry = kinds_.find(name);
        if (entry == kinds_.end()) throw std::out_of_range("no screen is called " + std::string(name));
        return entry->second;
    }

    /// Throws for an unknown name, and when the screen is no `Base` or was registered with other argument types.
    template <class Base, class... Args>
    std::unique_ptr<Base> make(std::string_view name, Args... args) const {
        const auto entry = factories_.find(name);
        if (entry == factories_.end()) throw std::out_of_range("no screen is called " + std::string(name));
        auto screen =
            std::any_cast<const std::function<std::unique_ptr<engine::Node>(Args...)>&>(entry->second)(args...);
        Base& typed = dynamic_cast<Base&>(*screen);
        static_cast<void>(screen.release());
        return std::unique_ptr<Base>(&typed);
    }

private:
    template <class Screen>
    static constexpr ScreenKind kindOf() {
        if constexpr (std::is_base_of_v<engine::Scene, Screen>) return ScreenKind::Scene;
        if constexpr (std::is_base_of_v<BaseLayer, Screen>) return ScreenKind::HubLayer;
        return ScreenKind::Overlay;
    }

    std::map<std::string, std::any, std::less<>> factories_;
    std::map<std::string, ScreenKind, std::less<>> kinds_;
};

}  // namespace game
