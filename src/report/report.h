#pragma once

#include "report/reportcommand.h"
#include "report/reportlayout.h"

namespace store::report {

// A printed output: its layout and the command it is bound to.
struct Definition {
    Layout layout;
    Command command;
};

} // namespace store::report
