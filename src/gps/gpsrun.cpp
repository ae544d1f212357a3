/*
 * Performs one whole run: reads every file into one shared Tracks, finishes it, then computes
 * distances on the shipped boundaries and returns the result with the unit, ping and file-span
 * counts. Progress from both stages is mapped onto one scale, reading filling the first half and
 * computing the second.
 */
#include "gps/gpsrun.h"

namespace gps {

Run runDistances(const QStringList& files, RunOptions options)
{
    const auto report = [&options](qint64 done, qint64 total) {
        if (options.progress)
            options.progress(done, total);
    };
    Tracks tracks;
    const qint64 count = files.size();
    for (qint64 i = 0; i < count; ++i) {
        // Each file counts the same, whatever its size.
        options.read.progress = [&report, i, count](qint64 done, qint64 total) {
            // With 4 files, file 1 reporting 50 of 100 gives report(150, 800): file i fills
            // i/(2·count) to (i+1)/(2·count) of the run. qMax keeps the total above zero when a
            // reader reports a total of 0.
            report(i * total + done, count * qMax<qint64>(total, 1) * 2);
        };
        readTrackFile(files[i], options.read, tracks);
    }
    tracks.finish();
    ComputeOptions compute;
    compute.pieces = options.pieces;
    // The engine's done is added to its own total, so it fills from one half to the whole.
    compute.progress = [&report](qint64 done, qint64 total) { report(total + done, total * 2); };
    Run run;
    run.result = computeDistances(Boundaries::shipped(), tracks, compute);
    run.units = qsizetype(tracks.units().size());
    run.pings = tracks.pingCount();
    run.spans = tracks.fileSpans();
    return run;
}

} // namespace gps
