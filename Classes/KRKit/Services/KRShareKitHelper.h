#pragma once

#include "KRKit/Java/KRJniShareKitHelper.h"
#include "engine/core/Geometry.h"

namespace korvane {

/// The target of a share; other numbers mean something to the Java half alone.
enum class KRShareKitPlatform { Any = 0 };

/// Hands a title, a text and a link to the Java half's share sheet, one share at a time.
class KRShareKitHelper {
public:
    static void initShareKit() { KRShareKitInit(); }
    static void shareContent(KRShareKitPlatform platform, const KRText& title, const KRText& text,
                             const engine::Object* image, const KRText& link) {
        KRShareKitSharePlatform(static_cast<int>(platform), title, text, image, link);
    }
    static void shareContent(const KRText& title, const KRText& text, const engine::Object* image, const KRText& link) {
        shareContent(KRShareKitPlatform::Any, title, text, image, link);
    }
    /// The share sheet has no anchor on this platform.
    static void setShareFromRect(const engine::Rect&) {}
};

/// Logs how a share ended.
class KRShareKitCallback {
public:
    static void didShare(KRShareKitPlatform platform);
    static void didShareFailed(KRShareKitPlatform platform, const KRText& message);
};

} // namespace korvane
