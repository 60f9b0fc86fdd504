/*
 * Gives a form its skinned frame, and sizes a form's client area inside that frame.
 * AttachSkinnedFrame creates a TSkinForm owned by the form, and SetClientSizeInFrame reads that
 * frame's margins.
 */
#include "app/SkinnedFrame.h"

namespace app {

skin::TSkinForm* AttachSkinnedFrame(vcl::TForm* form, skin::TSkinData* skin,
                                              skin::TSkinBorderIcons icons, vcl::TPopupMenu* systemMenu) {
    auto* frame = new skin::TSkinForm(form);
    frame->SetName("SkinForm1");
    frame->SetBorderIcons(icons);
    frame->DefCaptionFont()->SetName("Verdana");
    frame->DefCaptionFont()->SetHeight(-11);
    frame->DefCaptionFont()->SetColor(clBtnText);
    frame->DefInActiveCaptionFont()->SetName("Verdana");
    frame->DefInActiveCaptionFont()->SetHeight(-11);
    frame->DefInActiveCaptionFont()->SetColor(clBtnShadow);
    frame->SetSystemMenu(systemMenu);
    frame->SetUseDefaultSysMenu(false);
    // Last: a loaded skin is applied at once.
    frame->SetSkinData(skin);
    return frame;
}

void SetClientSizeInFrame(vcl::TForm* form, const skin::TSkinForm& frame, int width, int height) {
    // Once the window has a handle, the form sizes its client area itself. Before that, the outer
    // size is the client size plus the frame's margins: 370 x 227 with margins left 4, right 4,
    // top 30, bottom 4 gives 378 x 261.
    if (form->HandleAllocated()) {
        form->SetClientSize(width, height);
        return;
    }
    const TRect margins = frame.FrameMargins();
    form->SetBounds(form->Left(), form->Top(), width + margins.Left + margins.Right,
                    height + margins.Top + margins.Bottom);
}

}  // namespace app
