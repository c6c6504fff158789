/*
 * Turns every entry of the manifests under sound/ into a recipe that performs the entry's score
 * and encodes it as MP3.
 */
#include "bake/Manifest.h"
#include "bake/Score.h"

namespace bake {
namespace {

const std::vector<std::string> kScoreKeys = {"tempo", "key", "volume", "loudness", "room", "loop", "tracks"};

Recipe planSound(const ManifestEntry& entry) {
    Value score = Value::object();
    for (const std::string& key : kScoreKeys) {
        if (entry.keys.contains(key)) score[key] = entry[key];
    }
    // The lambda holds its own copy of the score, so it needs nothing of the entry when it runs.
    return {{toText(entry["path"])}, score.dump(), [score] { return std::vector{encodeMp3(perform(score))}; }};
}

}  // namespace

void addSoundJobs(Sources& sources, Jobs& jobs) {
    for (const std::string& file : sources.list("sound")) addManifestJobs(sources, file, kScoreKeys, planSound, jobs);
}

}  // namespace bake
