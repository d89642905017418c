/*
 * Checks the player's progress record as JSON text, as a save file and when either is damaged. A
 * record goes out through ToJson and the NRBF string encoding into product.sav, and comes back the
 * other way through CopyJsonMembers, which judges each member by itself; UpdateSaveDatas then
 * grows the skin lists to the catalogue's counts. The log is captured in m_lines, which many tests
 * count to show that a problem is told once. The file tests work in a directory of their own and
 * also look at what else a load or save leaves there.
 */
#include "game/app/SavedDatas.h"

#include "engine/core/Log.h"
#include "engine/platform/FileOperations.h"
#include "engine/serialization/NrbfString.h"
#include "support/engine/ExpectedLogErrors.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Tandor::SavedDatas;
namespace fs = std::filesystem;

// Compared as exact text, so the member order counts as well as the values. The first common skin
// is true because UpdateSaveDatas grants it; a bare record has empty lists.
const char* const kDefaultJsonWithSkins =
    R"({"lastApplicationLaunchTime":0,"consecutiveDaysLaunches":0,"lastApplicationQuitTime":0,)"
    R"("firstApplicationLaunchTime":0,"sessionCount":0,"lifetimeCollect":0,"rateboxShown":0,"coins":0,)"
    R"("oldCoins":0,"diamonds":0,"xp":0,"level":0,"chestRoomProgressionStep":0,"haveGotFirstChestSkin":false,)"
    R"("triedFreeMode":false,"haveCompleteTutorial":false,"haptic":true,"selectedSkinId":0,)"
    R"("selectedSkinType":0,"commonSkinsState":[true,false,false],"rareSkinsState":[false,false],)"
    R"("epicSkinsState":[false]})";

// Works on a copy, so an expected record can be grown the way LoadDatas grows the one it has read.
SavedDatas WithSkins(SavedDatas datas, std::size_t common, std::size_t rare, std::size_t epic) {
    datas.UpdateSaveDatas(common, rare, epic);
    return datas;
}

// Every member away from its default, at the edges of its type.
SavedDatas ExtremeRecord() {
    using boost::multiprecision::cpp_int;
    SavedDatas datas;
    datas.lastApplicationLaunchTime = std::numeric_limits<std::uint32_t>::max();
    datas.consecutiveDaysLaunches = 7;
    // One less than the launch time, as oldCoins is one less than coins, so that two swapped
    // members would show.
    datas.lastApplicationQuitTime = std::numeric_limits<std::uint32_t>::max() - 1;
    datas.firstApplicationLaunchTime = 1700000000;
    datas.sessionCount = 42;
    datas.lifetimeCollect = 3;
    datas.rateboxShown = std::numeric_limits<std::int32_t>::min();
    datas.coins = std::numeric_limits<std::uint64_t>::max();
    datas.oldCoins = std::numeric_limits<std::uint64_t>::max() - 1;
    // 2^70 + 1 fits no 64-bit integer, and its last 1 would be lost in a double.
    datas.diamonds = (cpp_int(1) << 70) + 1;
    datas.xp = std::numeric_limits<std::int64_t>::min();
    datas.level = std::numeric_limits<std::int32_t>::max();
    datas.chestRoomProgressionStep = -1;
    datas.haveGotFirstChestSkin = true;
    datas.triedFreeMode = true;
    datas.haveCompleteTutorial = true;
    datas.haptic = false;
    datas.selectedSkinId = 5;
    datas.selectedSkinType = 2;
    // The lists hold 3, 2 and 1 entries and the first common skin is owned, so growing to 3, 2, 1
    // changes nothing. The file tests need this to compare a loaded record with the saved one.
    datas.commonSkinsState = {true, false, true};
    datas.rareSkinsState = {false, true};
    datas.epicSkinsState = {true};
    return datas;
}

TEST(SavedDatasJsonTest, DefaultRecordHasEveryMemberInDeclaredOrder) {
    EXPECT_EQ(WithSkins(SavedDatas{}, 3, 2, 1).ToJson(), kDefaultJsonWithSkins);
    // Without a catalogue the lists are written as empty arrays, not left out.
    const std::string empty = SavedDatas{}.ToJson();
    EXPECT_NE(empty.find(R"("commonSkinsState":[],"rareSkinsState":[],"epicSkinsState":[]})"),
              std::string::npos)
        << empty;
}

TEST(SavedDatasJsonTest, RoundTripsExtremeValues) {
    SavedDatas datas = ExtremeRecord();
    // A large value of each sign, which travels as a string, and a small one, which travels as a
    // number. The list holds its own copies, so assigning datas.diamonds in the loop does not
    // disturb it.
    for (const auto& diamonds :
         {datas.diamonds, -(boost::multiprecision::cpp_int(1) << 80), boost::multiprecision::cpp_int(-3)}) {
        datas.diamonds = diamonds;
        SavedDatas read;
        std::string error;
        ASSERT_TRUE(SavedDatas::CopyJsonMembers(datas.ToJson(), read, &error)) << error;
        EXPECT_EQ(read, datas) << datas.ToJson();
    }
}

TEST(SavedDatasJsonTest, BigIntegersAreNumbersUnlessBeyondInt64) {
    const std::string json = ExtremeRecord().ToJson();
    // Quoted, being beyond int64. The xp below sits exactly on the int64 minimum and is still a
    // number, as is coins at the uint64 maximum.
    EXPECT_NE(json.find(R"("diamonds":"1180591620717411303425")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("xp":-9223372036854775808,)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("coins":18446744073709551615,)"), std::string::npos) << json;
}

TEST(SavedDatasJsonTest, AcceptsOtherFormsOfTheBigIntegers) {
    SavedDatas datas;
    // A quoted integer may have zeros after its sign, and a plain number above the int64 maximum
    // is read whole.
    ASSERT_TRUE(SavedDatas::CopyJsonMembers(R"({"diamonds":"-0012","xp":18446744073709551615})", datas));
    EXPECT_EQ(datas.diamonds, -12);
    EXPECT_EQ(datas.xp, boost::multiprecision::cpp_int(std::numeric_limits<std::uint64_t>::max()));
}

class LogCapture : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink points at this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            m_lines.push_back({level, std::string(line)});
        });
    }
    void TearDown() override { engine::Log::SetSink({}); }

    std::vector<std::pair<engine::LogLevel, std::string>> m_lines;
};

using SavedDatasMembersTest = LogCapture;

TEST_F(SavedDatasMembersTest, UnusableMemberKeepsItsDefault) {
    // Nothing is converted from a wrong kind: 0 is no flag, a string is no coin count, and
    // hexadecimal digits are no number. One bad element discards its whole list.
    const char* const cases[] = {
        R"({"coins":"12"})",
        R"({"haptic":0})",
        R"({"haptic":"false"})",
        R"({"diamonds":"12a"})",
        R"({"diamonds":"-"})",
        R"({"diamonds":""})",
        R"({"diamonds":"0x10"})",
        R"({"xp":true})",
        R"({"xp":null})",
        R"({"commonSkinsState":[true,1]})",
        R"({"commonSkinsState":true})",
    };
    for (const char* json : cases) {
        m_lines.clear();
        SavedDatas datas;
        bool mended = false;
        // Still true, since the text is an object; the loss of a member is told by mended and one
        // warning.
        EXPECT_TRUE(SavedDatas::CopyJsonMembers(json, datas, nullptr, &mended)) << json;
        EXPECT_TRUE(mended) << json;
        EXPECT_EQ(datas, SavedDatas{}) << json;
        ASSERT_EQ(m_lines.size(), 1u) << json;
        EXPECT_EQ(m_lines[0].first, engine::LogLevel::Warning);
    }
}

TEST_F(SavedDatasMembersTest, NumberOutOfRangeIsMendedToTheNearestValue) {
    using boost::multiprecision::cpp_int;
    // Diamonds and xp are bounded to 64 nines on either side of zero.
    const cpp_int mostDiamonds = cpp_int(std::string(64, '9'));
    const struct {
        const char* json;
        SavedDatas expected;
    } cases[] = {
        {R"({"coins":-1})", SavedDatas{}},
        {R"({"coins":1.6})",
         [] {
             // Rounded to the nearest whole number, not cut to 1.
             SavedDatas d;
             d.coins = 2;
             return d;
         }()},
        {R"({"coins":18446744073709551616})",
         [] {
             // 2^64, one more than coins can hold; wrapping round would have left 0.
             SavedDatas d;
             d.coins = std::numeric_limits<std::uint64_t>::max();
             return d;
         }()},
        {R"({"sessionCount":4294967296})",
         [] {
             // 2^32, one past the largest session count.
             SavedDatas d;
             d.sessionCount = std::numeric_limits<std::uint32_t>::max();
             return d;
         }()},
        {R"({"rateboxShown":2147483648})",
         [] {
             SavedDatas d;
             d.rateboxShown = std::numeric_limits<std::int32_t>::max();
             return d;
         }()},
        {R"({"level":-2147483649})",
         [] {
             // One below the int32 minimum, as the case before is one above the maximum.
             SavedDatas d;
             d.level = std::numeric_limits<std::int32_t>::min();
             return d;
         }()},
        {R"({"diamonds":1.5})",
         [] {
             // Halfway between 1 and 2, it goes away from zero.
             SavedDatas d;
             d.diamonds = 2;
             return d;
         }()},
        {R"({"diamonds":-1e300})",
         [&] {
             // A double can hold this number, so the text is accepted and the balance bound takes
             // effect; 1e400 is refused outright further down.
             SavedDatas d;
             d.diamonds = -mostDiamonds;
             return d;
         }()},
        {R"({"xp":"-00012345678901234567890123456789012345678901234567890123456789012345"})",
         [&] {
             // The leading zeros do not count towards the bound; the digits after them are still
             // more than 64.
             SavedDatas d;
             d.xp = -mostDiamonds;
             return d;
         }()},
    };
    for (const auto& mend : cases) {
        m_lines.clear();
        SavedDatas datas;
        bool mended = false;
        EXPECT_TRUE(SavedDatas::CopyJsonMembers(mend.json, datas, nullptr, &mended)) << mend.json;
        EXPECT_TRUE(mended) << mend.json;
        EXPECT_EQ(datas, mend.expected) << mend.json << " gave " << datas.ToJson();
        ASSERT_EQ(m_lines.size(), 1u) << mend.json;
        EXPECT_NE(m_lines[0].second.find("mended to"), std::string::npos) << m_lines[0].second;
    }
}

TEST_F(SavedDatasMembersTest, ExactValuesAreNotMended) {
    SavedDatas datas;
    // Starts as true, so a false afterwards proves that the call sets it even when there is
    // nothing to mend. 1.5e3 is exactly 1500 and needs no rounding.
    bool mended = true;
    ASSERT_TRUE(
        SavedDatas::CopyJsonMembers(R"({"coins":1.5e3,"diamonds":"12","level":3})", datas, nullptr, &mended));
    EXPECT_FALSE(mended);
    EXPECT_EQ(datas.coins, 1500u);
    EXPECT_TRUE(m_lines.empty());
}

// A balance of a million digits took seconds to print at every save.
TEST_F(SavedDatasMembersTest, EndlessDigitsAreCutToTheLargestBalance) {
    SavedDatas datas;
    ASSERT_TRUE(SavedDatas::CopyJsonMembers(R"({"diamonds":")" + std::string(1'000'000, '7') + "\"}", datas));
    // Nines, not the first 64 sevens: the value is brought to the bound, the text is not
    // shortened.
    EXPECT_EQ(datas.diamonds.str(), std::string(64, '9'));
}

TEST_F(SavedDatasMembersTest, CopiesGoodMembersBesideBadAndUnknownOnes) {
    SavedDatas datas;
    // A usable member stands on each side of the bad and the unknown one, so neither may stop the
    // reading. The unknown name is passed over.
    ASSERT_TRUE(
        SavedDatas::CopyJsonMembers(R"({"level":5,"coins":"x","somethingNew":[1],"haptic":false})", datas));
    SavedDatas expected;
    expected.level = 5;
    expected.haptic = false;
    EXPECT_EQ(datas, expected);
}

TEST_F(SavedDatasMembersTest, RejectsTextThatIsNotAnObject) {
    // Deep enough to exhaust the stack of a parser that recurses without a limit; it must come
    // back as an ordinary error.
    const std::string deep = R"({"coins":)" + std::string(20'000, '[') + std::string(20'000, ']') + "}";
    for (const std::string& json :
         {std::string(""), std::string("{"), std::string("[1]"), std::string("42"), std::string("null"),
          std::string("\"coins\""), std::string(R"({"coins":1} x)"), std::string(R"({"coins":1e400})"),
          deep}) {
        // Starts from a filled record to show that a refused text changes nothing, not even the
        // coins in the text that has a stray x after its object.
        SavedDatas datas = ExtremeRecord();
        std::string error;
        EXPECT_FALSE(SavedDatas::CopyJsonMembers(json, datas, &error)) << json.substr(0, 40);
        EXPECT_FALSE(error.empty()) << json.substr(0, 40);
        EXPECT_EQ(datas, ExtremeRecord()) << json.substr(0, 40);
    }
}

TEST(SavedDatasSkinsTest, UpdateGrowsListsAndKeepsTheFirstCommonSkin) {
    SavedDatas datas;
    datas.commonSkinsState = {false, true};
    datas.rareSkinsState = {true};
    // Longer than the count of 2 passed below. Cutting it would lose the owned skin at the end.
    datas.epicSkinsState = {false, false, false, true};
    datas.UpdateSaveDatas(4, 3, 2);
    EXPECT_EQ(datas.commonSkinsState, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(datas.rareSkinsState, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(datas.epicSkinsState, (std::vector<bool>{false, false, false, true})); // never shortened

    // With a count of 0 there is no first common skin to grant, so the list stays empty.
    SavedDatas none;
    none.UpdateSaveDatas(0, 0, 0);
    EXPECT_EQ(none, SavedDatas{});
}

TEST(SavedDatasCloudTest, LoadAnswersAtOnceWithNoRecord) {
    int calls = 0;
    // The callback must run before the call returns, or the count checked below would still be 0.
    SavedDatas::LoadCloudDatas([&](std::optional<SavedDatas> datas) {
        ++calls;
        EXPECT_FALSE(datas.has_value());
    });
    EXPECT_EQ(calls, 1);
}

// Lowers the file size limit so that writes fail part-way, as on a full disk; works as root too.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the code under test can handle.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        // Just the soft limit is lowered, so a process without privileges can raise it again in
        // the destructor.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // A copy would put the saved limit and handler back a second time, possibly in the midst of
    // another scope.
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = SIG_DFL;
};

class SavedDatasFileTest : public LogCapture {
protected:
    void SetUp() override {
        LogCapture::SetUp();
        // The process id and the test name keep runs side by side out of each other's files.
        m_directory =
            fs::temp_directory_path() / ("SavedDatasTest-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have died and left its directory.
        fs::remove_all(m_directory);
        fs::create_directories(m_directory);
    }
    void TearDown() override {
        fs::remove_all(m_directory);
        LogCapture::TearDown();
    }

    fs::path SaveFile() const { return m_directory / "product.sav"; }
    // The first choice of name for a damaged file; when it is taken, the next is
    // product.sav.bad.1.
    fs::path AsideFile() const { return m_directory / "product.sav.bad"; }

    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counts hidden files too, so a forgotten temporary shows up in the total.
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_directory), fs::directory_iterator()));
    }

    fs::path m_directory;
};

TEST_F(SavedDatasFileTest, FirstRunGivesDefaultsWithoutWriting) {
    const SavedDatas datas = SavedDatas::LoadDatas(m_directory, 9, 9, 9);
    EXPECT_EQ(datas, WithSkins(SavedDatas{}, 9, 9, 9));
    EXPECT_EQ(datas.commonSkinsState,
              (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
    // A load that finds no file must not create one.
    EXPECT_EQ(EntryCount(), 0u);
    EXPECT_TRUE(m_lines.empty());
}

TEST_F(SavedDatasFileTest, SaveThenLoadGivesTheSameRecord) {
    const SavedDatas saved = ExtremeRecord();
    ASSERT_TRUE(SavedDatas::SaveDatas(saved, m_directory));
    // The file is nothing but the JSON text wrapped as an NRBF string.
    EXPECT_EQ(engine::DecodeNrbfString(Read(SaveFile())), saved.ToJson());
    EXPECT_EQ(SavedDatas::LoadDatas(m_directory, 3, 2, 1), saved);
    EXPECT_TRUE(m_lines.empty());
}

TEST_F(SavedDatasFileTest, PartialFileKeepsDefaultsAndIsWrittenBackBeforeFixUps) {
    Write(SaveFile(), engine::EncodeNrbfString(R"({"coins":42,"level":3,"fromALaterVersion":true})"));
    SavedDatas expected;
    expected.coins = 42;
    expected.level = 3;

    EXPECT_EQ(SavedDatas::LoadDatas(m_directory, 2, 1, 1), WithSkins(expected, 2, 1, 1));
    // What is written back is the record as read, filled up with defaults and without the unknown
    // member. Its skin lists are still empty: they have grown only in the record returned.
    EXPECT_EQ(engine::DecodeNrbfString(Read(SaveFile())), expected.ToJson());
    // Missing and unknown members are no damage, so no copy is set aside.
    EXPECT_FALSE(fs::exists(AsideFile()));
}

TEST_F(SavedDatasFileTest, OlderCatalogueGrowsListsAndKeepsOwnedSkins) {
    Write(SaveFile(),
          engine::EncodeNrbfString(
              R"({"commonSkinsState":[false,true],"rareSkinsState":[true],"epicSkinsState":[]})"));
    const SavedDatas datas = SavedDatas::LoadDatas(m_directory, 4, 3, 2);
    EXPECT_EQ(datas.commonSkinsState, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(datas.rareSkinsState, (std::vector<bool>{true, false, false}));
    // Only the common list gets a first skin for free.
    EXPECT_EQ(datas.epicSkinsState, (std::vector<bool>{false, false}));
}

TEST_F(SavedDatasFileTest, UnreadableFileIsSetAsideAndDefaultsUsed) {
    const std::string valid = engine::EncodeNrbfString(ExtremeRecord().ToJson());
    // Each reason is a piece of the expected warning and shows which step refused the file: its
    // size, the stream, the JSON text or its nesting. The last case is a single byte over
    // kMostBytes.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"random bytes", std::string("\x13\x37\xC0\xFF\xEE\x00\x01", 7), "not a serialization stream"},
        {"plain json", ExtremeRecord().ToJson(), "not a serialization stream"},
        {"stream of a non-JSON string", engine::EncodeNrbfString("hello"), "bad JSON"},
        {"stream of a JSON array", engine::EncodeNrbfString("[1,2]"), "object was expected"},
        {"truncated save", valid.substr(0, valid.size() / 2), "runs past the end"},
        {"empty file", "", "empty data"},
        {"number beyond double", engine::EncodeNrbfString(R"({"coins":1e400})"), "bad JSON"},
        {"deep nesting",
         engine::EncodeNrbfString(R"({"x":)" + std::string(20'000, '[') + std::string(20'000, ']') + "}"),
         "nested more than"},
        {"far beyond any save", std::string(SavedDatas::kMostBytes + 1, 'x'), "more than"},
    };
    for (const auto& unreadable : cases) {
        m_lines.clear();
        // The usual name is already taken, so the damaged file must move to the next one without
        // overwriting older evidence.
        Write(AsideFile(), "an older damaged file");
        Write(SaveFile(), unreadable.bytes);

        EXPECT_EQ(SavedDatas::LoadDatas(m_directory, 3, 2, 1), WithSkins(SavedDatas{}, 3, 2, 1))
            << unreadable.name;
        EXPECT_FALSE(fs::exists(SaveFile())) << unreadable.name;
        EXPECT_EQ(Read(AsideFile()), "an older damaged file") << unreadable.name;
        EXPECT_EQ(Read(m_directory / "product.sav.bad.1"), unreadable.bytes) << unreadable.name;
        // Freed again, so that the next case also ends up at number 1.
        fs::remove(m_directory / "product.sav.bad.1");
        ASSERT_EQ(m_lines.size(), 1u) << unreadable.name;
        EXPECT_EQ(m_lines[0].first, engine::LogLevel::Warning);
        EXPECT_NE(m_lines[0].second.find(SaveFile().string()), std::string::npos) << m_lines[0].second;
        EXPECT_NE(m_lines[0].second.find(unreadable.reason), std::string::npos) << m_lines[0].second;
    }
}

TEST_F(SavedDatasFileTest, InterruptedSaveLeavesThePreviousFile) {
    ASSERT_TRUE(SavedDatas::SaveDatas(WithSkins(SavedDatas{}, 3, 2, 1), m_directory));
    // Kept to show that a failed save leaves the old file byte for byte as it was.
    const std::string previous = Read(SaveFile());
    {
        // Far fewer bytes than the record needs. The inner scope lifts the limit again before the
        // checks that follow.
        const ScopedFileSizeLimit diskFull(16);
        testing_support::ExpectedLogErrors expected{"cannot save the player's progress: cannot write"};
        EXPECT_FALSE(SavedDatas::SaveDatas(ExtremeRecord(), m_directory));
    }
    EXPECT_EQ(Read(SaveFile()), previous);
    EXPECT_EQ(EntryCount(), 1u); // no temporary left behind
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_EQ(m_lines[0].first, engine::LogLevel::Error);
}

TEST_F(SavedDatasFileTest, SaveIntoAFileInsteadOfADirectoryFails) {
    Write(m_directory / "notADirectory", "x");
    testing_support::ExpectedLogErrors expected{"cannot save the player's progress"};
    // The trouble comes back as false with one logged error, not as an exception.
    EXPECT_FALSE(SavedDatas::SaveDatas(SavedDatas{}, m_directory / "notADirectory"));
    EXPECT_EQ(m_lines.size(), 1u);
}

// The real files, but a write fails as on a full disk.
class FullDisk : public engine::FileOperations {
public:
    // The one operation replaced; the others are inherited and still work on the real directory.
    bool Write(const fs::path& path, std::string_view, std::string* error) const override {
        if (error) *error = "cannot write " + path.string() + ": No space left on device";
        return false;
    }
};

// The values read stay in memory for the next save, and the file in place, when the write-back fails.
TEST_F(SavedDatasFileTest, FailedWriteBackKeepsValuesReadAndTheFile) {
    const SavedDatas saved = ExtremeRecord();
    ASSERT_TRUE(SavedDatas::SaveDatas(saved, m_directory));
    const std::string bytes = Read(SaveFile());

    for (int start = 0; start < 2; ++start) { // a second disk-full start finds the progress still there
        m_lines.clear();
        testing_support::ExpectedLogErrors expected{"No space left on device"};
        // Loading writes the file back even when the record is complete, which is why a full disk
        // matters here.
        const SavedDatas::Loaded loaded = SavedDatas::Load(m_directory, 3, 2, 1, FullDisk());
        EXPECT_EQ(loaded.datas, saved);
        EXPECT_TRUE(loaded.writeFailed);
        // The two flags differ: after a failed write the file was read and may be saved over
        // later, while keepOff marks one that must be left alone.
        EXPECT_FALSE(loaded.keepOff);
        EXPECT_EQ(Read(SaveFile()), bytes);
        EXPECT_EQ(EntryCount(), 1u) << "nothing set aside";
        ASSERT_EQ(m_lines.size(), 1u);
        EXPECT_NE(m_lines[0].second.find("cannot save the player's progress"), std::string::npos)
            << m_lines[0].second;
    }
}

TEST_F(SavedDatasFileTest, MendedFileIsKeptAsEvidenceBeforeItIsRewritten) {
    // 2^64 again, so one member has to be mended and the original bytes are worth keeping.
    const std::string original = engine::EncodeNrbfString(R"({"coins":18446744073709551616,"level":4})");
    Write(SaveFile(), original);
    Write(AsideFile(), "an older damaged file");
    SavedDatas expected;
    expected.coins = std::numeric_limits<std::uint64_t>::max();
    expected.level = 4;

    // With counts of 0 the lists stay empty, so the record in memory and the one written back are
    // the same.
    EXPECT_EQ(SavedDatas::LoadDatas(m_directory, 0, 0, 0), expected);
    EXPECT_EQ(engine::DecodeNrbfString(Read(SaveFile())), expected.ToJson());
    EXPECT_EQ(Read(AsideFile()), "an older damaged file");
    EXPECT_EQ(Read(m_directory / "product.sav.bad.1"), original);
}

TEST_F(SavedDatasFileTest, FileNotOursToReadIsLeftAloneAndNotSavedOver) {
    ASSERT_EQ(::mkfifo(SaveFile().c_str(), 0600), 0); // opening it for reading must not wait for a writer
    testing_support::ExpectedLogErrors expected{"not a regular file"};
    const SavedDatas::Loaded loaded = SavedDatas::Load(m_directory, 1, 0, 0, engine::FileOperations());
    // Defaults are returned for use, but they must not replace what stands at the path, since it
    // was never read.
    EXPECT_TRUE(loaded.keepOff);
    EXPECT_EQ(loaded.datas, WithSkins(SavedDatas{}, 1, 0, 0));
    EXPECT_TRUE(fs::is_fifo(SaveFile()));
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SavedDatasFileTest, StaleTemporariesOfAKilledSaveAreRemoved) {
    ASSERT_TRUE(SavedDatas::SaveDatas(ExtremeRecord(), m_directory));
    // Named like the temporary of a save: a dot, the save's name, then .tmp- and a suffix. The
    // next load clears it away and still reads the finished save beside it.
    Write(m_directory / ".product.sav.tmp-Ab12Cd", "killed part-way");
    EXPECT_EQ(SavedDatas::LoadDatas(m_directory, 3, 2, 1), ExtremeRecord());
    EXPECT_EQ(EntryCount(), 1u);
}

} // namespace
