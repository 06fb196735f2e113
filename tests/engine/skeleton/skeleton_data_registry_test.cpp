/*
 * Checks the registry that maps a name to a builder and keeps what the builder returns.
 * Registering only stores the builder; the first Get runs it, and later ones share the result or
 * the failure. The registry is reached through static calls, so each test uses names of its own.
 */
#include "engine/skeleton/skeleton_data_registry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resources/content_error.h"

using namespace engine;

namespace {

TEST(SkeletonDataRegistryTest, BuildsOnFirstGetAndSharesTheData) {
    int builds = 0;
    SkeletonDataRegistry::Register("test-registry-shared", [&] {
        ++builds;
        return std::make_shared<const SkeletonData>("test-registry-shared");
    });
    EXPECT_TRUE(SkeletonDataRegistry::Has("test-registry-shared"));
    EXPECT_EQ(builds, 0);
    auto first = SkeletonDataRegistry::Get("test-registry-shared");
    auto second = SkeletonDataRegistry::Get("test-registry-shared");
    EXPECT_EQ(builds, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->name(), "test-registry-shared");

    // Registering a name again discards the data kept for it, so the next Get runs the new
    // builder. The old data lives on through the pointers held above.
    SkeletonDataRegistry::Register("test-registry-shared", [&] {
        ++builds;
        return std::make_shared<const SkeletonData>("replacement");
    });
    EXPECT_EQ(SkeletonDataRegistry::Get("test-registry-shared")->name(), "replacement");
    EXPECT_EQ(builds, 2);
}

TEST(SkeletonDataRegistryTest, UnknownOrFailingNamesGiveNullAndOneLine) {
    int attempts = 0;
    // The return type is spelled out because the body only throws; it would otherwise be deduced
    // as void and not fit a builder.
    SkeletonDataRegistry::Register("test-registry-broken", [&]() -> std::shared_ptr<const SkeletonData> {
        ++attempts;
        throw ContentError("Fish_Level_Config.json: configs[0]: missing");
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(SkeletonDataRegistry::Get("test-registry-broken"), nullptr);
    EXPECT_EQ(SkeletonDataRegistry::Get("test-registry-broken"), nullptr);
    EXPECT_EQ(SkeletonDataRegistry::Get("test-registry-never"), nullptr);
    EXPECT_EQ(SkeletonDataRegistry::Get("test-registry-never"), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(attempts, 1) << "a failed build is not retried every frame";
    // Four failed calls give two lines, one for each name.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("Fish_Level_Config.json"), std::string::npos) << err;
    EXPECT_NE(err.find("test-registry-never"), std::string::npos) << err;
}

}  // namespace
