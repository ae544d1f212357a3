// The GPX track reader over whole files, for a unit of a known fleet.
#include "fuzzsupport.h"
#include "gpssupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratchFile(QStringLiteral("track.gpx"), data, size);
    static const gps::Fleet fleet = {{QStringLiteral("T101"), gps::OdometerUnit::Kilometres}};
    gps::ReadOptions options;
    options.fleet = &fleet;
    options.unit = QStringLiteral("T101");
    fuzz::checkTrackReader([&](const gps::ReadOptions& o, gps::Tracks& t) { gps::readTrackFile(path, o, t); }, options);
    return 0;
}
