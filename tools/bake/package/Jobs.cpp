/*
 * Turns the content into a flat list of jobs and makes sure that their outputs do not collide.
 * Scores become sound jobs here, while blocks go by their kind to the functions that Jobs.h
 * declares. checkOutputs() runs last, since a clash can be between any two jobs.
 */
#include "tools/bake/package/Jobs.h"

#include <algorithm>

#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/sound/BakeSound.h"

namespace bake {
namespace {

// The path must end in ".score", which is cut off by its length: "music/theme.score" gives "theme"
// and the output "Sound/theme". The lambdas copy what they use, because planJobs() passes a
// temporary string that is gone before the job runs.
Job soundJob(const std::string& path) {
    constexpr std::string_view kEnding = ".score";
    std::string fileName = path.substr(path.rfind('/') + 1);
    fileName.resize(fileName.size() - kEnding.size());
    const auto bake = [=] {
        BakedSound sound = bakeSound(readFile(path), fileName);
        // bakeSound() reports a failure in its result. It becomes an Error here, with the line
        // only if there is one, as in "theme.score:12: ...".
        if (!sound.error.empty()) {
            throw Error(path + (sound.errorLine > 0 ? ":" + std::to_string(sound.errorLine) : "") + ": " + sound.error);
        }
        return std::vector{std::move(sound.bytes)};
    };
    return {path, {"Sound/" + fileName}, [=] { return readFile(path); }, bake};
}

void addJobs(const Content& content, const Block& block, std::vector<Job>& jobs) {
    switch (block.kind) {
        case BlockKind::Sheet:
            return jobs.push_back(sheetJob(content, block));
        case BlockKind::Font:
            return jobs.push_back(fontJob(content, block));
        case BlockKind::Particles:
            return jobs.push_back(particlesJob(content, block));
        case BlockKind::Armature:
        case BlockKind::Skeleton:
            return jobs.push_back(rigJob(content, block));
        case BlockKind::Textures:
            // One job for each picture, so each has its own description and can be made again
            // alone.
            for (const PictureRecipe& picture : block.pictures) jobs.push_back(textureJob(content, block, picture));
    }
}

void checkOutputs(const std::vector<Job>& jobs) {
    std::map<std::string, std::string> makers;
    for (const Job& job : jobs) {
        for (const std::string& output : job.outputs) {
            if (std::ranges::any_of(split(output, '/'),
                                    [](const auto& step) { return step.empty() || step == ".."; })) {
                throw Error(job.place + ": '" + output + "' is not a file within the package");
            }
            // emplace() keeps the earlier entry, so the message names the job that claimed the
            // output first. A job that lists one output twice fails as well.
            const auto [other, isNew] = makers.emplace(output, job.place);
            if (!isNew) throw Error(job.place + ": " + output + " is also made at " + other->second);
        }
    }
}

} // namespace

std::vector<Job> planJobs(const Content& content) {
    // The music takes longest, so it starts first.
    std::vector<Job> jobs;
    for (const std::string& score : content.getScores()) jobs.push_back(soundJob(content.getFolder() + score));
    for (const Block& block : content.getBlocks()) addJobs(content, block, jobs);
    std::ranges::move(textListJobs(content), std::back_inserter(jobs));
    checkOutputs(jobs);
    return jobs;
}

} // namespace bake
