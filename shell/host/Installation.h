#pragma once

#include <string>

/// The files that come with a program, found relative to it: a build folder and an installation are laid out alike.
struct Installation {
    /// Throws, saying what to do, when a file is missing.
    static Installation find();

    /// The library that the loader took, which LD_LIBRARY_PATH may have found in another folder.
    std::string library;
    std::string jar;
    std::string package;
};
