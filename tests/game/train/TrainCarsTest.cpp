/*
 * Checks the weapons that carriages create and carry, and the engine sound the cars share, in
 * small scenes that each test builds itself. A test adds anchors and cars, calls load, then
 * advances by physics steps or by frames. The weapons are probes that note the time of each shot,
 * while sounds and errors are read from the audio log and a log capture. Everything a scene needs
 * must be added or edited before load.
 */
#include "SoundManager.h"
#include "game/train/TrainFixture.h"
#include "support/EffectClips.h"

using namespace platform;

class TrainCarsTest : public TrainTest {
protected:
    static ProbeWeapon& weaponOf(const std::string& car) {
        const auto& weapons = get<TrainController>(car).Weapons();
        // Names the car when the count is wrong; with an empty list, at(0) then throws instead of
        // reading past the end.
        EXPECT_EQ(weapons.size(), 1u) << car;
        // The cast is unchecked, so the carriage's template must hold a ProbeWeapon.
        return static_cast<ProbeWeapon&>(*weapons.at(0));
    }
    // The heading children are named by number: heading 2 with index 0 looks up "mount0" under the
    // child "2". Both must exist, as the results are used unchecked.
    static Vec3 mount(const std::string& car, int heading, int index) {
        return object(car).findChild(std::to_string(heading))->findChild("mount" + std::to_string(index))->position();
    }
    void stopTheTrain() { get<TrainController>("locomotive")[PropertyType::MoveSpeed].SetAddValue(-2); }
};

TEST_F(TrainCarsTest, EachCarriageMakesOneWeaponReadingTheTrainAndEveryCarStartsTheOneEngineLoop) {
    objects.push_back(
        {{"name", "sound"},
         {"components", {comp("SoundManager", {{"audioClips", Json::parse(writeEffectClips(res, 0.5))}})}}});
    Json path = anchors({{0, 20}});
    locomotive({0, 10}, path);
    carriage("carriage1", {0, 5}, path, {{0, 0}});
    carriage("carriage2", {0, 0}, path, {{0, 0}});
    load();

    EXPECT_TRUE(get<TrainController>("locomotive").Weapons().empty());
    ProbeWeapon& first = weaponOf("carriage1");
    ProbeWeapon& second = weaponOf("carriage2");
    EXPECT_NE(&first, &second);
    UnitInfo* train = &get<TrainController>("locomotive");
    EXPECT_EQ(first.Train(), train);
    EXPECT_EQ(second.Train(), train); // not the carriage that carries it
    // The weapon is a root object of its own, so it does not move with the carriage unless its
    // position is set.
    EXPECT_EQ(first.object().parent(), nullptr);

    // Three cars started effect 1 on its one source: one loop sounds.
    std::set<std::string> voices;
    for (const auto& e : backend.audioLog().events())
        if (e.clip == effectClip(1)) {
            // Any other kind of event for this clip, such as a stop, fails here.
            EXPECT_EQ(e.kind, HeadlessAudio::Event::Kind::Play);
            EXPECT_TRUE(e.loop);
            voices.emplace(e.voice);
        }
    EXPECT_EQ(backend.audioLog().playCount(effectClip(1)), 3u);
    EXPECT_EQ(voices.size(), 1u);
}

// Frame times of binary fractions, so that the sums are exact: the cooldown of 1/8 s passes
// exactly at some frames, where a weapon counted after its car's run would fire a frame late.
TEST_F(TrainCarsTest, AWeaponIsReadyInTheVeryFrameItsCooldownHasPassedWithUnevenFrames) {
    carriage("carriage", {0, 0}, anchors({{0, 20}}), {});
    locomotive({0, 5}, anchors({{0, 30}}));
    load();
    ProbeWeapon& weapon = weaponOf("carriage");
    ASSERT_EQ(weapon.shots, (std::vector<double>{0})); // ready from the start
    // All are multiples of 1/64 s. The first four add up to 2 + 3 + 1 + 2 = 8 sixty-fourths,
    // exactly the cooldown, so the second shot falls in the fourth frame.
    const double dts[] = {1 / 32., 3 / 64., 1 / 64., 1 / 32., 1 / 16., 1 / 64.,
                          5 / 64., 1 / 32., 3 / 32., 1 / 64., 1 / 64.};
    std::vector<double> expected = weapon.shots;
    for (int round = 0; round < 5; ++round)
        for (double dt : dts) {
            backend.setFrameSeconds(dt);
            engine->runFrame();
            double now = engine->clock().time();
            // Counts from the frame of the last shot, not from when it was due: after 8/64 the
            // sums run 12, 13, 18, so the next shot comes at 18/64.
            if (now - expected.back() >= 0.125) expected.push_back(now);
        }
    EXPECT_GT(expected.size(), 10u);
    EXPECT_EQ(weapon.shots, expected);

    // The cooldown runs on game time: paused, the weapon waits.
    Time::setTimeScale(0);
    size_t shots = weapon.shots.size();
    frames(30);
    EXPECT_EQ(weapon.shots.size(), shots);
    // Shows that the pause caught the weapon in the middle of a cooldown.
    EXPECT_GT(weapon.CooldownTimer(), 0);
}

TEST_F(TrainCarsTest, TheWeaponSitsOnTheMountOfTheHeadingShownAndFollowsTheCar) {
    // Up to (0, 4), then a long run to the left, so the carriage makes one turn and keeps that
    // heading.
    Json path = anchors({{0, 4}, {-30, 4}});
    locomotive({0, 9}, anchors({{0, 40}}));
    carriage("carriage", {0, 0}, path, {{0.5f, 0.3f}, {-0.5f, 0.3f}}); // two mounts for one weapon
    load();
    step();
    ProbeWeapon& weapon = weaponOf("carriage");
    // Placed as the step began; the car has moved on by one step's travel since.
    EXPECT_NEAR(distance(weapon.object().position(), mount("carriage", 0, 0)), 0.04f, 1e-3f);
    while (shown("carriage") != Direction::Left) step();
    // Lets the weapon settle on the new heading's mount after the turn.
    for (int i = 0; i < 20; ++i) step();
    EXPECT_NEAR(distance(weapon.object().position(), mount("carriage", 2, 0)), 0.04f, 1e-3f);
    // The car now travels left, so the one-step lag lies in x and the height must match closely.
    EXPECT_NEAR(weapon.object().position().y - object("carriage").position().y, 0.3f + 0.2f, 1e-3f);
}

TEST_F(TrainCarsTest, ASegmentWithoutMountsLeavesTheWeaponWhereItIs) {
    locomotive({0, 9}, anchors({{0, 40}}));
    // The carriage stands at x = 3, so a weapon moved to the car's own position would not pass as
    // unmoved.
    carriage("carriage", {3, 0}, anchors({{3, 40}}), {});
    load();
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(weaponOf("carriage").object().position(), (Vec3{0, 0, 0}));
}

TEST_F(TrainCarsTest, ACarriageWithoutAUsableWeaponTemplateSaysSoAndRunsWithoutOne) {
    res.write("Empty.json", R"({"objects": [{"name": "no weapon"}]})");
    locomotive({0, 9}, anchors({{0, 40}}));
    Json emptyPath = anchors({{3, 40}}), nonePath = anchors({{6, 40}});
    // carriage returns the entry it has just added, so this edit reaches the scene before it is
    // loaded.
    carriage("emptyTemplate", {3, 0}, emptyPath, {{0, 0}})["components"][0]["fields"]["turretPrefab"] = "Empty";
    carriage("noTemplate", {6, 0}, nonePath, {{0, 0}})["components"][0]["fields"].erase("turretPrefab");
    // Has to exist before load to catch errors reported while the cars start.
    LogCapture log;
    load();
    for (int i = 0; i < 3; ++i) step();
    EXPECT_TRUE(get<TrainController>("emptyTemplate").Weapons().empty());
    EXPECT_TRUE(get<TrainController>("noTemplate").Weapons().empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "the weapon template 'Empty' has no TrainWeapon on its root"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "a carriage without a weapon template has no weapon"));
    EXPECT_EQ(log.count(LogLevel::Exception), 0u);
    // The missing weapon does not hold up the carriage, which still climbs at the train's speed of
    // 2.
    EXPECT_NEAR(velocity("noTemplate").y, 2, 1e-4);
}
