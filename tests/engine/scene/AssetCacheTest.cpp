#include "engine/scene/AssetCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

TEST(AssetCacheTest, APurgeLetsGoOfWhatItHoldsButNotOfWhatUsersHold) {
    AssetCache cache;
    cache.store<std::string>("held", std::make_shared<const std::string>("portrait"));
    const std::shared_ptr<const std::string> held = cache.find<std::string>("held");
    cache.store<std::string>("loose", std::make_shared<const std::string>("backdrop"));
    const std::weak_ptr<const std::string> loose = cache.find<std::string>("loose");

    cache.clear();

    EXPECT_EQ(cache.find<std::string>("held"), nullptr);
    EXPECT_TRUE(loose.expired());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, "portrait");
    EXPECT_EQ(*cache.get<std::string>("held", [] { return std::make_shared<const std::string>("again"); }), "again");
}

// Under the address sanitizer the blocks come from its allocator, which keeps them in quarantine.
#if defined(__SANITIZE_ADDRESS__)
#define SANITIZED_ALLOCATOR
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANITIZED_ALLOCATOR
#endif
#endif

#if defined(__GLIBC__) && !defined(SANITIZED_ALLOCATOR)
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Blocks of a screen gone, freed in the middle of the heap behind one still in use, stay resident until a purge.
TEST(AssetCacheTest, APurgeGivesMemoryFreedInTheMiddleOfTheHeapBackToTheSystem) {
    AssetCache cache;
    constexpr size_t kBlock = 64 * 1024, kBlocks = 512;
    std::vector<void*> blocks;
    for (size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::malloc(kBlock));
        std::memset(blocks.back(), 1, kBlock);
    }
    void* volatile stillInUse = std::malloc(64);
    for (void* block : blocks) std::free(block);
    const long before = residentKb();

    cache.clear();

    EXPECT_LT(residentKb(), before - static_cast<long>(kBlock * kBlocks / 1024 / 2));
    std::free(stillInUse);
}
#endif

}  // namespace
}  // namespace engine
