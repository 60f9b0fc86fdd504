#pragma once
// The main menu of a skinned form: an ordinary main menu that also names the skin its
// menu bar and drop-downs are drawn with.

#include "skin/TSkinData.h"
#include "vcl/TMainMenu.h"

namespace skin {

class TSkinMainMenu : public vcl::TMainMenu {
public:
    explicit TSkinMainMenu(vcl::TComponent* owner) : TMainMenu(owner) {}

    TSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TSkinData* data) { skinData_ = data; }

private:
    TSkinData* skinData_ = nullptr;
};

}  // namespace skin
