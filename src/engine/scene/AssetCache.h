#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/base/Current.h"

namespace engine {

/// What has been read from files, by type and name, until purgeCaches. Users share ownership of what they hold.
class AssetCache : public Current<AssetCache> {
public:
    template <class T>
    std::shared_ptr<const T> find(std::string_view name) const {
        return std::static_pointer_cast<const T>(findAny(typeid(T), name));
    }
    template <class T>
    void store(std::string_view name, std::shared_ptr<const T> asset) {
        shelves_[typeid(T)].insert_or_assign(std::string(name), std::move(asset));
    }
    /// Calls `load` unless the asset is there. A null result is not kept.
    template <class T, class Load>
    std::shared_ptr<const T> get(std::string_view name, Load&& load) {
        if (std::shared_ptr<const T> asset = find<T>(name)) return asset;
        std::shared_ptr<const T> asset = load();
        if (asset) store<T>(name, asset);
        return asset;
    }

    template <class T>
    void erase(std::string_view name) {
        shelves_[typeid(T)].erase(std::string(name));
    }
    /// Lets go of everything, and gives the memory freed since the last purge back to the system.
    void clear();

    /// Pictures are baked at one and at two pixels to the point. A display with more than one pixel to the point reads
    /// the sharper set from now on. What was read before stays, sheets and their frames too, until the next purge.
    void setPixelScale(float pixelsPerPoint);
    /// The pixels to the point of the pictures that are read: 1 or 2.
    int pictureDensity() const { return pictureDensity_; }

private:
    std::shared_ptr<const void> findAny(std::type_index type, std::string_view name) const;

    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> shelves_;
    int pictureDensity_ = 1;
};

inline AssetCache& assets() {
    return AssetCache::current();
}

}  // namespace engine
