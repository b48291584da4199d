/*
 * Runs each index as an OpenMP task and collects the exceptions, which may not leave a task, in
 * one slot per index. The slots need no lock, and their order decides which exception is thrown.
 */
#include "tools/bake/Parallel.h"

#include <exception>
#include <vector>

#include <omp.h>

namespace bake {
namespace {

void runTasks(const std::function<void(std::size_t)>& work, std::vector<std::exception_ptr>& failures) {
    for (std::size_t index = 0; index < failures.size(); ++index) {
#pragma omp task shared(work, failures)
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    }
}

} // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    // A nested call adds its tasks to the team that is already running and waits for them; a new
    // region would start another team.
    if (omp_get_level() > 0) {
        runTasks(work, failures);
#pragma omp taskwait
    } else {
#pragma omp parallel
#pragma omp single nowait
        runTasks(work, failures);
    }
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

} // namespace bake
