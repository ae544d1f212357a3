/*
 * Builds --mileage as a period report over milEquipReport.
 */
#include "period/iftareports.h"
#include "shell/periodcommands.h"

BatchCommand mileageCommand()
{
    return periodReportCommand(QStringLiteral("--mileage"), period::milEquipReport(), period::milEquipValues);
}
