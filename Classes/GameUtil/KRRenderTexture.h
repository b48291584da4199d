#pragma once

#include "engine/render/RenderTexture.h"

/// The game's name for a render texture.
class KRRenderTexture : public engine::RenderTexture {
public:
    static KRRenderTexture* create(int width, int height) {
        return engine::create<KRRenderTexture>(&KRRenderTexture::initWithWidthAndHeight, width, height);
    }

    /// Does nothing: the game keeps no pictures.
    void savePicture() {}
};
