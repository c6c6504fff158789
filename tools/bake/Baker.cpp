/*
 * Runs bake jobs on several threads and rewrites the outputs that are out of date. Each job is
 * planned into a recipe, and a digest of the recipe's inputs plus the baker's version forms a
 * stamp; when the stamp kept in baked.json matches and the file exists, the costly making is
 * skipped. The workers share one Run and guard what they change in it by its mutex, while finish
 * takes no lock and so must wait until they have all ended.
 */
#include "bake/Baker.h"

#include <atomic>
#include <set>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "engine/io/Digest.h"
#include "engine/io/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Raise it when the baker makes something else of the same sources.
constexpr std::string_view kBakerVersion = "3";

class Run {
public:
    explicit Run(const fs::path& package) : res_(package / "res"), stampFile_(package / "baked.json") {
        // With exceptions off, broken text parses to a discarded value. Whatever is not an object
        // leaves oldStamps_ empty, so every output is made anew.
        const Value stamps = Value::parse(engine::readWholeFile(stampFile_).value_or(""), nullptr, false);
        if (stamps.is_object()) oldStamps_ = stamps;
    }

    void perform(const Job& job) {
        try {
            const Recipe recipe = job.plan();
            const std::string stamp = engine::md5(recipe.inputs) + std::string(kBakerVersion);
            if (recipe.outputs.empty() || !claim(recipe, stamp, job.origin)) return;
            // One stale or missing output makes the whole recipe be written again. oldStamps_
            // needs no lock, as nothing changes it after the constructor.
            const bool current = std::ranges::all_of(recipe.outputs, [&](const std::string& output) {
                return oldStamps_.value(output, "") == stamp && fs::exists(res_ / output);
            });
            if (!current) write(recipe);
            // Locking after the write lets workers draw in parallel. Stamps are set once every
            // file is out, so a job that fails midway leaves none.
            const std::scoped_lock lock(mutex_);
            for (const std::string& output : recipe.outputs) newStamps_[output] = stamp;
            ++(current ? report_.upToDate : report_.made);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex_);
            const bool placed = dynamic_cast<const SourceError*>(&error);
            errors_.insert(placed ? error.what() + (" (for " + job.origin + ")") : job.origin + ": " + error.what());
        }
    }

    BakeReport finish() {
        for (const auto& [output, stamp] : oldStamps_.items()) {
            // This removes outputs that no job makes any more, and also old ones whose job failed.
            if (!newStamps_.contains(output)) fs::remove(res_ / output);
        }
        if (newStamps_ != oldStamps_) engine::writeFileAtomically(stampFile_, newStamps_.dump(0));
        report_.errors.assign(errors_.begin(), errors_.end());
        return report_;
    }

private:
    struct Claim {
        std::string stamp;
        std::string origin;
    };

    /// False when another job makes the very same file.
    bool claim(const Recipe& recipe, const std::string& stamp, const std::string& origin) {
        const std::scoped_lock lock(mutex_);
        bool isFirst = false;
        for (const std::string& output : recipe.outputs) {
            const auto [entry, isNew] = claims_.try_emplace(output, stamp, origin);
            // Equal stamps stand for equal inputs, so the second job can be dropped; with
            // different ones the last writer would win by chance.
            if (entry->second.stamp != stamp)
                throw std::invalid_argument(output + " is also made by " + entry->second.origin);
            isFirst |= isNew;
        }
        return isFirst;
    }

    void write(const Recipe& recipe) const {
        const std::vector<std::string> contents = recipe.make();
        for (size_t i = 0; i < recipe.outputs.size(); ++i) {
            if (!engine::writeFileAtomically(res_ / recipe.outputs[i], contents.at(i)))
                throw std::runtime_error("cannot write " + recipe.outputs[i]);
        }
    }

    fs::path res_;
    fs::path stampFile_;
    Value oldStamps_ = Value::object();
    std::mutex mutex_;
    Value newStamps_ = Value::object();
    std::map<std::string, Claim> claims_;
    std::set<std::string> errors_;
    BakeReport report_;
};

/// A worker for each core that the baker may run on, which may be fewer than the machine has.
unsigned workerCount() {
#ifdef __linux__
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
#endif
    // hardware_concurrency may give 0 when it cannot tell, and without a worker no job would run.
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace

Jobs allJobs(Sources& sources) {
    Jobs jobs;
    // The largest pictures, the section maps, go first, so that no worker is left with one when the others are done.
    addMapJobs(sources, jobs);
    addPictureJobs(sources, jobs);
    addSoundJobs(sources, jobs);
    addFontJobs(sources, jobs);
    addCopyJobs(sources, jobs);
    return jobs;
}

BakeReport runJobs(const Jobs& jobs, const fs::path& package) {
    Run run(package);
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < workerCount(); ++i) {
        workers.emplace_back([&] {
            // The atomic counter hands each index to one worker.
            for (size_t job = next++; job < jobs.size(); job = next++) run.perform(jobs[job]);
        });
    }
    // Clearing joins the threads, which finish relies on.
    workers.clear();
    return run.finish();
}

}  // namespace bake
