/*
 * Checks the static Platform interface over its headless backend: screen, network, sleep timeout,
 * frame rate, quit flag, region and clock. Platform's state is shared by the tests, so the fixture
 * resets it before and after each one. A test that needs other values installs its own backend,
 * which Platform then owns.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/headless_platform.h"
#include "engine/platform/scoped_env.h"

using namespace engine;

namespace {

// Starts and ends every test on a fresh headless platform.
class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() { Platform::Reset(); }
    ~PlatformTest() override { Platform::Reset(); }

    // Installs a headless backend and returns it for the test to adjust.
    HeadlessPlatform& Headless() {
        auto backend = std::make_unique<HeadlessPlatform>();
        // Taken before the move, because the unique_ptr is empty afterwards. Use the reference
        // only while this backend is the installed one.
        HeadlessPlatform& raw = *backend;
        Platform::Install(std::move(backend));
        return raw;
    }
};

// Records the sleep timeouts handed to it.
class RecordingBackend : public HeadlessPlatform {
public:
    // Writes to a list the test owns, so the test can still read it after Platform has taken the
    // backend.
    explicit RecordingBackend(std::vector<int>* applied) : applied(applied) {}
    void ApplySleepTimeout(int timeout) override { applied->push_back(timeout); }

private:
    std::vector<int>* applied;
};

TEST_F(PlatformTest, HeadlessStartsAsAFullHdScreenOnlineAndAwakeByTheSystem) {
    EXPECT_EQ(Platform::screenWidth(), 1920);
    EXPECT_EQ(Platform::screenHeight(), 1080);
    EXPECT_EQ(Platform::refreshRate(), 60);
    EXPECT_EQ(Platform::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Platform::sleepTimeout(), Platform::SYSTEM_SETTING);
    EXPECT_EQ(Platform::targetFrameRate(), Platform::DEFAULT_FRAME_RATE);
    EXPECT_FALSE(Platform::quitRequested());
}

TEST_F(PlatformTest, TheInstalledBackendAnswers) {
    HeadlessPlatform& headless = Headless();
    headless.SetScreenSize(1440, 1080);
    headless.SetRefreshRate(144);
    headless.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Platform::screenWidth(), 1440);
    EXPECT_EQ(Platform::refreshRate(), 144);
    EXPECT_EQ(Platform::internetReachability(), NetworkReachability::NotReachable);

    // Sizes and rates below one are raised to 1, so 0 by -5 reads back as 1 by 1.
    headless.SetScreenSize(0, -5);
    headless.SetRefreshRate(0);
    EXPECT_EQ(Platform::screenWidth(), 1);
    EXPECT_EQ(Platform::screenHeight(), 1) << "a ratio of screen sides never divides by zero";
    EXPECT_EQ(Platform::refreshRate(), 1);
}

TEST_F(PlatformTest, SleepTimeoutIsKeptAndHandedToEveryBackend) {
    std::vector<int> first, second;
    Platform::Install(std::make_unique<RecordingBackend>(&first));
    Platform::SetSleepTimeout(Platform::NEVER_SLEEP);
    EXPECT_EQ(Platform::sleepTimeout(), Platform::NEVER_SLEEP);

    Platform::Install(std::make_unique<RecordingBackend>(&second));
    // Install hands over the stored timeout and SetSleepTimeout hands over the new one, hence two
    // entries. The replaced backend gets no call when the second one arrives.
    EXPECT_EQ(first, (std::vector<int>{Platform::SYSTEM_SETTING, Platform::NEVER_SLEEP}));
    EXPECT_EQ(second, (std::vector<int>{Platform::NEVER_SLEEP})) << "a new backend keeps the screen on too";
}

TEST_F(PlatformTest, TargetFrameRateAndQuitAreStoredUntilReset) {
    Platform::SetTargetFrameRate(Platform::refreshRate());
    EXPECT_EQ(Platform::targetFrameRate(), 60);
    // Zero is not kept as a rate but brings back the default.
    Platform::SetTargetFrameRate(0);
    EXPECT_EQ(Platform::targetFrameRate(), Platform::DEFAULT_FRAME_RATE);
    Platform::Quit();
    EXPECT_TRUE(Platform::quitRequested());
    Platform::Reset();
    EXPECT_FALSE(Platform::quitRequested());
}

TEST_F(PlatformTest, RegionComesFromTheOverrideThenTheEnvironmentThenTheLocale) {
    const std::optional<std::string> unset;
    struct Case {
        const char* what;
        // An empty string means that no region is set on the backend; for the variables below,
        // nullopt means unset.
        std::string setRegion;
        std::optional<std::string> named, lcAll, lang;
        const char* expected;
    };
    // The first non-empty source decides, even if it holds no territory: LC_ALL "C" gives United
    // States although LANG names Vietnam. REEFBLADE_REGION holds a region name, not a locale.
    const std::vector<Case> cases = {
        {"lang", "", unset, unset, std::string("vi_VN.UTF-8"), "Vietnam"},
        {"lc_all wins over lang", "", unset, std::string("ja_JP.UTF-8"), std::string("vi_VN"), "Japan"},
        {"lc_all without territory decides", "", unset, std::string("C"), std::string("vi_VN"),
         "United States"},
        {"empty lc_all is unset", "", unset, std::string(""), std::string("pl_PL"), "Poland"},
        {"named region", "", std::string("Egypt"), unset, std::string("vi_VN"), "Egypt"},
        {"empty named region", "", std::string(""), unset, std::string("de_DE"), "Germany"},
        {"set region wins", "Canada", std::string("Egypt"), unset, std::string("vi_VN"), "Canada"},
        {"nothing", "", unset, unset, unset, "United States"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three variables are set or cleared in each row, so the locale of the machine running
        // the test cannot leak in. Their old values return at the end of the row.
        test::ScopedEnv named("REEFBLADE_REGION", c.named);
        test::ScopedEnv lcAll("LC_ALL", c.lcAll);
        test::ScopedEnv lang("LANG", c.lang);
        // A new backend for each row keeps a region set by one row out of the next.
        Headless().SetRegion(c.setRegion);
        EXPECT_EQ(Platform::regionEnglishName(), c.expected);
    }
}

TEST_F(PlatformTest, TimeComesFromTheInjectedClock) {
    // 2024-03-09 17:45:30 UTC.
    const auto instant = std::chrono::system_clock::from_time_t(1710006330);
    // The lambda copies the instant, so the clock does not depend on this function's locals.
    Headless().SetClock([instant] { return instant; });
    EXPECT_EQ(Platform::Now(), instant);
    {
        // LocalNow follows the process time zone. With UTC0 local time equals UTC, and tzset makes
        // the C library read the changed variable.
        test::ScopedEnv tz("TZ", std::string("UTC0"));
        tzset();
        std::tm local = Platform::LocalNow();
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
        EXPECT_EQ(local.tm_year + 1900, 2024);
        EXPECT_EQ(local.tm_mon + 1, 3);
        EXPECT_EQ(local.tm_mday, 9);
        EXPECT_EQ(local.tm_hour, 17);
        EXPECT_EQ(local.tm_min, 45);
        EXPECT_EQ(local.tm_sec, 30);
    }
    // The scope has restored TZ; without this call the C library could go on using UTC in later
    // tests.
    tzset();
}

TEST_F(PlatformTest, WithoutAnInjectedClockTimeIsTheSystemsTime) {
    // Platform's reading must fall between two readings of the system clock, which needs no
    // tolerance but assumes that the clock is not set back meanwhile.
    auto before = std::chrono::system_clock::now();
    auto now = Platform::Now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, std::chrono::system_clock::now());
}

}  // namespace
