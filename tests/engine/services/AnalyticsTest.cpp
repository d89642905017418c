// Analytics: one JSON line per event appended to the file, whatever the text in it.
#include "engine/services/Analytics.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Analytics;
using nlohmann::json;

constexpr std::int64_t k2024Jan1 = 1704067200;

// The members are built in the order written: the file path needs the directory, and analytics is
// given the clock, so it must come last.
class AnalyticsTest : public testing::Test {
protected:
    std::filesystem::path File() const { return directory.Path() / "analytics.jsonl"; }

    // Opens the file anew on each call while analytics is still alive, so a test sees only events
    // that have already reached the file. Binary mode keeps the bytes as they were written.
    std::vector<std::string> Lines() const {
        std::ifstream in(File(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    testing_support::TempDirectory directory;
    engine::DeviceClock clock{k2024Jan1};
    Analytics analytics{File(), clock};
};

TEST_F(AnalyticsTest, ItemAcquiredWritesTheShopsEvent) {
    analytics.ItemAcquired(Analytics::Currency::Soft, 1, "skin", "skin_4", {.transactionContext = "Store"});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    json event = json::parse(lines[0]);
    ASSERT_TRUE(event["utc"].is_number_integer());
    EXPECT_EQ(event["utc"], k2024Jan1) << "the device clock, not the machine's";
    // The time is checked by itself and then taken out, so the rest can be compared as a whole.
    // That also proves there are no further keys, such as an empty level.
    event.erase("utc");
    EXPECT_EQ(event, json::parse(R"({"event": "item_acquired", "currency_type": "soft", "transaction_context":
                                     "Store", "amount": 1, "item_type": "skin", "item_id": "skin_4"})"))
        << "no level, no transaction id, no extra data";
    EXPECT_EQ(analytics.Count(), 1u);
    EXPECT_EQ(analytics.Last()["item_id"], "skin_4");
}

TEST_F(AnalyticsTest, EventsAreAppendedInOrderAfterWhatTheFileHeld) {
    {
        // The inner scope closes this stream before the first event is written. The fixture has
        // already constructed analytics by now, so the earlier line must survive the first append,
        // not just the construction.
        std::ofstream earlier(File(), std::ios::binary);
        earlier << R"({"event":"custom","name":"earlier run"})"
                << "\n";
    }
    analytics.Custom("level_won", {{"level", 3}});
    analytics.ItemAcquired(Analytics::Currency::Premium, 250, "coins", "pack_1",
                           {.level = "12", .transactionId = "t-9", .extra = {{"bonus", true}}});
    analytics.Custom("quit");
    const auto lines = Lines();
    // One line from the earlier run and three new ones.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(json::parse(lines[0])["name"], "earlier run");
    EXPECT_EQ(json::parse(lines[1])["data"], json({{"level", 3}}));
    const json bought = json::parse(lines[2]);
    EXPECT_EQ(bought["currency_type"], "premium");
    EXPECT_EQ(bought["amount"], 250);
    EXPECT_EQ(bought["level"], "12");
    EXPECT_EQ(bought["transaction_id"], "t-9");
    EXPECT_EQ(bought["extra"], json({{"bonus", true}}));
    // Optional fields that were not given are left out instead of written empty. The same goes for
    // the data of "quit" below.
    EXPECT_FALSE(bought.contains("transaction_context"));
    const json quit = json::parse(lines[3]);
    EXPECT_EQ(quit["name"], "quit");
    EXPECT_FALSE(quit.contains("data"));
}

TEST_F(AnalyticsTest, OddCharactersSurviveOnOneLine) {
    struct Case {
        std::string text;
        std::string readBack;
    };
    // A raw line break would split an event over two lines, and an unescaped quote would end its
    // string early. The last text tries to close the object and start another one.
    const Case cases[] = {
        {R"(say "hi")", R"(say "hi")"},
        {"back\\slash", "back\\slash"},
        {"two\nlines\r\n", "two\nlines\r\n"},
        {"tab\tand\x01control", "tab\tand\x01control"},
        {"caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80"},
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"}, // invalid UTF-8 becomes U+FFFD, the event stays
        {"}{\"event\":\"forged\"", "}{\"event\":\"forged\""},
    };
    for (const Case& c : cases) {
        analytics.ItemAcquired(Analytics::Currency::Soft, 1, c.text, c.text);
        analytics.Custom(c.text, {{"text", c.text}});
    }
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2 * std::size(cases)) << "one line per event, whatever the text";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const json item = json::parse(lines[2 * i]);
        const json custom = json::parse(lines[2 * i + 1]);
        EXPECT_EQ(item["item_id"], cases[i].readBack) << i;
        // The event type must still be the real one, even for the text that carries an event key
        // of its own.
        EXPECT_EQ(item["event"], "item_acquired") << i;
        EXPECT_EQ(custom["name"], cases[i].readBack) << i;
        EXPECT_EQ(custom["data"]["text"], cases[i].readBack) << i;
    }
}

TEST(AnalyticsWithoutFileTest, CountsButWritesNothing) {
    engine::DeviceClock clock(k2024Jan1);
    // An empty path means there is no file; events are still counted and the last one kept.
    Analytics analytics({}, clock);
    analytics.Custom("a");
    analytics.Custom("b");
    EXPECT_EQ(analytics.Count(), 2u);
    EXPECT_EQ(analytics.Last()["name"], "b");

    // The platform's service, without a data directory, writes nowhere either.
    testing_support::TempDirectory cwd;
    const auto before = std::filesystem::current_path();
    // Works from an empty folder, so a file written under a relative name would show up there.
    std::filesystem::current_path(cwd.Path());
    engine::Platform platform(engine::PlatformSettings{});
    platform.GetAnalytics().Custom("nowhere");
    // The old working directory is put back before the temporary one is removed.
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(cwd.Path()));
}

TEST(AnalyticsWithoutFileTest, AFileThatCannotBeWrittenIsLoggedOnce) {
    testing_support::TempDirectory directory;
    engine::DeviceClock clock(k2024Jan1);
    Analytics analytics(directory.Path() / "missing" / "analytics.jsonl", clock);
    std::vector<std::string> errors;
    // Each line is copied into a string, because the view need not stay valid after the call.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    testing_support::ExpectedLogErrors expected{"cannot append to " +
                                                (directory.Path() / "missing" / "analytics.jsonl").string()};
    analytics.Custom("first");
    analytics.Custom("second");
    // The sink refers to the local list, so it is taken out before that list goes.
    engine::Log::SetSink({});
    // Two events fail to be written, but only the first failure is logged.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(analytics.Count(), 2u) << "the events still count";
}

TEST(AnalyticsPlatformTest, ThePlatformWritesIntoItsDataDirectory) {
    testing_support::HeadlessWorld w;
    w.platform->GetAnalytics().Custom("started");
    // Read while the platform is still running, so the line must be in the file without waiting
    // for shutdown.
    std::ifstream in(w.directory.Path() / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(json::parse(line)["name"], "started");
}

} // namespace
