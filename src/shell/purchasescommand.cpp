/*
 * Builds --purchases as a period report over achatsCarbReport.
 */
#include "period/iftareports.h"
#include "shell/periodcommands.h"

BatchCommand purchasesCommand()
{
    return periodReportCommand(QStringLiteral("--purchases"), period::achatsCarbReport(), period::achatsCarbValues);
}
