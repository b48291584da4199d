#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with every index below `count`, on all cores. Calls may nest. When some throw, the rest still run,
/// and the exception of the lowest index is thrown at the end.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
