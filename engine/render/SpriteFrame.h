#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/files/SpriteSheet.h"
#include "engine/render/Quad.h"

namespace engine {

/// One picture within a texture, which it keeps alive. It never changes.
class SpriteFrame : public Object {
public:
    /// All of the texture, under the texture's name. Null for null.
    static SpriteFrame* createWithTexture(Texture* texture);
    /// `rect` is in points from the texture's top left corner.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);

    SpriteFrame(std::string name, Texture* texture, const FrameLayout& layout);

    const std::string& getName() const { return name_; }
    Texture* getTexture() const { return texture_; }
    /// In points, with the margin that the sheet trimmed off.
    Size getSize() const { return size_; }
    /// The part of that size which the picture covers, in points from the lower left corner.
    const Rect& getArea() const { return area_; }
    /// Of that part.
    const Rect& getTexCoords() const { return texCoords_; }

    /// The picture with the lower left corner of its full size at the origin. `color` is premultiplied.
    Quad makeQuad(Color4 color) const { return Quad::of(area_, texCoords_, color); }
    /// Only what lies within `part` (points from the lower left corner) of the picture, shown in `destination`.
    Quad makeQuad(const Rect& part, const Rect& destination, Color4 color) const;

private:
    std::string name_;
    RefPtr<Texture> texture_;
    Size size_;
    Rect area_;
    Rect texCoords_;
};

} // namespace engine
