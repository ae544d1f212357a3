#pragma once

#include "period/filedreturns.h"
#include "period/ifta.h"
#include "report/report.h"
#include "report/reportpages.h"
#include "shell/commandline.h"

#include <optional>

// The reports of a posted quarter, run without a window:
//   --ifta COMPANY FROM TO [--states A B] [--equipment A B] [--pdf FILE] [--csv FILE]
//          [--compare FILE [--compare-csv FILE]] [--file [--amended] [--force]]   (a PDF, a CSV or both)
//   --purchases COMPANY FROM TO [--states A B] [--equipment A B] --pdf FILE
//   --mileage COMPANY FROM TO [--states A B] [--equipment A B] --pdf FILE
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

// Reads the arguments after the option; nothing, with the reason in *error,
// when they do not make a request (the periods are checked by the rules).
// Only the return takes --csv, --compare, --compare-csv, --file, --amended and
// --force (these two only with --file), and may
// do without --pdf when --csv is given.
std::optional<PeriodArguments> parsePeriodArguments(const QStringList& arguments, bool forReturn, bool english,
                                                    QString* error);

// How the reports print without a window: numbers in the user's language,
// today's date.
store::report::PrintContext batchPrintContext(const QString& title, const QString& programFolder, bool english);

// A command that runs one report of the posted quarter on its selection.
BatchCommand periodReportCommand(const QString& option, const store::report::Definition& report,
                                 QVariantList (*values)(const period::IftaRequest&));
