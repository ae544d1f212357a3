#pragma once

#include "store/reportcommand.h"
#include "store/reportlayout.h"

namespace store::report {

// A printed output: its layout and the command it is bound to.
struct Definition {
    Layout layout;
    Command command;
};

} // namespace store::report
