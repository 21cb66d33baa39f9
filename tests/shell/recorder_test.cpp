// The battle recorder: every event type written, read back and played; a full channel, a stale
// tail, two sides in a row, long texts, rewinding; streams from a hostile file; the replay of the
// other side's turn and the return to the present.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/save_container.h"
#include "shell/object_location.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "shell/waits.h"
#include "tests/shell/recorder_fixture.h"

namespace {

std::vector<std::string> gDrawn;
size_t gSoundMark = 0;
// The sounds played since the mark was set.
std::vector<std::string> NewSounds() {
    const auto& log = headless::SoundLog();
    return std::vector<std::string>(log.begin() + (long)gSoundMark, log.end());
}
void MarkSounds() {
    gSoundMark = headless::SoundLog().size();
}
void NoteDrawnText(VfxPane, int, int, const uint8_t*, const char* text) {
    gDrawn.push_back(text);
}

class RecorderTest : public BattleMapTest {
protected:
    void SetUp() override {
        BattleMapTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        gDrawn.clear();
        for (int u = 1; u <= 3; u++) {
            PlaceTestUnit(u, 2 + u, 4, u & 1, 13);
            std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Unit %d", u);
            gLoc[u].sprite = 100;
            gLoc[u].turretSprite = -1;
        }
        gLeader[4].active = 1;
        gLeader[4].unit = 2;
        std::strcpy(gLeader[4].name, "Brandt");
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        BattleMapTest::TearDown();
    }
    // Plays the channel from its start.
    static int Replay(int ch) {
        SetChannelPositions(ch, -1, 0);
        return PlayBackChannel(ch, REC_CHANNEL_BYTES);
    }
    // Writes raw bytes into a closed-for-recording channel, as a file would bring them.
    static void Inject(int ch, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(OpenRecorderChannel(REC_CHANNEL_BYTES, (int16_t)ch, 0));
        std::memcpy(gRecChannelBuffer[ch], bytes.data(), bytes.size());
        SetChannelPositions(ch, (int32_t)bytes.size(), 0);
    }
    // A turn as combat and movement show it, under the hooks: moves with redraws, a shot, a sound,
    // a message, a wipe, a wait, a unit leaving the map.
    static void PlayScriptedTurn() {
        SetObjectLocation(1, 6, 6);
        RedrawMapView(1, 0);
        gImpactSound = 0;
        CentreViewOnHex(gLoc[2].x, gLoc[2].y, 1, 0); // as combat shows a shot
        AnimateShot(-1, -2, 4, 4, 1, 1526, -1);
        RecordEvent(REC_EVENT_SOUND, 36);
        PlaySoundEffect(36);
        WipePaneRecorded(gPanes[PANE_SLOT_MESSAGE], 0);
        DrawGlyphText(gPanes[PANE_SLOT_MESSAGE], 4, 4, gColourTables[0], "Unit 1 fires");
        PumpAndPresentPane(PANE_SLOT_MESSAGE);
        DelayMs(20);
        SetObjectLocation(3, -1, -1); // a crew that leaves the map
        RedrawMapView(1, 0);
    }
    template <class T> static void Put(std::vector<uint8_t>& b, T v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        b.insert(b.end(), p, p + sizeof v);
    }
};

TEST_F(RecorderTest, EveryEventIsWrittenWholeReadBackAndPlayed) {
    struct Case {
        const char* what;
        std::function<void()> record;
        int bytes;
        std::function<void()> disturb; // after recording, before playback
        std::function<void()> check;   // after playback
    };
    const std::vector<Case> cases = {
        {"text", [] { RecordEvent(REC_EVENT_TEXT, 3, 5, 6, 14, "Hit!"); }, 4 + 10 + 4, [] {},
         [] { EXPECT_EQ(gDrawn, std::vector<std::string>{"Hit!"}); }},
        {"shot",
         [] {
             gImpactSound = 9;
             RecordEvent(REC_EVENT_SHOT, 3, 4, 8, 4, 1, 1561, -1);
         },
         4 + 8 + 1 + 6, [] { gImpactSound = 0; },
         [] {
             EXPECT_EQ(gImpactSound, 9);
             ASSERT_FALSE(NewSounds().empty());
             EXPECT_NE(NewSounds().back().find("burst.wav"), std::string::npos);
         }},
        {"unit", [] { RecordEvent(REC_EVENT_UNIT, 2); }, 4 + 2 + 261,
         [] { std::strcpy(gUnit[2].name, "Changed"); },
         [] { EXPECT_STREQ(gUnit[2].name, "Unit 2"); }},
        {"location", [] { RecordEvent(REC_EVENT_LOCATION, 3); }, 4 + 2 + 19, [] { gLoc[3].x = 9; },
         [] { EXPECT_EQ(int(gLoc[3].x), 5); }},
        {"leader", [] { RecordEvent(REC_EVENT_LEADER, 4); }, 4 + 2 + 40,
         [] { gLeader[4].active = 0; }, [] { EXPECT_EQ(gLeader[4].active, 1); }},
        {"present", [] { RecordEvent(REC_EVENT_PRESENT, 0); }, 6, [] {},
         [] { EXPECT_EQ(FrameLog::Frames().size(), 1u); }},
        {"view",
         [] {
             gViewX = 2;
             gViewY = 3;
             RecordEvent(REC_EVENT_VIEW);
         },
         8, [] { gViewX = gViewY = 0; },
         [] {
             EXPECT_EQ(gViewX, 2);
             EXPECT_EQ(gViewY, 3);
         }},
        {"wipe", [] { RecordEvent(REC_EVENT_WIPE, PANE_SLOT_MESSAGE, 77); }, 8,
         [] { VfxWipePane(gPanes[PANE_SLOT_MESSAGE], 0); },
         [] { EXPECT_EQ(VfxReadPixel(gPanes[PANE_SLOT_MESSAGE], 1, 1), 77); }},
        {"delay", [] { RecordEvent(REC_EVENT_DELAY, 300); }, 8, [] {}, [] {}},
        {"centre", [] { RecordEvent(REC_EVENT_CENTRE, 1); }, 6, [] { gViewX = gViewY = 0; },
         [] { EXPECT_EQ(FrameLog::Frames().size(), 1u) << "centred and presented"; }},
        {"sound", [] { RecordEvent(REC_EVENT_SOUND, 36); }, 6, [] {},
         [] {
             ASSERT_EQ(NewSounds().size(), 1u);
             EXPECT_NE(NewSounds()[0].find("marching.wav"), std::string::npos);
         }},
        {"unit outside the table", [] { RecordEvent(REC_EVENT_UNIT, 1000); }, 0, [] {}, [] {}},
        {"object outside the table", [] { RecordEvent(REC_EVENT_LOCATION, 32000); }, 0, [] {},
         [] {}},
        {"unknown type", [] { RecordEvent(7, 1); }, 0, [] {}, [] {}},
    };
    for (const Case& c : cases) {
        CloseChannels();
        Record(0);
        c.record();
        EXPECT_EQ(int(gRecChannel[0].writePos), c.bytes) << c.what;
        c.disturb();
        DisableChannelRecording(0);
        SetTextDrawHook(NoteDrawnText);
        gDrawn.clear();
        MarkSounds();
        {
            FrameLog frames;
            EXPECT_EQ(Replay(0), c.bytes ? 1 : 0) << c.what;
            c.check();
        }
        SetTextDrawHook(nullptr);
        EXPECT_EQ(int(gRecChannel[0].readPos), c.bytes) << c.what;
        EXPECT_EQ(gRecPlaying, 0) << c.what;
    }
}

TEST_F(RecorderTest, NothingIsRecordedWhilePlayingOrWithoutARecordingChannel) {
    RecordEvent(REC_EVENT_SOUND, 2);
    Record(1);
    DisableChannelRecording(1);
    RecordEvent(REC_EVENT_SOUND, 2);
    EXPECT_EQ(int(gRecChannel[1].writePos), 0);
    EnableChannelRecording(1);
    gRecPlaying = 1;
    RecordEvent(REC_EVENT_SOUND, 2);
    gRecPlaying = 0;
    EXPECT_EQ(int(gRecChannel[1].writePos), 0);
    RecordEvent(REC_EVENT_SOUND, 2);
    EXPECT_EQ(int(gRecChannel[1].writePos), 6);
}

// An event with no room left is not written to that channel, which takes nothing more until its
// write position is set again; the other channel gets it, and playback ends on a whole event.
TEST_F(RecorderTest, AFullChannelTakesNoHalfEventAndNothingAfterIt) {
    Record(0, 6 + 6 + 5);
    Record(1);
    RecordEvent(REC_EVENT_SOUND, 2);
    RecordEvent(REC_EVENT_SOUND, 9);
    RecordEvent(REC_EVENT_UNIT, 1);    // does not fit channel 0
    RecordEvent(REC_EVENT_PRESENT, 0); // would fit, but channel 0 refused this turn
    EXPECT_EQ(int(gRecChannel[0].writePos), 12);
    EXPECT_EQ(gRecChannelRefused[0], 1);
    EXPECT_EQ(int(gRecChannel[1].writePos), 12 + 267 + 6);
    DisableChannelRecording(0);
    DisableChannelRecording(1);
    EXPECT_EQ(Replay(0), 2);
    EXPECT_EQ(Replay(1), 4);
    SetChannelPositions(0, 0, 0);
    EnableChannelRecording(0);
    RecordEvent(REC_EVENT_SOUND, 2);
    EXPECT_EQ(int(gRecChannel[0].writePos), 6) << "a new turn records again";
}

// A write stays strictly below the channel's capacity: an event that would end at it is refused,
// and a stream written up to it (a damaged file's) plays back only what ends below it.
TEST_F(RecorderTest, AWriteStaysStrictlyBelowTheCapacity) {
    for (const auto& [capacity, written] : {std::pair{12, 6}, {13, 12}, {11, 6}, {6, 0}, {7, 6}}) {
        CloseChannels();
        Record(0, capacity);
        RecordEvent(REC_EVENT_SOUND, 2);
        RecordEvent(REC_EVENT_SOUND, 3);
        EXPECT_EQ(int(gRecChannel[0].writePos), written) << capacity;
    }
    CloseChannels();
    Record(0);
    RecordEvent(REC_EVENT_SOUND, 2);
    RecordEvent(REC_EVENT_SOUND, 3);
    DisableChannelRecording(0);
    gRecChannel[0].capacity = 12; // as a loaded game could leave it
    SetChannelPositions(0, 12, 0);
    EXPECT_EQ(Replay(0), 1);
    gRecChannel[0].capacity = 13;
    SetChannelPositions(0, 12, 0);
    EXPECT_EQ(Replay(0), 2);
}

// A new turn starts over a longer old one: playback stops where the new turn ends.
TEST_F(RecorderTest, PlaybackStopsAtTheWritePositionNotAtAnOlderTail) {
    Record(0);
    for (int k = 0; k < 5; k++) RecordEvent(REC_EVENT_LOCATION, 1);
    SetChannelPositions(0, 0, 0);
    RecordEvent(REC_EVENT_SOUND, 36);
    DisableChannelRecording(0);
    EXPECT_EQ(Replay(0), 1);
    EXPECT_EQ(int(gRecChannel[0].readPos), 6);
    // SetChannelPositions(ch, -1, 0) rewinds without touching the recording.
    SetChannelPositions(0, -1, 0);
    EXPECT_EQ(int(gRecChannel[0].writePos), 6);
    EXPECT_EQ(PlayBackChannel(0, 10), 1);
}

// Channel 0 keeps recording through side 1's turn; channel 1 holds side 1's turn from its start.
TEST_F(RecorderTest, TwoSidesInARow) {
    StartRecordingChannel(0);
    const int32_t snapshot = gRecChannel[0].writePos;
    EXPECT_EQ(snapshot, 3 * 267 + 3 * 25 + 46) << "three units, their objects and a leader";
    RecordEvent(REC_EVENT_SOUND, 36);
    StartRecordingChannel(0); // already current: nothing
    EXPECT_EQ(int(gRecChannel[0].writePos), snapshot + 6);
    StartRecordingChannel(1);
    RecordEvent(REC_EVENT_SOUND, 38);
    EXPECT_EQ(int(gRecChannel[0].writePos), snapshot + 6 + snapshot + 6);
    EXPECT_EQ(int(gRecChannel[1].writePos), snapshot + 6);
    EXPECT_EQ(int(gScenario.currentRecChannel), 1);
    const std::vector<uint8_t> zero = Recorded(0), one = Recorded(1);
    EXPECT_TRUE(std::equal(one.begin(), one.end(), zero.begin() + snapshot + 6));
}

TEST_F(RecorderTest, ALongTextPlaysAsItsFirst119CharactersAndTheNextEventFollows) {
    Record(0);
    const std::string text(200, 'x');
    RecordEvent(REC_EVENT_TEXT, PANE_SLOT_MESSAGE, 0, 0, 14, text.c_str());
    RecordEvent(REC_EVENT_SOUND, 36);
    DisableChannelRecording(0);
    SetTextDrawHook(NoteDrawnText);
    MarkSounds();
    EXPECT_EQ(Replay(0), 2);
    ASSERT_EQ(gDrawn.size(), 1u);
    EXPECT_EQ(gDrawn[0], std::string(119, 'x'));
    EXPECT_EQ(NewSounds().size(), 1u);
}

// The hooks record what combat draws and presents; a wipe is recorded only under them.
TEST_F(RecorderTest, TheHooksRecordTextsPresentsAndWipes) {
    Record(0);
    WipePaneRecorded(gPanes[PANE_SLOT_MESSAGE], 3);
    EXPECT_EQ(int(gRecChannel[0].writePos), 0);
    SetRecorderHooks(1);
    DrawGlyphText(gPanes[PANE_SLOT_MESSAGE], 2, 2, gColourTables[0], "Fire");
    DrawGlyphText(gPanes[PANE_SLOT_MAP], 2, 2, gColourTables[0], "not slot 0");
    DrawGlyphText(gPanes[PANE_SLOT_SIDEBAR], 2, 2, gColourTables[0], "S"); // slot 1 is recorded
    PumpAndPresentPane(PANE_SLOT_MESSAGE);
    WipePaneRecorded(gPanes[PANE_SLOT_MESSAGE], 3);
    WipePaneRecorded(gPanes[PANE_SLOT_MAP], 0); // a wipe of slot 0 is
    DelayMs(10);
    SetRecorderHooks(0);
    EXPECT_EQ(int(gRecChannel[0].writePos), (4 + 10 + 4) + (4 + 10 + 1) + 6 + 8 + 8 + 8);
}

// A stream from a file: bad records are skipped with their bytes, the rest plays; an unknown type
// ends the channel.
TEST_F(RecorderTest, AHostileStreamPlaysOnlyWhatALoadedGameWouldPass) {
    std::vector<uint8_t> b;
    UnitRec bad = gUnit[1];
    bad.carrier = 4000; // a link outside the table
    std::strcpy(bad.name, "Bad");
    Put<int32_t>(b, REC_EVENT_UNIT);
    Put<int16_t>(b, 1);
    Put(b, bad);
    MapObjectRec far = gLoc[2];
    far.x = 300;
    Put<int32_t>(b, REC_EVENT_LOCATION);
    Put<int16_t>(b, 2);
    Put(b, far);
    LeaderRec nameless = gLeader[4];
    std::memset(nameless.name, 'z', sizeof nameless.name);
    Put<int32_t>(b, REC_EVENT_LEADER);
    Put<int16_t>(b, 4);
    Put(b, nameless);
    Put<int32_t>(b, REC_EVENT_SOUND);
    Put<int16_t>(b, 300); // no such sound
    Put<int32_t>(b, REC_EVENT_WIPE);
    Put<int16_t>(b, 12); // not a layout slot
    Put<int16_t>(b, 5);
    Put<int32_t>(b, REC_EVENT_DELAY);
    Put<int32_t>(b, 3600000); // an hour
    Put<int32_t>(b, REC_EVENT_SHOT);
    for (int16_t v : {3, 4, 5, 4}) Put<int16_t>(b, v);
    Put<uint8_t>(b, 1);
    Put<int16_t>(b, 1526);
    Put<int16_t>(b, 700); // no such weapon
    Put<int16_t>(b, 2);
    Put<int32_t>(b, REC_EVENT_VIEW);
    Put<int16_t>(b, 30000);
    Put<int16_t>(b, -5);
    Put<int32_t>(b, REC_EVENT_SOUND);
    Put<int16_t>(b, 36);
    Put<int32_t>(b, 99); // unknown: the end
    Put<int32_t>(b, REC_EVENT_SOUND);
    Put<int16_t>(b, 38);
    Inject(0, b);
    MarkSounds();
    const uint32_t before = timeGetTime();
    EXPECT_EQ(PlayBackChannel(0, 100), 9);
    EXPECT_LT(timeGetTime() - before, 5000u) << "the hour was not waited";
    EXPECT_STREQ(gUnit[1].name, "Unit 1");
    EXPECT_EQ(int(gLoc[2].x), 4);
    EXPECT_STREQ(gLeader[4].name, "Brandt");
    EXPECT_GE(gViewX, 0);
    EXPECT_LT(gViewX, gMaxX);
    EXPECT_EQ(gViewY, 0);
    ASSERT_EQ(NewSounds().size(), 1u) << "the shot with a bad weapon is skipped";
    EXPECT_NE(NewSounds()[0].find("marching.wav"), std::string::npos);
    EXPECT_EQ(int(gRecChannel[0].readPos), int(gRecChannel[0].writePos));
    EXPECT_EQ(PlayBackChannel(0, 100), 0);

    // A stream cut inside an event plays up to it.
    std::vector<uint8_t> cut;
    Put<int32_t>(cut, REC_EVENT_SOUND);
    Put<int16_t>(cut, 36);
    Put<int32_t>(cut, REC_EVENT_UNIT);
    Put<int16_t>(cut, 1);
    FreeRecorderChannel(0);
    Inject(0, cut);
    EXPECT_EQ(PlayBackChannel(0, 100), 1);
}

// A scripted turn of side 1 under the hooks, replayed for side 0: the same distinct frames and
// sounds as when it ran, then the present back byte for byte with the random source untouched.
TEST_F(RecorderTest, AReplayShowsTheOtherTurnAndComesBackToThePresent) {
    gPref[PREF_SOUND] = 1;
    StartRecordingChannel(1);
    SetRecorderHooks(1);
    std::vector<std::vector<uint8_t>> live;
    std::vector<std::string> liveSounds;
    {
        FrameLog frames;
        VfxWipePane(gPanes[PANE_SLOT_MESSAGE], 0);
        MarkSounds();
        PlayScriptedTurn();
        live = FrameLog::Distinct();
        liveSounds = NewSounds();
    }
    SetRecorderHooks(0);
    DisableChannelRecording(1);
    // The present differs from the end of the recorded turn: a new unit, a smoke marker.
    PlaceTestUnit(7, 10, 10, 0, 13);
    gLoc[7].sprite = 100;
    gLoc[LOC_EFFECT_FIRST].x = 8;
    gLoc[LOC_EFFECT_FIRST].y = 8;
    gLoc[LOC_EFFECT_FIRST].sprite = 3200;
    gViewX = 1;
    const std::vector<uint8_t> units(reinterpret_cast<uint8_t*>(gUnit),
                                     reinterpret_cast<uint8_t*>(gUnit) + sizeof gUnit);
    const std::vector<uint8_t> objects(reinterpret_cast<uint8_t*>(gLoc),
                                       reinterpret_cast<uint8_t*>(gLoc) + sizeof gLoc);
    const std::vector<uint8_t> leaders(reinterpret_cast<uint8_t*>(gLeader),
                                       reinterpret_cast<uint8_t*>(gLeader) + sizeof gLeader);
    const int16_t count = gUnitCount;
    SeedRandom(99);
    const uint64_t random = gRandomState;
    Record(0);
    const int32_t ownBefore = gRecChannel[0].writePos;
    DisableChannelRecording(0);
    {
        FrameLog frames;
        VfxWipePane(gPanes[PANE_SLOT_MESSAGE], 0); // the message bar as the turn found it
        MarkSounds();
        gViewX = 0;
        ReplayOtherSideTurn(0);
        const auto replayed = FrameLog::Distinct();
        ASSERT_GE(replayed.size(), live.size());
        // The replay starts with the recorded turn's own frames, in order.
        for (size_t k = 0; k < live.size(); k++)
            EXPECT_TRUE(replayed[k] == live[k]) << "frame " << k;
        EXPECT_EQ(NewSounds(), liveSounds);
    }
    EXPECT_EQ(std::memcmp(units.data(), gUnit, sizeof gUnit), 0);
    EXPECT_EQ(std::memcmp(objects.data(), gLoc, sizeof gLoc), 0);
    EXPECT_EQ(std::memcmp(leaders.data(), gLeader, sizeof gLeader), 0);
    EXPECT_EQ(gUnitCount, count);
    EXPECT_EQ(gViewX, 0);
    EXPECT_EQ(gRandomState, random);
    EXPECT_FALSE(IsChannelUsable(REC_SCRATCH_CHANNEL));
    EXPECT_EQ(int(gRecChannel[0].recording), 1) << "the own side records again";
    EXPECT_EQ(int(gRecChannel[0].writePos), ownBefore) << "the replay recorded nothing";
}

TEST_F(RecorderTest, AReplayWithTheOpponentsChannelClosedDoesNothing) {
    const uint64_t before = headless::LastFrame(nullptr, nullptr).size();
    ReplayOtherSideTurn(0);
    EXPECT_FALSE(IsChannelUsable(REC_SCRATCH_CHANNEL));
    EXPECT_EQ(headless::LastFrame(nullptr, nullptr).size(), before);
}

// The channels travel in a saved game and in a PBEM file: the loaded game replays the same frames.
TEST_F(RecorderTest, ChannelsSurviveASavedGameAndAPbemRoundTrip) {
    StartRecordingChannel(1);
    SetRecorderHooks(1);
    size_t turnFrames;
    {
        FrameLog frames;
        VfxWipePane(gPanes[PANE_SLOT_MESSAGE], 0);
        PlayScriptedTurn();
        turnFrames = FrameLog::Distinct().size();
    }
    SetRecorderHooks(0);
    DisableChannelRecording(1);
    // The frames of the other turn (the load places flag markers, so the present differs).
    auto replayFrames = [turnFrames] {
        FrameLog frames;
        VfxWipePane(gPanes[PANE_SLOT_MESSAGE], 0);
        ReplayOtherSideTurn(0);
        auto shown = FrameLog::Distinct();
        if (shown.size() > turnFrames) shown.resize(turnFrames);
        return shown;
    };
    const auto before = replayFrames();
    ASSERT_EQ(before.size(), turnFrames);
    const std::vector<uint8_t> recorded = Recorded(1);
    ASSERT_FALSE(recorded.empty());
    for (int kind : {SAVE_KIND_GAME, SAVE_KIND_PBEM}) {
        const int32_t* list = kind == SAVE_KIND_GAME ? gGameSaveBlockList : gPbemSaveBlockList;
        paths::SetGameRoot(root); // saves go to the test's own folder
        ASSERT_EQ(WriteSaveFile(kind, 3, 0, list), 1) << gSaveFault;
        CloseChannels();
        ASSERT_EQ(ReadSaveFile(kind, 3, 0, list), 1) << gSaveFault;
        paths::SetGameRoot(SharedGameFolder());
        EXPECT_EQ(Recorded(1), recorded) << kind;
        EXPECT_TRUE(replayFrames() == before) << kind;
    }
}

} // namespace
