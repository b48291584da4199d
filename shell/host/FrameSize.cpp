/*
 * Turns the text of --size into a frame size, with one message for every kind of mistake.
 */
#include "shell/host/FrameSize.h"

#include <cstdio>
#include <stdexcept>

#include "engine/files/Image.h"

engine::Size parseFrameSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The %c catches trailing text: "768x1280px" fills three fields, not two, and is refused.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
    if (!parsed || width >= height || !engine::Image::allowsSize(width, height)) {
        throw std::runtime_error("--size takes a portrait size in pixels, such as 768x1280.");
    }
    return {width, height};
}
