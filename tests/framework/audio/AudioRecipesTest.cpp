/*
 * Checks how audio.json becomes recipes, and how recipes become samples. One test reads the
 * shipped file and renders each clip in it, measuring loudness and the joins at the ends. The
 * others parse small texts written in place and compare the recipes that result, the count of
 * problems and the captured log lines. The log is static, so each parse whose lines are checked
 * comes after a ClearCaptured. The common rule is that a bad entry costs only itself and one line,
 * while a file that cannot be parsed gives no recipes at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "framework/audio/AudioRecipes.h"

using engine::Log;
using Zandrel::AudioRecipes;
using Zandrel::ParseAudioRecipes;

namespace {

// Every shipped clip: never above full scale, audible, and free of clicks
// at its ends (a loop instead joins its end to its start).
TEST(AudioRecipesTest, ShippedContentLoadsCleanAndRendersCleanClips) {
    Log::ClearCaptured();
    const auto file = Zandrel::ReadAudioRecipes(ROLLER_SOURCE_DIR "/content/audio.json");
    ASSERT_TRUE(file.recipes);
    EXPECT_EQ(file.problems, 0);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Log::Captured().empty()) << Log::Captured().front().text;
    const AudioRecipes& r = *file.recipes;
    // The game scene asks for music itself; a second track must not start.
    EXPECT_FALSE(r.playRandomMusik);
    EXPECT_FALSE(r.musicAudioClips.empty());
    for (const std::string* name : {&r.sounds.buttonSound, &r.sounds.swipeAudioClip, &r.sounds.coinAudioClip,
                                    &r.sounds.keyAudioClip, &r.sounds.winAudioClip})
        EXPECT_TRUE(r.Find(*name)) << *name;
    EXPECT_GT(r.shortVibration, 0);

    for (const Zandrel::AudioRecipe& clip : r.clips) {
        const std::vector<float> pcm = Zandrel::RenderRecipe(clip, r.sampleRate);
        // This also guards the indexing below, which needs at least one full stereo frame.
        ASSERT_GT(pcm.size(), 100u) << clip.name;
        // Clips made on first use are timed by this length before they exist.
        EXPECT_EQ(Zandrel::RecipeFrames(clip, r.sampleRate) * Zandrel::RecipeChannels(clip), pcm.size()) << clip.name;
        float peak = 0;
        // The sum of squares is kept in double, because a float would lose the small terms over a
        // long track. Its root mean square is compared with 0.03 further down, so a clip with one
        // loud peak and near silence elsewhere still fails.
        double energy = 0;
        for (float s : pcm) {
            peak = std::max(peak, std::fabs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LT(peak, 0.99f) << clip.name;
        EXPECT_GT(std::sqrt(energy / static_cast<double>(pcm.size())), 0.03) << clip.name << " is too quiet";
        // Samples are interleaved, left then right, so the last frame is at size - 2 and size - 1
        // and the first at 0 and 1.
        if (clip.IsLoop()) {  // stereo: the last frame's sides against the first's
            EXPECT_LT(std::fabs(pcm[pcm.size() - 2] - pcm[0]), 0.05f) << clip.name;
            EXPECT_LT(std::fabs(pcm.back() - pcm[1]), 0.05f) << clip.name;
        } else {
            // An effect starts from silence and ends in it, so a first or last sample away from
            // zero would be a jump that is heard as a click.
            EXPECT_LT(std::fabs(pcm.front()), 1e-3f) << clip.name;
            EXPECT_LT(std::fabs(pcm.back()), 1e-3f) << clip.name;
        }
    }
}

// Each fault here answers to one expected line in the test below, and the count must match, so
// adding a fault means adding its line. Good entries stand beside the bad ones to show that they
// survive: the third track, for example, gives its pattern in two pieces that join to four steps
// of one beat and fill the loop of 4.
const char* kBrokenFile = R"({
  "clips": {
    "beep": {"tones": [{"wave": "sin", "frequency": 30000, "duration": 0.1, "colour": 3,
                        "envelope": {"sustain": "half"}}]},
    "empty": {"tones": []},
    "good": {"tones": [{"frequency": 500}]}
  },
  "music": {
    "tune": {"bpm": 120, "beats": 4, "tracks": [
      {"instrument": {}, "step": 1, "pattern": "C4 - H4 ."},
      {"instrument": {}, "step": 1, "pattern": "C4 - - - E4"},
      {"instrument": {}, "step": 1, "pattern": ["C4 - ", "E4 -"]}
    ]},
    "good": {"tracks": []}
  },
  "musicAudioClips": ["tune", "nothing"],
  "sounds": {"buttonSound": "good", "coinAudioClip": "empty", "keyAudioClip": 4,
             "swipeAudioClip": "beep", "winAudioClip": "beep"},
  "vibrations": {"shortVibration": -5, "longVibration": 80},
  "isMusicEnabled": "yes",
  "playRandomMusik": false
})";

TEST(AudioRecipesTest, BrokenEntriesAreLoggedWithTheirPlaceAndTheRestLoads) {
    Log::ClearCaptured();
    const auto file = ParseAudioRecipes(kBrokenFile, "audio.json");
    ASSERT_TRUE(file.recipes);
    const AudioRecipes& r = *file.recipes;

    // Places count from 0 but steps from 1: "H4" is the third entry of "C4 - H4 .". The name
    // "good" is refused under music because clips and music share one set of names, and "empty"
    // cannot be used as a sound because its clip was left out.
    const char* expected[] = {
        "audio.json: clips.beep.tones[0].wave: \"sin\" is not a wave",
        "audio.json: clips.beep.tones[0].frequency: 30000 is outside 1 to 20000; kept 440",
        "audio.json: clips.beep.tones[0].colour: unknown field",
        "audio.json: clips.beep.tones[0].envelope.sustain: expected a number, got string",
        "audio.json: clips.empty.tones: expected a non-empty array of tones; clip left out",
        "audio.json: music.tune.tracks[0].pattern: step 3: \"H4\" is not a note name",
        "audio.json: music.tune.tracks[1].pattern: is 5 beats long, the loop only 4",
        "audio.json: music.good: a clip of this name exists already",
        "audio.json: musicAudioClips[1]: \"nothing\" names no clip",
        "audio.json: sounds.coinAudioClip: no clip named \"empty\"",
        "audio.json: sounds.keyAudioClip: expected a clip name, got 4",
        "audio.json: vibrations.shortVibration: -5 is outside 0 to 10000",
        "audio.json: isMusicEnabled: expected true or false",
    };
    for (const char* line : expected) EXPECT_TRUE(Log::CapturedContains(line)) << line;
    // The count must equal the list, so a problem that the list does not name fails the test too.
    EXPECT_EQ(file.problems, static_cast<int>(std::size(expected)));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with the prefix.
    for (const auto& line : Log::Captured()) EXPECT_EQ(line.text.rfind("[Audio Content]: ", 0), 0u) << line.text;

    // What was sound is kept: the clip with bad fields keeps their defaults.
    ASSERT_TRUE(r.Find("beep"));
    const auto& beep = std::get<engine::synth::Effect>(r.Find("beep")->recipe).tones.at(0);
    EXPECT_EQ(beep.wave, engine::synth::Wave::Sine);
    // A value out of range is not moved to the nearest limit: 30000 gives the default 440, not
    // 20000. The duration of the same tone was valid and stays.
    EXPECT_FLOAT_EQ(beep.frequency, 440);
    EXPECT_FLOAT_EQ(beep.duration, 0.1f);
    EXPECT_FALSE(r.Find("empty"));
    ASSERT_TRUE(r.Find("tune"));
    // Of the three tracks, the one with the bad note and the one that is too long are dropped, and
    // the loop is kept with the third.
    EXPECT_EQ(std::get<engine::synth::Loop>(r.Find("tune")->recipe).tracks.size(), 1u);
    EXPECT_EQ(r.musicAudioClips, std::vector<std::string>{"tune"});
    EXPECT_EQ(r.sounds.buttonSound, "good");
    EXPECT_EQ(r.sounds.swipeAudioClip, "beep");
    EXPECT_EQ(r.sounds.coinAudioClip, "");
    EXPECT_EQ(r.shortVibration, 0);
    EXPECT_EQ(r.longVibration, 80);
    EXPECT_TRUE(r.isMusicEnabled);
    EXPECT_FALSE(r.playRandomMusik);
}

// What one clip may ask is bounded, so no file holds up a start while its
// sounds are made: past a cap the clip is left out, at the cap it is kept.
TEST(AudioRecipesTest, ClipsPastTheCapsAreLeftOutAndThoseAtThemKept) {
    namespace synth = engine::synth;
    // Joins n copies with the separator only between them: 3 of "{}" with "," give "{},{},{}",
    // which is valid inside a JSON array.
    auto repeat = [](size_t n, const std::string& item, const char* between) {
        std::string out;
        for (size_t i = 0; i < n; ++i) out += (i ? between : "") + item;
        return out;
    };
    // At a step of 0.125 beat, 2048 steps make exactly the 256 beats of the loops below, so the
    // check on pattern length stays silent and only the note count decides.
    const std::string pattern = "\"" + repeat(2048, "x", " ") + "\"";  // 256 beats of sixteenths
    const std::string track = R"({"instrument": {"duration": 0.05}, "step": 0.125, "pattern": )" + pattern + "}";
    struct Case {
        const char* name;
        std::string recipe;
        bool music;
        const char* line;  // empty: kept
    };
    // Each case is built to meet one cap. In "heavy" the 64 tones are just allowed and each is far
    // shorter than 10 s, but 64 tones times 8 voices times 3.05 s make 1561.6 s of sound. In
    // "crowded" 3 tracks of 2048 notes make 6144, while the 2 tracks of "busy" make 4096, which is
    // exactly the cap and is kept.
    const Case cases[] = {
        {"many", "{\"tones\": [" + repeat(synth::MAX_TONES + 1, "{}", ",") + "]}", false,
         "clips.many.tones: 65 tones, more than 64; clip left out"},
        {"enough", "{\"tones\": [" + repeat(synth::MAX_TONES, "{}", ",") + "]}", false, ""},
        {"long", R"({"tones": [{"delay": 8, "duration": 2}]})", false, "clips.long: lasts 10.05 s, longer than 10 s"},
        {"heavy", "{\"tones\": [" + repeat(64, R"({"duration": 3, "voices": 8})", ",") + "]}", false,
         "clips.heavy: takes 1561.6 s of sound to make, more than 1200; clip left out"},
        {"crowded", R"({"bpm": 300, "beats": 256, "tracks": [)" + repeat(3, track, ",") + "]}", true,
         "music.crowded.tracks: 6144 notes, more than 4096; music left out"},
        {"busy", R"({"bpm": 300, "beats": 256, "tracks": [)" + repeat(2, track, ",") + "]}", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::ClearCaptured();
        // The case's name becomes the JSON key, so "many" gives {"clips": {"many": ...}} and is
        // then looked up under that same name.
        const auto file = ParseAudioRecipes(std::string("{\"") + (c.music ? "music" : "clips") + "\": {\"" + c.name +
                                                "\": " + c.recipe + "}}",
                                            "audio.json");
        ASSERT_TRUE(file.recipes);
        // An empty line starts with the terminating zero, so the clip must be found exactly when
        // no complaint is expected.
        EXPECT_EQ(file.recipes->Find(c.name) != nullptr, *c.line == 0);
        if (*c.line) {
            EXPECT_TRUE(Log::CapturedContains(c.line));
        }
    }
}

// A piece is its sections in the order of its form: a track's pattern fills
// every part it plays in, shifted with the part; a track that names
// sections plays only those; the piece lasts as long as its parts.
TEST(AudioRecipesTest, APieceIsItsSectionsInTheOrderOfItsForm) {
    Log::ClearCaptured();
    const auto file = ParseAudioRecipes(R"({"music": {
      "piece": {"bpm": 60, "sections": {"A": 4, "B": 2}, "form": ["A", "B", "A+2"], "tracks": [
        {"instrument": {}, "step": 1, "pan": -0.5, "pattern": "C4 ."},
        {"instrument": {}, "step": 1, "sections": {"B": "x x"}},
        {"instrument": {}, "step": 1, "pattern": "C4 - -", "sections": {"A": "E4 . . ."}}
      ]},
      "badForm": {"sections": {"A": 4}, "form": ["A", "C"], "tracks": []},
      "farShift": {"sections": {"A": 4}, "form": ["A+30"], "tracks": []}
    }})", "audio.json");
    ASSERT_TRUE(file.recipes);
    const auto* piece = file.recipes->Find("piece");
    ASSERT_TRUE(piece);
    const auto& loop = std::get<engine::synth::Loop>(piece->recipe);
    // The form plays A, B and A again: 4 + 2 + 4 beats.
    EXPECT_FLOAT_EQ(loop.beats, 10);
    auto beatsAndPitches = [](const engine::synth::Track& t) {
        std::vector<std::pair<float, float>> out;
        // A note written as "x" has no pitch and shows as -1, which keeps it apart from the real
        // pitches compared here.
        for (const auto& n : t.notes) out.emplace_back(n.beat, n.pitch.value_or(-1));
        return out;
    };
    using Notes = std::vector<std::pair<float, float>>;
    ASSERT_EQ(loop.tracks.size(), 2u) << "the third track's pattern is longer than section B";
    // The two-beat pattern repeats within each part: at 0 and 2 in A, at 4 in B, then at 6 and 8
    // in the second A, where "+2" lifts 60 to 62.
    EXPECT_EQ(beatsAndPitches(loop.tracks[0]), (Notes{{0, 60}, {2, 60}, {4, 60}, {6, 62}, {8, 62}}));
    EXPECT_FLOAT_EQ(loop.tracks[0].pan, -0.5f);
    // Section B starts after the 4 beats of A, so its two steps fall on beats 4 and 5.
    EXPECT_EQ(beatsAndPitches(loop.tracks[1]), (Notes{{4, -1}, {5, -1}}));
    // This track has its own notes for A, so its general pattern is used only in B, where 3 beats
    // do not fit into 2. The whole track is dropped, its A part included.
    EXPECT_TRUE(Log::CapturedContains("music.piece.tracks[2]: a pattern of 3 beats in section \"B\" of 2"));
    EXPECT_FALSE(file.recipes->Find("badForm"));
    EXPECT_TRUE(Log::CapturedContains("music.badForm.form[1]: \"C\" is not a section"));
    EXPECT_FALSE(file.recipes->Find("farShift"));
    EXPECT_TRUE(Log::CapturedContains("music.farShift.form[0]: \"A+30\" is not a section"));
}

TEST(AudioRecipesTest, UnusableFileGivesNoRecipesAndOneLine) {
    // The texts are one that breaks off, one whose root is not an object, and two with a number
    // beyond the range of a double, which ends near 1.8e308. Even the number in a named field
    // costs the whole file, not just that field.
    for (const char* text : {"{\"clips\": ", "[1, 2]", "[1e400]", "{\"sampleRate\": 1e400}"}) {
        Log::ClearCaptured();
        const auto file = ParseAudioRecipes(text, "audio.json");
        EXPECT_FALSE(file.recipes) << text;
        ASSERT_EQ(Log::Captured().size(), 1u) << text;
        EXPECT_TRUE(Log::CapturedContains("[Audio Content]: audio.json: file: ")) << text;
    }
    Log::ClearCaptured();
    EXPECT_FALSE(Zandrel::ReadAudioRecipes("/nonexistent/audio.json").recipes);
    EXPECT_TRUE(Log::CapturedContains("/nonexistent/audio.json: cannot be opened"));
}

}  // namespace
