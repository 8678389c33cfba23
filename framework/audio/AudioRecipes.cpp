/*
 * Turns the audio content JSON into AudioRecipes, and sizes and renders single recipes later on
 * request. ParseAudioRecipes and ReadAudioRecipes differ only in where the document comes from;
 * both end in ReadRecipes. That reads the effects and the music first, because the music list and
 * the game sounds are checked against their names. One Reader travels through all the steps and
 * gathers the problems, while a broken clip, track or name is left out and the rest is still read.
 * Length, note count and render cost are checked here, before a recipe is accepted, but no sample
 * is made until RenderRecipe.
 */
#include "framework/audio/AudioRecipes.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <unordered_set>

#include "framework/content/ContentReader.h"

namespace Zandrel {

namespace {

using Json = ContentReader::Json;
namespace synth = engine::synth;

// Stream formatting keeps messages short: 1.5 shows as "1.5", where std::to_string would give
// "1.500000".
std::string Show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

using Reader = ContentReader;

// Serves both the tones of an effect and the instrument of a track. It always returns a tone: a
// key that is absent leaves the default of synth::Tone in place.
synth::Tone ReadTone(Reader& r, const Json& j, const std::string& where) {
    synth::Tone tone;
    r.OnlyKnown(j, where,
                {"wave", "frequency", "frequencyEnd", "delay", "duration", "gain", "duty", "vibratoHz",
                 "vibratoDepth", "lowPass", "lowPassEnd", "highPass", "noiseSeed", "voices", "detune", "envelope"});
    if (j.contains("wave")) {
        const auto wave = j["wave"].is_string() ? synth::ParseWave(j["wave"].get<std::string>()) : std::nullopt;
        if (wave)
            tone.wave = *wave;
        else
            r.Error(where + ".wave", j["wave"].dump() + " is not a wave (sine, triangle, square, saw, noise); kept sine");
    }
    r.Number(j, where, "frequency", tone.frequency, 1, 20000);
    r.Number(j, where, "frequencyEnd", tone.frequencyEnd, 0, 20000);
    r.Number(j, where, "delay", tone.delay, 0, 10);
    r.Number(j, where, "duration", tone.duration, 0, 10);
    r.Number(j, where, "gain", tone.gain, 0, 4);
    r.Number(j, where, "duty", tone.duty, 0.01f, 0.99f);
    r.Number(j, where, "vibratoHz", tone.vibratoHz, 0, 50);
    r.Number(j, where, "vibratoDepth", tone.vibratoDepth, 0, 12);
    r.Number(j, where, "lowPass", tone.lowPass, 0, 20000);
    r.Number(j, where, "lowPassEnd", tone.lowPassEnd, 0, 20000);
    r.Number(j, where, "highPass", tone.highPass, 0, 20000);
    // The reader works on a signed integer and the tone holds an unsigned one. The range 1 to
    // INT32_MAX fits both, so the cast back cannot change the value.
    int32_t seed = static_cast<int32_t>(tone.noiseSeed);
    r.Integer(j, where, "noiseSeed", seed, 1, INT32_MAX);
    tone.noiseSeed = static_cast<unsigned>(seed);
    int32_t voices = tone.voices;
    r.Integer(j, where, "voices", voices, 1, synth::MAX_VOICES);
    tone.voices = voices;
    r.Number(j, where, "detune", tone.detune, 0, 100);
    if (const Json* env = r.Object(j, where, "envelope", false)) {
        const std::string at = where + ".envelope";
        r.OnlyKnown(*env, at, {"attack", "decay", "sustain", "release"});
        r.Number(*env, at, "attack", tone.envelope.attack, 0, 10);
        r.Number(*env, at, "decay", tone.envelope.decay, 0, 10);
        r.Number(*env, at, "sustain", tone.envelope.sustain, 0, 1);
        r.Number(*env, at, "release", tone.envelope.release, 0, 10);
    }
    return tone;
}

// Seconds of sound a clip takes to make, every voice counted: the time its
// making takes grows with them, and a start must not wait on a hostile file.
bool WithinRenderCost(Reader& r, const std::string& where, float seconds) {
    if (seconds <= synth::MAX_RENDER_SECONDS) return true;
    r.Error(where, "takes " + Show(seconds) + " s of sound to make, more than " + Show(synth::MAX_RENDER_SECONDS) +
                       "; clip left out");
    return false;
}

// An empty result means the clip is dropped by ReadNamed, after the reason was reported. Peak and
// reverb are optional, but without at least one tone there is no effect.
std::optional<synth::Effect> ReadEffect(Reader& r, const Json& j, const std::string& where) {
    r.OnlyKnown(j, where, {"peak", "tones", "reverb"});
    synth::Effect effect;
    r.Number(j, where, "peak", effect.peak, 0.01f, 0.99f);
    if (const Json* room = r.Object(j, where, "reverb", false)) {
        const std::string at = where + ".reverb";
        r.OnlyKnown(*room, at, {"mix", "time"});
        r.Number(*room, at, "mix", effect.reverb.mix, 0, 1);
        r.Number(*room, at, "time", effect.reverb.time, 0.05f, 4);
    }
    if (!j.contains("tones") || !j["tones"].is_array() || j["tones"].empty()) {
        r.Error(where + ".tones", "expected a non-empty array of tones; clip left out");
        return std::nullopt;
    }
    // Counted before any tone is read, so an oversized list costs no work and gives one message
    // instead of one for each tone.
    if (j["tones"].size() > synth::MAX_TONES) {
        r.Error(where + ".tones", std::to_string(j["tones"].size()) + " tones, more than " +
                                      std::to_string(synth::MAX_TONES) + "; clip left out");
        return std::nullopt;
    }
    r.ForEachObject(j["tones"], where + ".tones", "tone",
                  [&](const Json& t, const std::string& at) { effect.tones.push_back(ReadTone(r, t, at)); });
    // The array had entries, but possibly none that was an object, which leaves nothing to play.
    if (effect.tones.empty()) return std::nullopt;
    // Tones sound together, so the clip lasts as long as its longest tone, not their sum, plus the
    // reverb tail: tones of 0.5 and 1.2 s with a tail of 0.8 s last 2 s.
    float length = 0;
    for (const synth::Tone& tone : effect.tones) length = std::max(length, tone.Length());
    length += effect.reverb.Tail();
    if (length > synth::MAX_EFFECT_SECONDS) {
        r.Error(where, "lasts " + Show(length) + " s, longer than " + Show(synth::MAX_EFFECT_SECONDS) +
                           " s; clip left out");
        return std::nullopt;
    }
    // A clip within the length limit can still be too costly, since overlapping tones share the
    // time but each has to be made.
    if (!WithinRenderCost(r, where, synth::RenderCost(effect))) return std::nullopt;
    return effect;
}

// A pattern written as a text or an array of bars (texts).
std::optional<synth::Pattern> ReadPattern(Reader& r, const Json& pattern, const std::string& where, float step) {
    std::string text;
    bool ok = pattern.is_string() || pattern.is_array();
    if (ok && pattern.is_string()) text = pattern.get<std::string>();
    if (ok && pattern.is_array())
        for (const Json& bar : pattern) {
            // Once a bar is not a text, ok stays false and no later bar is read. The space added
            // after each bar keeps its last symbol from running into the first of the next.
            ok = ok && bar.is_string();
            if (ok) text += bar.get<std::string>() + " ";
        }
    if (!ok) {
        r.Error(where, "expected a text or an array of texts; track left out");
        return std::nullopt;
    }
    std::string error;
    auto parsed = synth::ParsePattern(text, step, error);
    if (!parsed) r.Error(where, error + "; track left out");
    return parsed;
}

// The parts of a piece in the order they play: each a named section of a
// number of beats, shifted by some semitones.
struct FormPart {
    std::string section;
    float beats = 0;
    float start = 0;   // beat of the piece it begins on
    // In semitones, from -24 to 24; ReadForm refuses anything beyond.
    int transpose = 0;
};

// `pattern` repeated from `part.start` to fill the part (the last time cut
// at its end), its pitched notes shifted by the part's semitones.
void PlaceInPart(const synth::Pattern& pattern, const FormPart& part, std::vector<synth::Note>& out) {
    // A pattern without length would never move the loop below forward.
    if (pattern.beats <= 0) return;
    // The small margin keeps a rounding error in the summed beats from starting one more repeat at
    // the very end. A pattern of 4 beats in a part of 10 that begins on beat 16 starts at 0, 4 and
    // 8 within the part; a note on its beat 1 lands on 17, 21 and 25, while one on beat 2 is left
    // out of the last repeat.
    for (float from = 0; from < part.beats - 1e-4f; from += pattern.beats)
        for (synth::Note note : pattern.notes) {
            // Leaving the loop here, rather than skipping one note, relies on the notes being in
            // order of beat.
            if (from + note.beat >= part.beats - 1e-4f) break;
            note.beat += part.start + from;
            // The note is a copy, so every repeat starts again from the written beat and pitch and
            // the shifts do not add up. A note without a pitch is only moved in time.
            if (note.pitch) *note.pitch += static_cast<float>(part.transpose);
            out.push_back(note);
        }
}

// Without a form the track's one pattern plays once from the start; with
// one it fills every part, unless the track names the part's section in
// "sections" (that pattern instead) or names sections without a "pattern"
// (silent in the others).
std::optional<synth::Track> ReadTrack(Reader& r, const Json& j, const std::string& where, float loopBeats,
                                      const std::vector<FormPart>* form) {
    r.OnlyKnown(j, where, {"instrument", "step", "gate", "pan", "pattern", "sections"});
    synth::Track track;
    if (const Json* instrument = r.Object(j, where, "instrument", true))
        track.instrument = ReadTone(r, *instrument, where + ".instrument");
    else
        return std::nullopt;
    float step = 1;
    r.Number(j, where, "step", step, 0.0625f, 16);
    r.Number(j, where, "gate", track.gate, 0, 1);
    r.Number(j, where, "pan", track.pan, -1, 1);

    // Looked up only with a form, so bySection stays null otherwise and the checks below can rely
    // on that.
    const Json* bySection = form ? r.Object(j, where, "sections", false) : nullptr;
    if (!form && j.contains("sections")) r.Warning(where + ".sections", "the music has no form; left out");
    if (!j.contains("pattern") && !bySection) {
        r.Error(where + ".pattern", "expected a text or an array of texts; track left out");
        return std::nullopt;
    }
    std::optional<synth::Pattern> everywhere;
    if (j.contains("pattern")) {
        // A pattern that cannot be read drops the whole track, even if its sections would have
        // covered every part.
        everywhere = ReadPattern(r, j["pattern"], where + ".pattern", step);
        if (!everywhere) return std::nullopt;
    }
    if (!form) {
        // The pattern is certain to exist here: with no form bySection is null, and a track with
        // neither was refused above. One shorter than the loop is accepted and not repeated.
        if (everywhere->beats > loopBeats + 1e-4f) {
            r.Error(where + ".pattern", "is " + Show(everywhere->beats) + " beats long, the loop only " +
                                            Show(loopBeats) + "; track left out");
            return std::nullopt;
        }
        track.notes = std::move(everywhere->notes);
        return track;
    }
    std::map<std::string, synth::Pattern> patterns;
    if (bySection)
        for (auto it = bySection->begin(); it != bySection->end(); ++it) {
            const std::string at = where + ".sections." + it.key();
            const auto part = std::find_if(form->begin(), form->end(),
                                           [&](const FormPart& p) { return p.section == it.key(); });
            // A section no part plays is only skipped, but a broken pattern in a section that is
            // played drops the track, as it would otherwise fall silent or play the general
            // pattern there.
            if (part == form->end()) {
                r.Warning(at, "no part of the form plays this section; left out");
                continue;
            }
            auto pattern = ReadPattern(r, it.value(), at, step);
            if (!pattern) return std::nullopt;
            patterns[it.key()] = std::move(*pattern);
        }
    for (const FormPart& part : *form) {
        const auto named = patterns.find(part.section);
        // The section's own pattern comes first, then the general one; with neither the track has
        // no notes in this part.
        const synth::Pattern* pattern = named != patterns.end() ? &named->second : everywhere ? &*everywhere : nullptr;
        if (!pattern) continue;
        // This also holds for the general pattern: one of 16 beats loses the track if it has to
        // fill a section of 8, although it fits the others. Shorter patterns are repeated by
        // PlaceInPart.
        if (pattern->beats > part.beats + 1e-4f) {
            r.Error(where, "a pattern of " + Show(pattern->beats) + " beats in section \"" + part.section + "\" of " +
                               Show(part.beats) + "; track left out");
            return std::nullopt;
        }
        PlaceInPart(*pattern, part, track.notes);
    }
    return track;
}

// "sections" (beats of each) and "form" (the sections in order, each
// "name", "name+N" or "name-N" for N semitones up or down); none without a form.
std::optional<std::vector<FormPart>> ReadForm(Reader& r, const Json& j, const std::string& where, bool& broken) {
    broken = false;
    if (!j.contains("form")) {
        if (j.contains("sections")) r.Warning(where + ".sections", "no form plays them; left out");
        return std::nullopt;
    }
    // An empty result has two meanings, and broken tells them apart: false means there is no form
    // and the loop takes its length from "beats", true means the form is unusable and the music is
    // dropped. It is set here so that every early return below counts as a failure, and cleared
    // only at the end.
    broken = true;
    const Json* sections = r.Object(j, where, "sections", true);
    if (!sections) return std::nullopt;
    std::map<std::string, float> beats;
    for (auto it = sections->begin(); it != sections->end(); ++it) {
        float b = 0;
        // The comma reads b only after the value is known to be a number, and the range is then
        // tested on it in the same condition.
        if (!it.value().is_number() || (b = it.value().get<float>(), !(b >= 0.25f && b <= 1024))) {
            r.Error(where + ".sections." + it.key(), "expected a number of beats from 0.25 to 1024; music left out");
            return std::nullopt;
        }
        beats[it.key()] = b;
    }
    const Json& list = j["form"];
    if (!list.is_array() || list.empty() || list.size() > 256) {
        r.Error(where + ".form", "expected an array of 1 to 256 section names; music left out");
        return std::nullopt;
    }
    std::vector<FormPart> form;
    float start = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + ".form[" + std::to_string(i) + "]";
        std::string name = list[i].is_string() ? list[i].get<std::string>() : "";
        int transpose = 0;
        // The first sign splits the entry, so "verse+5" is section "verse" 5 up and "verse-12" is
        // 12 down. A section whose own name has a sign after its first character can therefore not
        // be reached. A leading sign does not split, and the entry is looked up whole.
        if (const size_t sign = name.find_first_of("+-"); sign != std::string::npos && sign > 0) {
            const std::string shift = name.substr(sign + 1);
            const bool digits = !shift.empty() && shift.size() <= 2 &&
                                std::all_of(shift.begin(), shift.end(), [](char c) { return c >= '0' && c <= '9'; });
            // At most two digits reach stoi, so it cannot overflow. A malformed shift such as
            // "verse+x" becomes 100, which lies outside the limit of 24 and so fails the same
            // check as a shift too large.
            transpose = digits ? std::stoi(shift) * (name[sign] == '-' ? -1 : 1) : 100;
            name.resize(sign);
        }
        const auto found = beats.find(name);
        if (found == beats.end() || std::abs(transpose) > 24) {
            r.Error(at, list[i].dump() + " is not a section of \"sections\" with at most 24 semitones up or down; "
                        "music left out");
            return std::nullopt;
        }
        // Each part begins where the one before ended: sections of 16, 8 and 16 beats start on 0,
        // 16 and 24.
        form.push_back({name, found->second, start, transpose});
        start += found->second;
    }
    broken = false;
    return form;
}

std::optional<synth::Loop> ReadLoop(Reader& r, const Json& j, const std::string& where) {
    r.OnlyKnown(j, where, {"bpm", "beats", "peak", "tracks", "sections", "form"});
    synth::Loop loop;
    r.Number(j, where, "bpm", loop.bpm, 20, 300);
    r.Number(j, where, "peak", loop.peak, 0.01f, 0.99f);
    bool broken = false;
    const std::optional<std::vector<FormPart>> form = ReadForm(r, j, where, broken);
    if (broken) return std::nullopt;
    if (form) {
        if (j.contains("beats")) r.Warning(where + ".beats", "the form sets the length; left out");
        // The end of the last part is the length of the piece: a start of 24 and 16 beats give 40.
        // ReadForm never returns an empty form, so back() is valid.
        loop.beats = form->back().start + form->back().beats;
    } else {
        r.Number(j, where, "beats", loop.beats, 0.25f, 256);
    }
    // Checked before the tracks are read, so patterns are not repeated over a piece that is too
    // long anyway.
    if (loop.Seconds() > synth::MAX_LOOP_SECONDS) {
        r.Error(where, "lasts " + Show(loop.Seconds()) + " s, longer than " + Show(synth::MAX_LOOP_SECONDS) +
                           " s; track left out");
        return std::nullopt;
    }
    if (!j.contains("tracks") || !j["tracks"].is_array()) {
        r.Error(where + ".tracks", "expected an array of tracks; music left out");
        return std::nullopt;
    }
    // The length must be settled by now, since ReadTrack measures a pattern without a form against
    // it. A refused track leaves the others in place.
    r.ForEachObject(j["tracks"], where + ".tracks", "track", [&](const Json& t, const std::string& at) {
        if (auto track = ReadTrack(r, t, at, loop.beats, form ? &*form : nullptr)) loop.tracks.push_back(std::move(*track));
    });
    if (loop.tracks.empty()) {
        r.Error(where + ".tracks", "no usable track; music left out");
        return std::nullopt;
    }
    // Counted after the form has been filled, so a short pattern repeated over many parts counts
    // with every repeat.
    size_t notes = 0;
    for (const synth::Track& track : loop.tracks) notes += track.notes.size();
    if (notes > synth::MAX_NOTES) {
        r.Error(where + ".tracks", std::to_string(notes) + " notes, more than " + std::to_string(synth::MAX_NOTES) +
                                       "; music left out");
        return std::nullopt;
    }
    if (!WithinRenderCost(r, where, synth::RenderCost(loop))) return std::nullopt;
    return loop;
}

// Reads one group of named clips, with readOne making the recipe: ReadEffect for "clips", ReadLoop
// for "music". Both groups add to the same list, and an absent group adds nothing.
template <class ReadOne>
void ReadNamed(Reader& r, const Json& doc, const char* key, AudioRecipes& out, ReadOne readOne) {
    const Json* group = r.Object(doc, "", key, false);
    if (!group) return;
    std::unordered_set<std::string> names;  // a file of many clips costs no more than its size
    // Starting from the clips already accepted makes names unique across both groups: a piece of
    // music named like an effect is left out. An effect that was refused is not in the list and
    // does not hold its name.
    for (const AudioRecipe& clip : out.clips) names.insert(clip.name);
    for (auto it = group->begin(); it != group->end(); ++it) {
        const std::string where = std::string(key) + "." + it.key();
        if (!names.insert(it.key()).second) {
            r.Error(where, "a clip of this name exists already; left out");
            continue;
        }
        if (!it.value().is_object()) {
            r.Error(where, "expected an object; left out");
            continue;
        }
        if (auto recipe = readOne(r, it.value(), where)) out.clips.push_back({it.key(), std::move(*recipe)});
    }
}

// A game sound names one of the clips read above.
void ReadClipName(Reader& r, const Json& obj, const std::string& where, const char* key, const AudioRecipes& out,
                  std::string& name) {
    // Only a name that belongs to an accepted clip is stored; every other way out leaves the
    // target as it was.
    const std::string at = Reader::Join(where, key);
    if (!obj.contains(key)) {
        r.Warning(at, "missing; this sound stays silent");
        return;
    }
    if (!obj[key].is_string()) {
        r.Error(at, "expected a clip name, got " + obj[key].dump() + "; this sound stays silent");
        return;
    }
    const std::string value = obj[key].get<std::string>();
    if (!out.Find(value)) {
        r.Error(at, "no clip named \"" + value + "\"; this sound stays silent");
        return;
    }
    name = value;
}

}  // namespace

// The pointer leads into clips and holds only until that vector changes. Names read from a file
// are unique, so the first match is the only one.
const AudioRecipe* AudioRecipes::Find(std::string_view name) const {
    for (const AudioRecipe& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

namespace {

AudioRecipesFile ReadRecipes(Reader& r, const std::optional<Json>& read) {
    AudioRecipesFile file;
    // Recipes stay unset only here; LoadAudioContent takes that as an unusable file and returns no
    // settings.
    if (!read) {
        file.problems = r.problems;
        return file;
    }
    const Json& doc = *read;
    r.OnlyKnown(doc, "",
                {"sampleRate", "clips", "music", "musicAudioClips", "sounds", "vibrations", "isMusicEnabled",
                 "isAudioEnabled", "isVibrationEnabled", "playRandomMusik"});

    AudioRecipes out;
    r.Integer(doc, "", "sampleRate", out.sampleRate, 8000, 96000);
    ReadNamed(r, doc, "clips", out, ReadEffect);
    ReadNamed(r, doc, "music", out, ReadLoop);

    if (doc.contains("musicAudioClips")) {
        const Json& list = doc["musicAudioClips"];
        if (!list.is_array()) {
            r.Error("musicAudioClips", "expected an array of clip names; no music");
        } else {
            std::unordered_set<std::string_view> clips;  // a long list costs no more than its size
            // The set holds views of the names inside out.clips, so that vector must not change
            // while the set is in use.
            for (const AudioRecipe& clip : out.clips) clips.insert(clip.name);
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string at = "musicAudioClips[" + std::to_string(i) + "]";
                // The text check comes first, as get_ref needs a string. A name listed twice is
                // kept twice and so takes two places in the random draw of tracks.
                if (!list[i].is_string() || !clips.count(list[i].get_ref<const std::string&>()))
                    r.Error(at, list[i].dump() + " names no clip; left out");
                else
                    out.musicAudioClips.push_back(list[i].get<std::string>());
            }
        }
    }

    if (const Json* sounds = r.Object(doc, "", "sounds", true)) {
        r.OnlyKnown(*sounds, "sounds",
                    {"buttonSound", "swipeAudioClip", "coinAudioClip", "keyAudioClip", "winAudioClip"});
        ReadClipName(r, *sounds, "sounds", "buttonSound", out, out.sounds.buttonSound);
        ReadClipName(r, *sounds, "sounds", "swipeAudioClip", out, out.sounds.swipeAudioClip);
        ReadClipName(r, *sounds, "sounds", "coinAudioClip", out, out.sounds.coinAudioClip);
        ReadClipName(r, *sounds, "sounds", "keyAudioClip", out, out.sounds.keyAudioClip);
        ReadClipName(r, *sounds, "sounds", "winAudioClip", out, out.sounds.winAudioClip);
    }
    if (const Json* vibrations = r.Object(doc, "", "vibrations", false)) {
        r.OnlyKnown(*vibrations, "vibrations", {"shortVibration", "longVibration"});
        r.Integer(*vibrations, "vibrations", "shortVibration", out.shortVibration, 0, 10000);
        r.Integer(*vibrations, "vibrations", "longVibration", out.longVibration, 0, 10000);
    }
    r.Flag(doc, "", "isMusicEnabled", out.isMusicEnabled);
    r.Flag(doc, "", "isAudioEnabled", out.isAudioEnabled);
    r.Flag(doc, "", "isVibrationEnabled", out.isVibrationEnabled);
    r.Flag(doc, "", "playRandomMusik", out.playRandomMusik);

    // A document that could be read always gives recipes, even if parts of it were left out; the
    // problems beside them tell which.
    file.recipes = std::move(out);
    file.problems = r.problems;
    return file;
}

}  // namespace

AudioRecipesFile ParseAudioRecipes(std::string_view text, const std::string& fileName) {
    Reader r("[Audio Content]", fileName);
    // The same reader parses and interprets the text, so problems from both steps end up in one
    // result.
    return ReadRecipes(r, r.ParseDocument(text));
}

AudioRecipesFile ReadAudioRecipes(const std::string& path) {
    Reader r("[Audio Content]", path);
    return ReadRecipes(r, r.ReadDocument());
}

std::vector<float> RenderRecipe(const AudioRecipe& recipe, int sampleRate) {
    // Whatever is not a loop is taken as an effect, and std::get throws on any other kind. A new
    // kind of recipe needs its own branch here and in RecipeFrames.
    if (const auto* loop = std::get_if<engine::synth::Loop>(&recipe.recipe))
        return engine::synth::RenderLoop(*loop, sampleRate);
    return engine::synth::RenderEffect(std::get<engine::synth::Effect>(recipe.recipe), sampleRate);
}

// Music has two channels, as its tracks can be panned; effects have one. BuildAudioContent gives
// this count to the clip beside the rendered samples, so the two must agree.
int RecipeChannels(const AudioRecipe& recipe) { return recipe.IsLoop() ? 2 : 1; }

// Worked out without rendering, which lets BuildAudioContent register a clip's length before any
// of its sound exists.
size_t RecipeFrames(const AudioRecipe& recipe, int sampleRate) {
    if (const auto* loop = std::get_if<engine::synth::Loop>(&recipe.recipe))
        return engine::synth::LoopFrames(*loop, sampleRate);
    return engine::synth::EffectSamples(std::get<engine::synth::Effect>(recipe.recipe), sampleRate);
}

}  // namespace Zandrel
