// The CSV reader of the devices' breadcrumbs over whole files: for any unit,
// and for a fleet whose units read their odometers in kilometres, in miles or
// not at all.
#include "fuzzsupport.h"
#include "gpssupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratchFile(QStringLiteral("track.csv"), data, size);
    const fuzz::TrackReader read = [&](const gps::ReadOptions& o, gps::Tracks& t) { gps::readTrackFile(path, o, t); };
    fuzz::checkTrackReader(read, gps::ReadOptions());
    static const gps::Fleet fleet = {{QStringLiteral("T1"), gps::OdometerUnit::Kilometres},
                                     {QStringLiteral("T2"), gps::OdometerUnit::Miles},
                                     {QStringLiteral("T3"), gps::OdometerUnit::None}};
    gps::ReadOptions options;
    options.fleet = &fleet;
    fuzz::checkTrackReader(read, options);
    return 0;
}
