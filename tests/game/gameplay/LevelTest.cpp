// Levels: the work a level's teeth bring, the slot tables of the catalogue, and generated mouths (the
// exclusions between the slot lists, counts growing with the level index, full lists stopping short,
// variant choice and fallback, flags honoured at the teeth's first frame).
#include "ToothFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/gameplay/Color32Ext.h"
#include "game/gameplay/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <set>
#include <string>

namespace {

using Mode = Tandor::TeethMeshControler::EditMode;
using Tandor::GameAssets;
using Tandor::Teeth;
using TeethTable = std::vector<engine::Ref<Teeth>>;

// Deformation work of a template; kBoth has both.
enum Kind : unsigned { kBase = 0, kCavity = 1, kDeform = 2, kBoth = 3 };
// These names end up in the template names, and GeneratedMouthsKeepTheExcludedListsApart spells
// "cavity", "deform" and "base" out again to rebuild them, so a renamed entry has to be renamed
// there too.
const std::map<Kind, std::string> kKindNames{
    {kBase, "base"}, {kCavity, "cavity"}, {kDeform, "deform"}, {kBoth, "both"}};

// Ties a table's name to a pointer to the GameAssets member, so one loop can fill or read any
// table through `Assets().*table` and still label it in names and messages.
struct NamedTable {
    const char* name;
    TeethTable GameAssets::*table;
};
// The order matters: kSlotTable holds positions in this array, so moving a row here sends slots to
// another table.
constexpr std::array<NamedTable, 6> kTables{{{"Top1", &GameAssets::Top1Teeth},
                                             {"Top2", &GameAssets::Top2Teeth},
                                             {"Top3", &GameAssets::Top3Teeth},
                                             {"Bottom1", &GameAssets::Bottom1Teeth},
                                             {"Bottom2", &GameAssets::Bottom2Teeth},
                                             {"Bottom3", &GameAssets::Bottom3Teeth}}};
// Index into kTables of each slot: the rows mirror about their middle.
constexpr std::array<std::size_t, 12> kSlotTable{0, 1, 2, 2, 1, 0, 3, 4, 5, 5, 4, 3};

// Moves two unselected points of the square into `list`, 0.01 out along -Z.
void SelectTwo(Tandor::TeethMeshControler& c, Mode list) {
    // The counter lives outside the predicate and runs across its calls: the points that see 0 and
    // 1 are taken, and from 2 on the predicate refuses. For kBoth the function runs twice, once
    // per list, and each run starts its own counter.
    int selected = 0;
    c.SelectPoints([&](const Tandor::TeethMeshControler::Point&) { return selected++ < 2; }, list);
    // The edit reaches its points through the list, so the selection above has to come first.
    c.EditPoints(list, [](const auto& p) { return p.position + glm::vec3(0, 0, -0.01f); });
}

// A catalogue of six tables, each a base tooth followed by one template per kind of `variants`,
// named "<table>_<kind>" (instances keep the name), and three engraving patterns.
struct LevelWorld : testing_support::ToothWorld {
    // The default gives variants with a single kind of work, so a tooth's work shows which list
    // its variant was drawn for. Passing kBoth gives that up on purpose, and an empty vector
    // leaves each table with its base only.
    explicit LevelWorld(const std::vector<Kind>& variants = {kCavity, kDeform}) {
        for (const auto& [name, table] : kTables) {
            // A reference, so the assignment below replaces the contents of the catalogue's own
            // table and not of a copy.
            TeethTable& entries = Assets().*table;
            // The base has to be entry 0 and the variants follow from entry 1:
            // SlotsReadTheirTablesAndDrawOnlyVariants expects GetBaseTeeth to return the first
            // entry and GetRandomTeeth to draw from the rest.
            entries = {Template(std::string(name) + "_base", kBase)};
            for (const Kind kind : variants)
                entries.push_back(Template(std::string(name) + "_" + kKindNames.at(kind), kind));
        }
        // Each shade gets its own name, so Describe can tell two mouths apart that differ in
        // nothing but the pattern on a tooth.
        for (const std::uint8_t shade : {std::uint8_t{40}, std::uint8_t{120}, std::uint8_t{200}}) {
            auto pattern = testing_support::SolidTexture({shade, shade, shade, 255}, 8);
            pattern->name = "pattern" + std::to_string(shade);
            Assets().EngravingTextures.push_back(pattern);
        }
    }

    GameAssets& Assets() { return Tandor::ApplicationManager::assets(); }

    // Builds a prefab whose mesh work follows the kind and returns its Teeth component. Cleaning,
    // removal and engraving are not part of a kind; a test that wants them sets them on the
    // returned tooth.
    engine::Ref<Teeth> Template(const std::string& name, Kind kind) {
        engine::Object& prefab = MakeToothPrefab([kind](Tandor::TeethMeshControler& c) {
            // The kind is tested bit by bit: kBoth is 3, so it passes this test (3 & 1) and the
            // next one (3 & 2), while kBase is 0 and passes neither.
            if (kind & kCavity) SelectTwo(c, Mode::Cavity);
            if (kind & kDeform) SelectTwo(c, Mode::Deform);
        });
        prefab.SetName(name);
        return prefab.GetComponent<Teeth>();
    }

    // Destroys the previous mouth (the loader's job in the game), then generates one for `index`.
    Tandor::Level& Generate(int index) {
        // On the first call the list is empty and nothing happens. The removal is immediate
        // because several tests generate hundreds of mouths without running a frame in between.
        // References to teeth of an earlier mouth must not be used after this loop.
        for (const auto& tooth : level.teeth)
            if (tooth) world->DestroyImmediate(tooth->GetObject());
        return level.GenerateRandom(*world, index);
    }

    // Kept between calls of Generate, which finds the teeth it has to destroy in here.
    Tandor::Level level;
};

// The slots of a generated mouth per list, read back from the teeth: the flags the generator sets,
// the work of the variant it chose (catalogues of single-work variants tell filling from cutting)
// and the engraving pattern it gave.
enum List : std::size_t { kCleaning, kFilling, kCutting, kRemoval, kEngraving, kListCount };
// Indexed by List, so both have to keep the same order.
constexpr std::array<const char*, kListCount> kListNames{"cleaning", "filling", "cutting", "removal",
                                                         "engraving"};

// What the teeth of one mouth show, as slot numbers from 0 to 11 per list. A slot may stand in
// several sets, for example one tooth that needs both cleaning and filling.
struct Mouth {
    std::array<std::set<int>, kListCount> slots;

    // Counts the lists with at least one tooth. An activity that was drawn but found no free slot
    // is therefore not counted, which is why mouths of high levels may show only two.
    std::size_t Activities() const {
        return static_cast<std::size_t>(
            std::count_if(slots.begin(), slots.end(), [](const auto& s) { return !s.empty(); }));
    }
    // Slots in more than one list count once: six cleaning and six filling slots with one in
    // common give 11, not 12.
    std::set<int> Union(std::initializer_list<List> lists) const {
        std::set<int> all;
        for (const List list : lists)
            all.insert(slots[list].begin(), slots[list].end());
        return all;
    }
};

// Works from the teeth alone and not from the level's own use properties, so the tests can compare
// the two.
Mouth Read(const Tandor::Level& level) {
    Mouth mouth;
    for (std::size_t slot = 0; slot < level.teeth.size(); ++slot) {
        const Teeth* tooth = level.teeth[slot].Get();
        // An empty reference leaves its slot out of all lists instead of failing here; the tests
        // check for missing teeth themselves.
        if (!tooth) continue;
        const int s = static_cast<int>(slot);
        // The entries must follow the order of List, because the loop below uses one index for the
        // work and for the slot set.
        const std::array<bool, kListCount> work{tooth->HaveCleaning(), tooth->HaveRepairing(),
                                                tooth->HaveCutting(), tooth->HaveRemoving(),
                                                tooth->HaveEngraving()};
        for (std::size_t list = 0; list < kListCount; ++list)
            if (work[list]) mouth.slots[list].insert(s);
    }
    return mouth;
}

// One line per mouth: each slot's variant and the work set on it.
std::string Describe(const Tandor::Level& level) {
    // A tooth reads for example "Top1_cavity+C+Epattern40 ". Since the text covers variant, flags
    // and pattern of each slot, comparing two texts compares two mouths.
    std::string text;
    for (const auto& tooth : level.teeth) {
        // Ends the text at the first missing tooth, which keeps the function usable in a trace
        // written before the teeth are checked.
        if (!tooth) return text + "<none>";
        text += tooth->GetObject().Name() + (tooth->HaveCleaning() ? "+C" : "") +
                (tooth->HaveRemoving() ? "+R" : "") +
                (tooth->HaveEngraving() ? "+E" + tooth->m_engraveTexture->name : "") + " ";
    }
    return text;
}

// The levels here are put together by hand from single teeth, so the properties are tested without
// the generator or its random draws.
TEST(LevelTest, UsePropertiesAreTrueAsSoonAsOneToothHasTheWork) {
    LevelWorld w;
    const auto base = w.Template("base", kBase);
    const auto cavity = w.Template("cavity", kCavity);
    const auto deform = w.Template("deform", kDeform);
    const auto both = w.Template("both", kBoth);
    // The next three start from the base kind, so the flag or texture set on each is its only work
    // and a wrong property can be traced to one tooth.
    const auto cleaning = w.Template("cleaning", kBase);
    cleaning->HaveCleaning(true);
    const auto removing = w.Template("removing", kBase);
    removing->HaveRemoving(true);
    const auto engraving = w.Template("engraving", kBase);
    // Engraving has no flag to set here: giving the tooth a pattern is what makes it count as
    // engraving work.
    engraving->SetEngraveTexture(w.Assets().EngravingTextures[0]);
    struct Case {
        TeethTable teeth;
        std::array<bool, kListCount> expected; // cleaning, repairing, cutting, removing, engraving
    };
    // The cases cover an empty list, teeth without work, an empty reference that has to be passed
    // over, work spread over several teeth, and one tooth that brings two kinds of work at once.
    const Case cases[] = {
        {{}, {false, false, false, false, false}},
        {{base, base}, {false, false, false, false, false}},
        {{engine::Ref<Teeth>{}, base, cavity}, {false, true, false, false, false}},
        {{base, cleaning, removing}, {true, false, false, true, false}},
        {{deform, engraving}, {false, false, true, false, true}},
        {{both}, {false, true, true, false, false}},
    };
    for (const Case& c : cases) {
        Tandor::Level level;
        level.teeth = c.teeth;
        const std::array<bool, kListCount> actual{level.useCleaning(), level.useRepairing(),
                                                  level.useCutting(), level.useRemoving(),
                                                  level.useEngraving()};
        EXPECT_EQ(actual, c.expected) << "case with " << c.teeth.size() << " teeth";
    }
}

TEST(GameAssetsTest, SlotsReadTheirTablesAndDrawOnlyVariants) {
    LevelWorld w({kCavity, kDeform, kBoth});
    engine::Random::Shared().Seed(3);
    for (int slot = 0; slot < 12; ++slot) {
        // Slot 5, for instance, gives kSlotTable[5] = 0 and so Top1, the same table as slot 0;
        // slot 6 gives 3, which is Bottom1.
        const TeethTable& table = w.Assets().*kTables[kSlotTable[static_cast<std::size_t>(slot)]].table;
        EXPECT_EQ(w.Assets().GetBaseTeeth(slot), table[0]) << slot;
        std::set<const Teeth*> drawn;
        // With three variants drawn evenly, the chance that 200 draws miss one is about 3 *
        // (2/3)^200, practically zero. The fixed seed makes the outcome repeatable in any case.
        for (int i = 0; i < 200; ++i)
            drawn.insert(w.Assets().GetRandomTeeth(slot).Get());
        // Set equality checks two things at once: each variant can be drawn, and the base in
        // table[0] never was.
        EXPECT_EQ(drawn, (std::set<const Teeth*>{table[1].Get(), table[2].Get(), table[3].Get()})) << slot;
    }
    // The direct neighbours of the valid slots 0 to 11. Both calls have to answer with an empty
    // reference.
    for (const int outside : {-1, 12}) {
        EXPECT_FALSE(w.Assets().GetBaseTeeth(outside)) << outside;
        EXPECT_FALSE(w.Assets().GetRandomTeeth(outside)) << outside;
    }
    // Slot 5 reads Top1 and slot 4 reads Top2, so the checks below separate a table that still has
    // its base from one that has nothing at all.
    w.Assets().Top1Teeth.resize(1); // a base without variants
    w.Assets().Top2Teeth.clear();
    EXPECT_EQ(w.Assets().GetBaseTeeth(5), w.Assets().Top1Teeth[0]);
    EXPECT_FALSE(w.Assets().GetRandomTeeth(5));
    EXPECT_FALSE(w.Assets().GetBaseTeeth(4));
    EXPECT_FALSE(w.Assets().GetRandomTeeth(4));
}

// Runs 603 mouths, three for each index from 0 to 200, and checks the rules that hold for all of
// them whatever the draws were.
TEST(LevelTest, GeneratedMouthsKeepTheExcludedListsApart) {
    LevelWorld w;
    // Pairs that may share a tooth, such as cleaning and filling, are not listed.
    // FullListsStopShort relies on that pair overlapping in one of its cases.
    const std::pair<List, List> apart[] = {
        {kCleaning, kRemoval}, {kFilling, kRemoval}, {kFilling, kCutting}, {kCutting, kEngraving}};
    const auto& patterns = w.Assets().EngravingTextures;
    for (int index = 0; index <= 200; ++index) {
        // Seeding with the index makes each level's three mouths independent of the levels before
        // it, so a failure can be repeated by running that index alone.
        engine::Random::Shared().Seed(static_cast<std::uint64_t>(index));
        for (int repeat = 0; repeat < 3; ++repeat) {
            const Tandor::Level& level = w.Generate(index);
            // Built before the teeth are checked; Describe copes with a missing tooth, so the
            // trace is there for the assertion below as well.
            SCOPED_TRACE("level " + std::to_string(index) + ": " + Describe(level));
            EXPECT_TRUE(level.isRandomLevel);
            ASSERT_EQ(level.teeth.size(), 12u);
            for (std::size_t slot = 0; slot < 12; ++slot) {
                const Teeth* tooth = level.teeth[slot].Get();
                ASSERT_NE(tooth, nullptr) << slot;
                const engine::Object& object = tooth->GetObject();
                // The teeth have to be root objects of the active scene, not children of a
                // template or of each other.
                EXPECT_EQ(object.Parent(), nullptr);
                EXPECT_EQ(&object.GetScene(), &w.world->ActiveScene());
                // Rebuilds the template name from the work the tooth reports. For slot 11 with a
                // cavity that is "Bottom1_cavity", which proves that the variant came from the
                // slot's own table and that the instance kept its work. Filling and cutting
                // exclude each other, so testing for the cavity first hides nothing.
                const std::string kind =
                    tooth->HaveRepairing() ? "cavity" : (tooth->HaveCutting() ? "deform" : "base");
                EXPECT_EQ(object.Name(), std::string(kTables[kSlotTable[slot]].name) + "_" + kind) << slot;
                EXPECT_TRUE(!tooth->HaveEngraving() || std::find(patterns.begin(), patterns.end(),
                                                                 tooth->m_engraveTexture) != patterns.end());
            }
            const Mouth mouth = Read(level);
            // std::set_intersection needs sorted input, which the sets provide by themselves.
            for (const auto& [a, b] : apart) {
                std::vector<int> shared;
                std::set_intersection(mouth.slots[a].begin(), mouth.slots[a].end(), mouth.slots[b].begin(),
                                      mouth.slots[b].end(), std::back_inserter(shared));
                EXPECT_TRUE(shared.empty()) << kListNames[a] << " and " << kListNames[b];
            }
            for (std::size_t list = 0; list < kListCount; ++list)
                EXPECT_LE(mouth.slots[list].size(), 6u) << kListNames[list];
            // The variants bring no work of their own, so the mouth shows exactly the drawn activities.
            // Only from level 39 can two lists that do not exclude each other fill all 12 slots and leave
            // the third one empty (see FullListsStopShort).
            EXPECT_GE(mouth.Activities(), index < 39 ? 3u : 2u);
            EXPECT_LE(mouth.Activities(), 3u);
            // The level's properties must agree with the teeth: true exactly when the matching
            // list has a slot.
            const std::array<bool, kListCount> used{level.useCleaning(), level.useRepairing(),
                                                    level.useCutting(), level.useRemoving(),
                                                    level.useEngraving()};
            for (std::size_t list = 0; list < kListCount; ++list)
                EXPECT_EQ(used[list], !mouth.slots[list].empty()) << kListNames[list];
        }
    }
}

// The range of tooth counts an activity shows over many mouths where it was drawn.
struct Range {
    // Starts inverted, so the first count replaces both ends. An activity that never appears keeps
    // SIZE_MAX and 0, and the comparisons then fail instead of passing unnoticed.
    std::size_t fewest = SIZE_MAX, most = 0;
};

// Draws from the shared random generator without seeding it, so the caller has to seed first to
// get repeatable ranges.
std::array<Range, kListCount> ObservedCounts(LevelWorld& w, int index, int mouths) {
    std::array<Range, kListCount> seen;
    for (int i = 0; i < mouths; ++i) {
        const Mouth mouth = Read(w.Generate(index));
        for (std::size_t list = 0; list < kListCount; ++list) {
            const std::size_t n = mouth.slots[list].size();
            // Zero means that the activity was not drawn or got no slot. Counting it would pull
            // the lower end to 0 for each activity, since a mouth shows at most three of the five.
            if (n == 0) continue;
            seen[list].fewest = std::min(seen[list].fewest, n);
            seen[list].most = std::max(seen[list].most, n);
        }
    }
    return seen;
}

TEST(LevelTest, CountsGrowWithTheLevelIndexHalvesGoingToEven) {
    struct Case {
        int index;
        std::array<Range, kListCount> counts; // cleaning, filling, cutting, removal, engraving
    };
    // The lower ends stay the same at each index, 2 for cleaning, filling and cutting and 1 for
    // removal and engraving; only the upper ends grow. The pairs of indices around a half show
    // which way it is rounded.
    const Case cases[] = {
        {0, {{{2, 2}, {2, 2}, {2, 2}, {1, 1}, {1, 1}}}},  // empty ranges: the fewest teeth
        {5, {{{2, 2}, {2, 2}, {2, 2}, {1, 1}, {1, 1}}}},  // 5 / 10 = 0.5 goes to 0
        {15, {{{2, 3}, {2, 2}, {2, 2}, {1, 2}, {1, 2}}}}, // 1.5 goes to 2
        {20, {{{2, 4}, {2, 3}, {2, 2}, {1, 3}, {1, 2}}}},
        {25, {{{2, 5}, {2, 4}, {2, 2}, {1, 4}, {1, 2}}}}, // 2.5 goes to 2
        {35, {{{2, 6}, {2, 5}, {2, 4}, {1, 5}, {1, 4}}}}, // 3.5 goes to 4; cleaning capped at 6
    };
    LevelWorld w;
    // Seeded once for all cases, so each case continues the sequence of the one before. Adding or
    // reordering cases changes the mouths that the later ones see.
    engine::Random::Shared().Seed(11);
    for (const Case& c : cases) {
        // 250 mouths have to be enough for both ends of each range to turn up, because the checks
        // below ask for the exact ends and not just for bounds.
        const auto seen = ObservedCounts(w, c.index, 250);
        for (std::size_t list = 0; list < kListCount; ++list) {
            EXPECT_EQ(seen[list].fewest, c.counts[list].fewest)
                << "level " << c.index << " " << kListNames[list];
            EXPECT_EQ(seen[list].most, c.counts[list].most) << "level " << c.index << " " << kListNames[list];
        }
    }
}

TEST(LevelTest, HighLevelIndicesCapEveryCountAtSix) {
    LevelWorld w;
    engine::Random::Shared().Seed(12);
    // INT_MAX is there for the arithmetic on the index, which must still end at the cap and not
    // overflow on the way. Only the upper end is compared, as a list may stop short once its slots
    // run out.
    for (const int index : {55, 1000, INT_MAX}) {
        const auto seen = ObservedCounts(w, index, 250);
        for (std::size_t list = 0; list < kListCount; ++list)
            EXPECT_EQ(seen[list].most, 6u) << "level " << index << " " << kListNames[list];
    }
}

TEST(LevelTest, FullListsStopShort) {
    // Seeds whose cleaning and filling lists (both 6 teeth) leave `free` slots before the removal list
    // is drawn: removal takes exactly those and stops, instead of redrawing forever.
    struct Case {
        std::uint64_t seed;
        // Twelve minus the slots covered by cleaning and filling together. Seed 816 has one slot
        // in both lists, so they cover 11 and leave 1; seed 162263 has none in common, so they
        // cover 12 and leave 0.
        std::size_t free;
    };
    // The seeds fit the exact order and number of random draws in the generator. When that
    // changes, the assertions below report it, and new seeds with the same two situations have to
    // be searched for.
    for (const Case c : {Case{816, 1}, Case{162263, 0}}) {
        LevelWorld w;
        engine::Random::Shared().Seed(c.seed);
        const Tandor::Level& level = w.Generate(55);
        const Mouth mouth = Read(level);
        // The full lists are the precondition of the case, so the test stops here when they are
        // missing instead of judging removal in a different mouth.
        ASSERT_EQ(mouth.slots[kCleaning].size(), 6u) << c.seed << ": the seed no longer reaches full lists";
        ASSERT_EQ(mouth.slots[kFilling].size(), 6u) << c.seed << ": the seed no longer reaches full lists";
        EXPECT_EQ(mouth.slots[kRemoval].size(), c.free) << c.seed;
        // Together with the exact count above, this shows that removal took the slots that were
        // left and no slot already in use.
        EXPECT_EQ(mouth.Union({kCleaning, kFilling, kRemoval}).size(), 12u) << c.seed;
        // With no slot left the list stays empty, and the level must not announce work that no
        // tooth has.
        EXPECT_EQ(level.useRemoving(), c.free > 0) << c.seed;
        EXPECT_EQ(level.teeth.size(), 12u);
    }
}

TEST(LevelTest, EachGenerationDrawsANewMouthAndASeedRepeatsIt) {
    LevelWorld w;
    engine::Random::Shared().Seed(5);
    // Each mouth is turned into text at once, because the next call of Generate destroys its
    // teeth.
    const std::string first = Describe(w.Generate(20));
    const std::string second = Describe(w.Generate(20));
    EXPECT_NE(first, second);
    engine::Random::Shared().Seed(5);
    // This is the third mouth made with the same world, so it also shows that nothing left over
    // from the earlier ones influences the draws.
    EXPECT_EQ(Describe(w.Generate(20)), first);
}

TEST(LevelTest, GeneratedTeethSetThemselvesUpWithTheirWorkAtTheirFirstFrame) {
    LevelWorld w;
    engine::Random::Shared().Seed(21);
    const engine::Color32 white{255, 255, 255, 255};
    std::array<bool, kListCount> seen{};
    for (int i = 0; i < 20; ++i) {
        const Tandor::Level& level = w.Generate(30);
        // The generator only sets the work on the teeth; this frame lets them start and build
        // their textures and materials from it, which the checks below look at.
        w.Step();
        for (const auto& ref : level.teeth) {
            const Teeth& tooth = *ref;
            ASSERT_NE(tooth.StainTexture(), nullptr) << "started";
            const auto whitePixels = Tandor::Color32Ext::CountEqual(tooth.StainTexture()->Pixels(), white);
            // A tooth to be cleaned starts without a single pure white pixel, any other tooth is
            // white all over.
            EXPECT_EQ(whitePixels, tooth.HaveCleaning() ? 0u : tooth.StainTexture()->Pixels().size());
            // The material's colour is converted to Color32 first, so the tint is compared in
            // whole channel values and not in floats.
            EXPECT_EQ(engine::Color32(tooth.material()->color()) == Teeth::kRemovalTint,
                      tooth.HaveRemoving());
            EXPECT_EQ(tooth.engravingMaterial()->mainTexture(), tooth.m_engraveTexture);
            seen[kCleaning] = seen[kCleaning] || tooth.HaveCleaning();
            seen[kRemoval] = seen[kRemoval] || tooth.HaveRemoving();
            seen[kEngraving] = seen[kEngraving] || tooth.HaveEngraving();
        }
    }
    // The comparisons above would also hold if a flag never occurred, so the test insists that
    // each of the three was drawn at least once.
    EXPECT_TRUE(seen[kCleaning] && seen[kRemoval] && seen[kEngraving]) << "every flag was exercised";
}

TEST(LevelTest, AVariantDrawnForOneWorkBringsItsOtherWork) {
    LevelWorld w({kBoth}); // the only variant has cavity and deform points
    engine::Random::Shared().Seed(8);
    std::size_t fourActivities = 0;
    for (int i = 0; i < 100; ++i) {
        const Tandor::Level& level = w.Generate(20);
        // Each variant has both kinds of work, so a mouth shows either both activities or neither,
        // whichever of the two was drawn.
        EXPECT_EQ(level.useRepairing(), level.useCutting());
        const Mouth mouth = Read(level);
        // Three activities are drawn. With exactly one of filling and cutting among them the
        // variant adds the other, which makes four. With both or neither the mouth stays at three.
        if (mouth.Activities() == 4) ++fourActivities;
        EXPECT_GE(mouth.Activities(), 3u);
    }
    EXPECT_GT(fourActivities, 0u);
}

TEST(LevelTest, TablesWithoutTheWorkFallBackToTheBaseWithOneWarningEach) {
    struct Case {
        std::vector<Kind> variants;
        // Repairing is false in both rows, because neither catalogue has a cavity template.
        // Cutting tells apart a table that lacks one kind of work from one that has no variants at
        // all.
        bool repairing, cutting; // whether the work can still appear
    };
    for (const Case& c : {Case{{kDeform}, false, true}, Case{{}, false, false}}) {
        LevelWorld w(c.variants);
        std::vector<std::string> warnings;
        // The sink holds a reference to `warnings`, so it has to be taken out again before that
        // vector goes out of scope. Each line is copied into a string of its own.
        engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        engine::Random::Shared().Seed(9);
        bool anyCutting = false;
        std::size_t warned = 0;
        for (int i = 0; i < 100; ++i) {
            // Cleared for each mouth, so the rule of one warning per table and work is checked
            // within a single generation and may start afresh in the next.
            warnings.clear();
            const Tandor::Level& level = w.Generate(55);
            EXPECT_EQ(level.teeth.size(), 12u);
            // The fallback has to fill the slot with the base tooth, so no reference may be empty.
            EXPECT_EQ(std::count(level.teeth.begin(), level.teeth.end(), engine::Ref<Teeth>{}), 0);
            EXPECT_FALSE(level.useRepairing());
            // Where cutting is impossible it must be missing from each mouth. Where it is possible
            // a mouth may still lack it, so the check after the loop asks that it appeared at
            // least once.
            EXPECT_TRUE(c.cutting || !level.useCutting());
            anyCutting = anyCutting || level.useCutting();
            const std::set<std::string> distinct(warnings.begin(), warnings.end());
            EXPECT_EQ(distinct.size(), warnings.size()) << "one warning per table and work";
            warned += warnings.size();
        }
        // Has to run before the end of the loop body, where `warnings` is destroyed.
        engine::Log::SetSink({});
        EXPECT_EQ(anyCutting, c.cutting);
        // Without a single warning the check for repeated lines would have passed on empty lists.
        EXPECT_GT(warned, 0u);
    }
}

} // namespace
