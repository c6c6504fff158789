#include "engine/scene/AssetCache.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

std::shared_ptr<const void> AssetCache::findAny(std::type_index type, std::string_view name) const {
    const auto shelf = shelves_.find(type);
    if (shelf == shelves_.end()) return nullptr;
    const auto found = shelf->second.find(name);
    return found == shelf->second.end() ? nullptr : found->second;
}

void AssetCache::clear() {
    shelves_.clear();
    // The allocator keeps what is freed for later use, and after a change of screen that is most of the pictures
    // and textures of the one before, scattered through the heap where trimming its top cannot reach. The cache is
    // purged as screens change, so this is when that memory goes back to the system.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void AssetCache::setPixelScale(float pixelsPerPoint) {
    pictureDensity_ = pixelsPerPoint > 1 ? 2 : 1;
}

}  // namespace engine
