#pragma once
// What the edit tests share: a form with one edit holding the focus, the display's
// clipboard, and a small menu host that plays the skinned frame's part for popup menus
// (its controller shows the edit's context menu).

#include "ControlsTestSupport.h"
#include "base/ShortCut.h"
#include "skin/controls/TSkinEdit.h"
#include "skin/menus/SkinMenuHost.h"
#include "skin/menus/TSkinMenu.h"
#include "wm/WindowSystem.h"

namespace ctltest {

class TEditMenuHost : public TComponent, public skin::SkinMenuHost {
public:
    explicit TEditMenuHost(TComponent* owner) : TComponent(owner), engine(new skin::TSkinMenu(this)) {}
    skin::TSkinMenu* SkinMenuEngine() override { return engine; }
    skin::TSkinData* MenuSkinData() override { return skin; }
    void SkinMenuOpening() override {}
    skin::TSkinMenu* engine;
    skin::TSkinData* skin = nullptr;
};

struct EditTest : ControlsTest {
    TForm* form = nullptr;
    skin::TSkinEdit* edit = nullptr;
    int changes = 0;
    void SetUpEdit(bool skinned) {
        if (skinned) LoadSkin();
        form = MakeForm();
        edit = Place<skin::TSkinEdit>(form, {20, 20, 220, 40}, skinned);
        edit->OnChange = [this](TObject*) { ++changes; };
        form->Show();
        edit->SetFocus();
        h.ProcessPending();
    }
    wm::Display& Display() { return wm::WindowSystem::Current()->GetDisplay(); }
    // A key with modifiers held.
    void KeyWith(std::initializer_list<int> modifiers, int key) {
        for (int m : modifiers) h.KeyDown(m);
        h.Key(key);
        for (int m : modifiers) h.KeyUp(m);
    }
    void CtrlKey(int key) { KeyWith({base::VK_CONTROL}, key); }
};

}  // namespace ctltest
