#pragma once

#include "KRKit/Java/KRText.h"

namespace korvane {

// The static methods of the Java class KRJniShareKitHelper. A missing method does nothing.
extern "C" {

void KRShareKitInit();
/// Does nothing from one share until KRShareKitDidShowShareUI. The image is not passed on.
void KRShareKitSharePlatform(int platform, const KRText& title, const KRText& text, const engine::Object* image,
                             const KRText& link);
void KRShareKitShare(const KRText& title, const KRText& text, const engine::Object* image, const KRText& link);
/// The Java half has shown its share sheet, so the next share may start.
void KRShareKitDidShowShareUI();

} // extern "C"

} // namespace korvane
