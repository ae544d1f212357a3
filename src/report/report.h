#pragma once

#include "report/reportcommand.h"
#include "report/reportlayout.h"

#include <vector>

namespace store::report {

// A printed output: its layout and the command it is bound to.
struct Definition {
    Layout layout;
    Command command;
};

// The report of `reports` whose layout has that name, case aside; nullptr when
// none has.
inline const Definition* find(const std::vector<Definition>& reports, const QString& name)
{
    for (const Definition& report : reports)
        if (report.layout.name.compare(name, Qt::CaseInsensitive) == 0)
            return &report;
    return nullptr;
}

} // namespace store::report
