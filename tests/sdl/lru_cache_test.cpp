/*
 * Checks that a cache with room for two drops the entry left unused longest, that find counts as a
 * use, and that a dropped key gives null.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/lru_cache.h"

namespace {

TEST(LruCache, ForgetsTheLeastRecentlyUsedWhenFull) {
  sdl::LruCache<std::string, int> cache(2);
  cache.insert("a", 1);
  cache.insert("b", 2);
  ASSERT_NE(cache.find("a"), nullptr);  // a is now newer than b
  cache.insert("c", 3);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.find("b"), nullptr);
  ASSERT_NE(cache.find("a"), nullptr);
  EXPECT_EQ(*cache.find("a"), 1);
  EXPECT_EQ(*cache.find("c"), 3);
}

TEST(LruCache, ReinsertingAKeyReplacesItsValueWithoutGrowing) {
  sdl::LruCache<std::string, int> cache(2);
  cache.insert("a", 1);
  cache.insert("a", 5);
  // A second entry for the same key would make this 2.
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(*cache.find("a"), 5);
}

}  // namespace
