#pragma once
// The list box with everything published.

#include "skin/controls/TSkinCustomListBox.h"

namespace skin {

class TSkinListBox : public TSkinCustomListBox {
public:
    using TSkinCustomListBox::TSkinCustomListBox;
};

}  // namespace skin
