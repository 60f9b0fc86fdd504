#pragma once
// The combo box with everything published.

#include "skin/controls/TSkinCustomComboBox.h"

namespace skin {

class TSkinComboBox : public TSkinCustomComboBox {
public:
    using TSkinCustomComboBox::TSkinCustomComboBox;
};

}  // namespace skin
