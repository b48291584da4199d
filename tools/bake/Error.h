#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A fault in the sources, or a file that cannot be written. The text is for the person who has to mend it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, and puts `place` ("file:line") in front of any Error that leaves it.
template <class Work>
decltype(auto) at(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error(place + ": " + error.what());
    }
}

} // namespace bake
