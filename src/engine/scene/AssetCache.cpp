#include "engine/scene/AssetCache.h"

namespace engine {

std::shared_ptr<const void> AssetCache::findAny(std::type_index type, std::string_view name) const {
    const auto shelf = shelves_.find(type);
    if (shelf == shelves_.end()) return nullptr;
    const auto found = shelf->second.find(name);
    return found == shelf->second.end() ? nullptr : found->second;
}

}  // namespace engine
