#pragma once
// The group box: a panel drawn from the "groupbox" record with its caption bar on.

#include "skin/controls/TSkinPanel.h"

namespace skin {

class TSkinGroupBox : public TSkinPanel {
public:
    explicit TSkinGroupBox(TComponent* owner) : TSkinPanel(owner) {
        SetSkinDataName("groupbox");
        SetCaptionMode(true);
    }
};

}  // namespace skin
