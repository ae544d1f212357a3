#pragma once

#include "period/filedreturns.h"
#include "period/ifta.h"
#include "report/report.h"
#include "report/reportpages.h"
#include "shell/commandline.h"

#include <optional>

// The reports of a posted quarter, run without a window, each to a PDF, a CSV
// or both: the IFTA return (which may also be compared with the one filed for
// its quarter, and filed), the purchases and the mileage.
BatchCommand iftaCommand();
BatchCommand purchasesCommand();
BatchCommand mileageCommand();

// What those commands are given.
struct PeriodArguments {
    period::IftaRequest request;
    QString pdf;
    QString csv;
    // The return's own: the comparison with the return filed for its quarter,
    // and whether to keep it as filed.
    QString comparePdf;
    QString compareCsv;
    bool file = false;
    // With --file: an amended return of a selection filed before, and filing
    // over the checks' findings (recorded on the return).
    period::FilingChoice filing;
};

// What those commands take; only the return takes --compare, --compare-csv,
// --file, --amended and --force.
CommandArguments periodArguments(bool forReturn);
// The request read from them; refuses (WrongArguments) --amended or --force
// without --file, --compare-csv without --compare, and reversed ranges.
PeriodArguments readPeriodArguments(const ArgumentValues& values);

// How the reports print without a window: numbers in the user's language,
// today's date.
store::report::PrintContext batchPrintContext(const QString& title, const QString& programFolder, bool english);

// A command that runs one report of the posted quarter on its selection.
BatchCommand periodReportCommand(const QString& option, const store::report::Definition& report,
                                 QVariantList (*values)(const period::IftaRequest&));
