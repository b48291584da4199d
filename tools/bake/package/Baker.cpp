/*
 * Brings a package up to date with as little work as it can. A digest of all sources ends the run
 * early when nothing changed; otherwise each job gets a key, jobs whose outputs the ledger knows
 * as fresh are dropped, and the rest come from the cache or are baked in parallel. Tasks share the
 * ledger and the report under one mutex. Stale outputs are removed and the ledger saved after all
 * tasks have ended.
 */
#include "tools/bake/package/Baker.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/files/FileSystem.h"
#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/package/Cache.h"
#include "tools/bake/package/Jobs.h"
#include "tools/bake/package/Ledger.h"

namespace bake {
namespace {

std::string normalFolder(const std::string& folder) {
    // The empty part adds a final slash, which parent_path() takes off again, so "a/b" and "a/b/"
    // give the same folder.
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path().string();
}

/// One run of the baker.
class Bake {
public:
    explicit Bake(const BakeOptions& options)
        : options_(options),
          package_(normalFolder(options.packageFolder)),
          ledger_(package_),
          cache_(options.cacheFolder) {}

    BakeReport run() {
        const std::string sourcesDigest = digestSources();
        if (ledger_.isUpToDate(sourcesDigest)) return {};

        const Content content(options_.contentFolder);
        const std::vector<Job> jobs = planJobs(content);
        std::vector<Task> tasks(jobs.size());
        // The key is made before the task is assigned, so a job that fails here keeps a null
        // pointer and is dropped below, its error already noted.
        parallelFor(jobs.size(), [&](std::size_t i) { attempt([&] { tasks[i] = {&jobs[i], keyOf(jobs[i])}; }); });
        std::erase_if(tasks, [&](const Task& task) { return !task.job || isFresh(task); });
        parallelFor(tasks.size(), [&](std::size_t i) { attempt([&] { carryOut(tasks[i], tasks.size()); }); });

        // Takes all the jobs, not just the remaining tasks, so the outputs of fresh and failed
        // jobs stay.
        attempt([&] { removeStaleOutputs(jobs); });
        // The digest is recorded only when nothing failed; otherwise the next run could take these
        // sources for done.
        ledger_.sourcesDigest = report_.errors.empty() ? sourcesDigest : "";
        ledger_.save();
        if (!report_.baked.empty()) cache_.prune();
        // Jobs end in any order, so sorting makes the report repeatable. It also puts equal errors
        // side by side, as unique() needs: several jobs can meet the same fault.
        for (auto* list : {&report_.baked, &report_.fromCache, &report_.errors}) std::ranges::sort(*list);
        report_.errors.erase(std::unique(report_.errors.begin(), report_.errors.end()), report_.errors.end());
        return report_;
    }

private:
    struct Task {
        const Job* job = nullptr;
        std::string key;
    };

    std::string digestSources() const {
        std::string digests = options_.bakerVersion;
        for (const std::string& name : listFiles(options_.contentFolder)) {
            // Names count as well as bytes, so renaming a source changes the digest.
            digests += name;
            digests += digestOf(readFile(options_.contentFolder + name));
        }
        return digestOf(digests);
    }

    std::string keyOf(const Job& job) const {
        // With the version and the output names in the key, a new baker or a renamed output does
        // not match an old entry.
        std::string description = options_.bakerVersion;
        for (const std::string& output : job.outputs) description += output + "\n";
        return digestOf(description + job.describe());
    }

    bool isFresh(const Task& task) const {
        return std::ranges::all_of(task.job->outputs,
                                   [&](const auto& output) { return ledger_.isFresh(output, task.key); });
    }

    void attempt(const std::function<void()>& work) {
        try {
            // Only an Error is a fault of one job. Any other exception passes through parallelFor
            // and ends the run.
            work();
        } catch (const Error& error) {
            const std::scoped_lock lock(mutex_);
            report_.errors.emplace_back(error.what());
        }
    }

    void carryOut(const Task& task, std::size_t total) {
        const std::vector<std::string>& outputs = task.job->outputs;
        auto files = cache_.find(task.key);
        const bool wasCached = files.has_value();
        if (!wasCached) {
            files = task.job->bake();
            cache_.store(task.key, *files);
        }
        // Files match outputs by position. They are written outside the lock, so that jobs do not
        // wait for each other's disk work.
        for (std::size_t i = 0; i < outputs.size(); ++i) writeFile(package_ + "/" + outputs[i], files->at(i));

        const std::scoped_lock lock(mutex_);
        // The stamp is taken after writing, so it describes the new file.
        for (const std::string& output : outputs)
            ledger_.entries[output] = {task.key, stampOf(package_ + "/" + output)};
        (wasCached ? report_.fromCache : report_.baked).push_back(outputs.front());
        // Called under the lock, so the counts rise one by one; a slow listener holds up the other
        // jobs.
        if (options_.onProgress)
            options_.onProgress(report_.baked.size() + report_.fromCache.size(), total, outputs.front());
    }

    void removeStaleOutputs(const std::vector<Job>& jobs) {
        std::set<std::string> wanted;
        for (const Job& job : jobs) wanted.insert(job.outputs.begin(), job.outputs.end());
        std::erase_if(ledger_.entries, [&](const auto& entry) {
            if (wanted.contains(entry.first)) return false;
            const std::string path = package_ + "/" + entry.first;
            // The throw comes before the entry is dropped, so a file that could not be removed
            // stays in the ledger.
            if (!engine::FileSystem::shared().remove(path)) throw Error("cannot remove " + path);
            return true;
        });
    }

    // Only a reference: the options must outlive the run, as they do within bakePackage().
    const BakeOptions& options_;
    // Declared before the ledger, which is built from it.
    std::string package_;
    Ledger ledger_;
    Cache cache_;
    BakeReport report_;
    std::mutex mutex_;
};

} // namespace

BakeReport bakePackage(const BakeOptions& options) {
    try {
        return Bake(options).run();
    } catch (const Error& error) {
        return {.errors = {error.what()}};
    }
}

} // namespace bake
