/*
 * Plays effects and music on a sound manager built from generated files and reads the results back
 * from the headless audio log. SetUp writes the clips and the object description, then
 * instantiates it; the tests compare the order, voice, volume and loop flag of the logged Play and
 * Stop events. The last tests add a battle manager, whose removal can also stop a sound.
 */
#include "SoundManager.h"
#include "GameManager.h"
#include "support/EffectClips.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"
#include "support/WavFile.h"

using namespace platform;
using Kind = HeadlessAudio::Event::Kind;

class SoundManagerTest : public EngineTest {
protected:
    TempResources res;
    SoundManager* sound = nullptr;

    void SetUp() override {
        std::string clips = writeEffectClips(res, 0.5);
        res.write("Audio/m0.wav", silentWav(2));
        res.write("Audio/m1.wav", silentWav(2));
        // The clips text is spliced in as the JSON value of audioClips, so it must be a complete
        // JSON value by itself.
        res.write("Sound.json", R"({"objects": [{"name": "Sound", "components": [{"type": "SoundManager",
            "fields": {"audioClips": )" +
                                    clips + R"(, "sceneAudioClips": ["Audio/m0", "Audio/m1"],
            "musicVolume": 0.2, "soundVolume": 0.9}}]}]})");
        // The engine owns the component; this pointer is only borrowed.
        sound = engine->instantiate("Sound")->getComponent<SoundManager>();
    }
    const Ring<HeadlessAudio::Event>& events() { return backend.audioLog().events(); }
};

// The music source comes first, so effect i sits at children[i + 1]: 1 + 12 = 13 children, the
// last being effect 11.
TEST_F(SoundManagerTest, OneSourcePerEffectAndOneForMusic) {
    ASSERT_EQ(SoundManager::GetInstance(), sound);
    std::vector<std::string> children;
    for (const auto& child : sound->object().children()) children.push_back(child->name());
    ASSERT_EQ(children.size(), 13u);
    EXPECT_EQ(children[0], "Music Source");
    EXPECT_EQ(children[1], "Sound Source0");
    EXPECT_EQ(children[12], "Sound Source11");
}

// Four plays give exactly four events: restarting effect 2 on its source logs no Stop in between.
TEST_F(SoundManagerTest, AnEffectRestartsOnItsOwnSourceWhileDifferentEffectsOverlap) {
    sound->PlayAudio(2);
    frames(3);
    sound->PlayAudio(2);
    sound->PlayAudio(9);
    sound->PlayAudio(10);
    ASSERT_EQ(events().size(), 4u);
    EXPECT_EQ(events()[0].voice, events()[1].voice);
    EXPECT_NE(events()[2].voice, events()[3].voice);
    EXPECT_FLOAT_EQ(events()[0].volume, 0.9f);
}

TEST_F(SoundManagerTest, PlayingALoopingEffectAgainWithoutLoopTurnsTheLoopOff) {
    sound->PlayAudio(1, true);
    sound->PlayAudio(1);
    ASSERT_EQ(events().size(), 2u);
    EXPECT_TRUE(events()[0].loop);
    EXPECT_FALSE(events()[1].loop);
}

// Two calls give three events, because replacing a playing piece logs a Stop before the new Play.
TEST_F(SoundManagerTest, MusicLoopsAndANewPieceReplacesTheOld) {
    sound->PlayMusic(1);
    sound->PlayMusic(0);
    ASSERT_EQ(events().size(), 3u);
    EXPECT_EQ(events()[0].clip, "Audio/m1");
    EXPECT_EQ(events()[1].kind, Kind::Stop);
    EXPECT_EQ(events()[2].clip, "Audio/m0");
    EXPECT_TRUE(events()[2].loop);
    EXPECT_FLOAT_EQ(events()[2].volume, 0.2f);
}

// With 12 effects and 2 pieces the last valid indices are 11 and 1. Four calls give three errors,
// as stopping an unknown index is not reported.
TEST_F(SoundManagerTest, IndicesOutsideTheListsAreLoggedAndPlayNothing) {
    LogCapture log;
    sound->PlayAudio(12);
    sound->PlayAudio(-1);
    sound->PlayMusic(2);
    sound->StopAudio(40);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(log.count(LogLevel::Error), 3u);
}

TEST_F(SoundManagerTest, StopAudioStopsOnlyAPlayingSource) {
    sound->StopAudio(1);
    EXPECT_TRUE(events().empty());
    sound->PlayAudio(1, true);
    // The loop keeps the source playing however many frames pass, so the stop below still has
    // something to end.
    frames(120);
    sound->StopAudio(1);
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[1].kind, Kind::Stop);
}

TEST_F(SoundManagerTest, LeavingTheBattleStopsTheTrainEngineLoop) {
    auto& battle = make("GameManager");
    battle.addComponent<GameManager>();
    sound->PlayAudio(1, true);
    frames(2);
    engine->destroy(battle); // as the battle scene is left
    frames(1);
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[1].kind, Kind::Stop);
    EXPECT_EQ(events()[1].voice, "Sound Source1");
}

// Counterpart of the test above: the first manager is still in place, so removing the second must
// not count as leaving the battle. The single event is the original Play.
TEST_F(SoundManagerTest, ASecondBattleManagerRemovedAsADuplicateLeavesTheLoopPlaying) {
    make("GameManager").addComponent<GameManager>();
    sound->PlayAudio(1, true);
    frames(2);
    make("Another GameManager").addComponent<GameManager>();
    frames(2);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].kind, Kind::Play);
}
