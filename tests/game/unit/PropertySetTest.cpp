/*
 * Checks a unit's property set: how a value is put together, when listeners are told, how
 * resources are clamped and how long the set lives. The tests load the small table below, make
 * units from it and use them through UnitInfo, while Listener collects the callbacks. Level
 * changes are lazy: SetLevel by itself notifies no one, and the next read of a property brings it
 * up to date and tells its listeners.
 */
#include <vector>

#include "Unit/Property/PropertyManager.h"
#include "game/unit/UnitFixture.h"

namespace {
// Stands for a component that listens.
struct Listener : platform::Tracked {
    // Each pair holds the old value and the new one.
    std::vector<std::pair<float, float>> changes;
    std::vector<float> resources;
    void OnChange(float a, float b) { changes.emplace_back(a, b); }
    void OnResource(float v) { resources.push_back(v); }
};

// Hero's maximum health follows the level: 100 at level 1 and 120 at level 3. Properties a record
// leaves out take their defaults.
constexpr const char* kTable = R"({
  "Hero": {"ID": "Hero", "UnitType": "Player", "Properties": [
    {"Type": "MaxHealth", "FuncValue": "90 + lv * 10"},
    {"Type": "MoveSpeed", "FuncValue": "lv"},
    {"Type": "BackpackMaxCapacity", "FuncValue": "10"}]},
  "Odd": {"ID": "Odd", "UnitType": "Monster", "Properties": [{"Type": "MaxHealth", "FuncValue": "99.7"}]},
  "Flat": {"ID": "Flat", "UnitType": "Monster", "Properties": [{"Type": "MaxHealth", "FuncValue": "100"}]}
})";
} // namespace

class PropertySetTest : public UnitTest {
protected:
    void SetUp() override { useTable(kTable); }
};

TEST_F(PropertySetTest, ValueCombinesTheFourPartsAndOnlyRealWritesNotify) {
    UnitInfo* u = makeUnit("Hero");
    Property& p = (*u)[PropertyType::DashSpeed]; // not in the record: default 20
    EXPECT_FLOAT_EQ(p.Value(), 20);
    // Written before the listener is attached, so this change is not among those counted below.
    p.SetBaseValue(10);
    Listener l;
    p.SetCallBack({&l, &Listener::OnChange});
    p.SetMultValue(0.5f);
    p.SetMultValue(0.5f);
    // The second write of 0.5 changes nothing and must stay silent. The one change is from 10 to
    // 10 * (1 + 0.5) = 15.
    ASSERT_EQ(l.changes.size(), 1u);
    EXPECT_EQ(l.changes[0], std::make_pair(10.0f, 15.0f));
    p.SetAddValue(2);
    p.SetAftAddValue(1);
    EXPECT_FLOAT_EQ(p.Value(), 19); // 1 + (10 + 2) * 1.5
    p.RemoveCallBack({&l, &Listener::OnChange});
    p.SetAddValue(3);
    // Multiplier, add and after-add gave one change each; the write after the removal went
    // unheard.
    EXPECT_EQ(l.changes.size(), 3u);
}

TEST_F(PropertySetTest, ResourcesAreClampedAndNotifyOnlyWhenTheStoredValueChanges) {
    UnitInfo* u = makeUnit("Flat");
    Listener l;
    u->SetCallBack(ResourceType::Health, {&l, &Listener::OnResource});
    u->SetResource(ResourceType::Health, -5);
    u->SetResource(ResourceType::Health, 150);
    u->SetResource(ResourceType::Health, 100);
    // A new unit starts full at 100. The -5 is stored as 0 and the 150 as 100, so the final write
    // of 100 finds the same value and does not notify.
    EXPECT_EQ(l.resources, (std::vector<float>{0, 100}));
    u->SetResource(ResourceType::FillOnInit, 5); // its maximum is property 1027: default 0
    EXPECT_EQ(u->GetResource(ResourceType::FillOnInit), 0);
}

TEST_F(PropertySetTest, AResourceOutsideTheFiveSlotsIsAnErrorNotAStrayAccess) {
    UnitInfo* u = makeUnit("Flat");
    // 5 is the first index past the slots 0 to 4, and -1 lies before them.
    EXPECT_THROW(u->SetResource(static_cast<ResourceType>(5), 1), std::out_of_range);
    EXPECT_THROW(u->GetResource(static_cast<ResourceType>(-1)), std::out_of_range);
    EXPECT_THROW(u->SetCallBack(static_cast<ResourceType>(9), ResourceCallback(*u, [](float) {})), std::out_of_range);
}

TEST_F(PropertySetTest, ANewSetFillsTruncatedMaximaAndLeavesExperienceEmpty) {
    UnitInfo* odd = makeUnit("Odd");
    // The maximum of 99.7 is cut to 99, not rounded to 100.
    EXPECT_EQ(odd->GetResource(ResourceType::Health), 99);
    UnitInfo* hero = makeUnit("Hero");
    EXPECT_EQ(hero->GetResource(ResourceType::Bullet), 1); // MaxBullet default
    EXPECT_EQ(hero->GetResource(ResourceType::Exp), 0);
    // The refill at creation empties the backpack the new set filled.
    EXPECT_EQ(hero->GetResource(ResourceType::BackpackItemCount), 0);
}

TEST_F(PropertySetTest, ALevelChangeReachesEachPropertyAtItsNextReadAndKeepsBonuses) {
    UnitInfo* u = makeUnit("Hero", 1);
    Property& speed = (*u)[PropertyType::MoveSpeed];
    speed.SetAddValue(1);
    Listener l;
    speed.SetCallBack({&l, &Listener::OnChange});
    u->SetLevel(2);
    EXPECT_TRUE(l.changes.empty());                            // not read yet
    EXPECT_FLOAT_EQ((*u)[PropertyType::MoveSpeed].Value(), 3); // base 2 + bonus 1
    // The read above caused this one change. The bonus is in both numbers: 1 + 1 at level 1 and 2
    // + 1 at level 2.
    ASSERT_EQ(l.changes.size(), 1u);
    EXPECT_EQ(l.changes[0], std::make_pair(2.0f, 3.0f));
    u->SetLevel(3);
    u->ReLive();
    EXPECT_EQ(u->GetResource(ResourceType::Health), 120);
}

TEST_F(PropertySetTest, SetsBelongToOneUnitAndGoWithIt) {
    UnitInfo* a = makeUnit("Flat");
    UnitInfo* b = makeUnit("Flat");
    auto& manager = PropertyManager::GetInstance();
    EXPECT_EQ(&manager.GetProperty(*a), &manager.GetProperty(*a));
    EXPECT_NE(&manager.GetProperty(*a), &manager.GetProperty(*b));
    size_t before = manager.Count();
    // Leaves a mark: if the new unit below inherited this set, its health would read 10 instead of
    // 100.
    a->SetResource(ResourceType::Health, 10);
    engine->destroy(a->object());
    frames(1);
    EXPECT_EQ(manager.Count(), before - 1);
    UnitInfo* c = makeUnit("Flat"); // may reuse the memory of a; never its set
    EXPECT_EQ(c->GetResource(ResourceType::Health), 100);
}

TEST_F(PropertySetTest, AUnitWithoutARecordFailsToGetItsSet) {
    platform::LogCapture log;
    UnitInfo* u = makeUnit("Ghost");
    // Creation still returns the unit and only logs the failure; the exception reaches the caller
    // at the first use of the missing set.
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Exception, "UnitData [Ghost] not exist!"));
    EXPECT_THROW(u->GetResource(ResourceType::Health), std::logic_error);
}
