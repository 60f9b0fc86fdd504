/*
 * Walks a form's control tree recursively and hands every control that implements SkinChangeAware
 * to a callback. The prepare and apply passes filter those controls by the skin each one reports.
 */
#include "skin/frame/SkinControlWalk.h"

namespace skin {

namespace {

// Each control is visited before its children, and only windowed controls are descended into.
void Visit(vcl::TControl* control, const std::function<void(SkinChangeAware&)>& visit) {
    if (auto* aware = dynamic_cast<SkinChangeAware*>(control)) visit(*aware);
    auto* windowed = dynamic_cast<vcl::TWinControl*>(control);
    if (!windowed) return;
    for (int i = 0; i < windowed->ControlCount(); ++i) Visit(windowed->Controls(i), visit);
}

}  // namespace

void ForEachSkinChangeAware(vcl::TForm* form, const std::function<void(SkinChangeAware&)>& visit) {
    if (form) Visit(form, visit);
}

void PrepareFormSkinChange(vcl::TForm* form, TSkinData* skin) {
    ForEachSkinChangeAware(form, [skin](SkinChangeAware& c) {
        if (c.SkinChangeData() == skin) c.PrepareSkinChange();
    });
}

void ApplyFormSkinChange(vcl::TForm* form, TSkinData* skin) {
    ForEachSkinChangeAware(form, [skin](SkinChangeAware& c) {
        // A null skin makes the apply pass reach every aware control, whereas a null skin in the
        // prepare pass reaches only controls whose own skin is null.
        if (!skin || c.SkinChangeData() == skin) c.ApplySkinChange();
    });
}

}  // namespace skin
