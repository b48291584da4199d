#pragma once

#include "engine/core/KeepAlive.h"
#include "engine/scene/Node.h"

// A dialog is open for as long as it is a child of its scene, so a scene keeps no pointers that could go stale.
namespace ui {

/// The scene's topmost open dialog of a class, or null.
template <class Dialog>
Dialog* openDialog(const engine::Node& scene) {
    const auto& children = scene.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* dialog = dynamic_cast<Dialog*>(child->get())) return dialog;
    }
    return nullptr;
}

/// Takes a dialog off the stage without a report. It may be the caller, so it lives on to the end of the frame.
/// Null is ignored.
inline void removeDialog(engine::Node* dialog) {
    if (!dialog) return;
    engine::keepUntilFrameEnds(dialog);
    dialog->removeFromParent();
}

} // namespace ui
