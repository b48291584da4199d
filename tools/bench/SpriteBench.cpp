// One frame of a full-screen picture with N bubbles on it, drawn to completion: through our scene graph, and through
// SDL's own batching renderer on the same GL. Compare the two within one run.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "tools/bench/Failure.h"

using namespace engine;

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1280;
constexpr int kBubbleSide = 70;

template <class Painter>
Image paint(int width, int height, Painter colorAt) {
    Image image(width, height);
    auto out = image.pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4 color = colorAt(x, y);
            out = std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, out).out;
        }
    }
    return image;
}

Image backgroundPicture() {
    return paint(kWidth, kHeight, [](int x, int y) {
        return premultiplied({uint8_t(x / 3), uint8_t(y / 5), 128}, 255);
    });
}

Image bubblePicture() {
    return paint(kBubbleSide, kBubbleSide, [](int x, int y) {
        const float inside = kBubbleSide / 2.0f - Point{x, y}.distanceTo(Size{kBubbleSide, kBubbleSide}.center());
        return premultiplied({240, uint8_t(3 * y), 90}, uint8_t(255 * std::clamp(inside, 0.0f, 1.0f)));
    });
}

/// The top left corners of bubbles that are scattered over the screen, all wholly on it.
std::vector<Point> scatter(std::int64_t count) {
    std::vector<Point> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        corners.emplace_back(i * 431 % (kWidth - kBubbleSide), i * 277 % (kHeight - kBubbleSide));
    return corners;
}

void addSprite(Node* parent, Texture* texture, Point topLeft) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 1});
    sprite->setPosition({topLeft.x, kHeight - topLeft.y});
    parent->addChild(sprite);
}

/// The first frame compiles shaders and uploads pictures, and is not timed.
template <class Frame>
void timeFrames(benchmark::State& state, Frame frame) {
    frame();
    glFinish();
    for (auto _ : state) {
        frame();
        glFinish();
    }
}

void drawWithEngine(benchmark::State& state) {
    std::string error;
    const auto window = Window::open({"", {kWidth, kHeight}, true}, &error);
    if (!window) return failBenchmark(state, error);
    // A game that ran before in this process has fitted its own design size, which would draw the frame larger and
    // leave most of it off the screen.
    View& view = View::shared();
    view.setFrameSize({kWidth, kHeight});
    view.setSurfaceSize({});
    view.setDesignSize({kWidth, kHeight});
    view.setContentScale(1);

    Scene* scene = make<Scene>();
    addSprite(scene, Texture::createWithImage(backgroundPicture()), {});
    Texture* bubble = Texture::createWithImage(bubblePicture());
    for (const Point corner : scatter(state.range(0))) addSprite(scene, bubble, corner);

    Director& director = Director::shared();
    director.replaceScene(scene);
    timeFrames(state, [&director] {
        director.step();
        director.draw();
    });
    director.clearStage();
}

void timeSdlFrames(benchmark::State& state, SDL_Renderer* renderer) {
    SDL_Texture* background = SDL_CreateTextureFromSurface(renderer, toSurface(backgroundPicture()).get());
    SDL_Texture* bubble = SDL_CreateTextureFromSurface(renderer, toSurface(bubblePicture()).get());
    SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
    const std::vector<Point> corners = scatter(state.range(0));
    timeFrames(state, [&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (const Point corner : corners) {
            const SDL_FRect place{corner.x, corner.y, kBubbleSide, kBubbleSide};
            SDL_RenderCopyF(renderer, bubble, nullptr, &place);
        }
        SDL_RenderFlush(renderer);
    });
}

void drawWithSdl(benchmark::State& state) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name == std::string_view("opengles2")) {
        timeSdlFrames(state, renderer);
    } else {
        failBenchmark(state, "SDL has no OpenGL ES 2.0 renderer");
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// Software GL works on threads of its own: read the wall-clock column, not the CPU one.
void frameSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(drawWithEngine)->Name("sprites/engine")->Apply(frameSizes);
BENCHMARK(drawWithSdl)->Name("sprites/sdl")->Apply(frameSizes);

} // namespace
