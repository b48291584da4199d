#pragma once

#include <string>

/// The files that come with a program, found relative to it: a build folder and an installation are laid out alike.
struct Installation {
    /// Throws, saying what to do, when a file is missing.
    static Installation find();

    std::string library;
    std::string jar;
    std::string package;
};
