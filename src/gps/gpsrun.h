#pragma once

#include "gps/distance.h"

#include <QStringList>
#include <functional>
#include <vector>

// One run from files to distances, as the GPS window and the commands make
// it: every file read into one set of tracks, then the engine over them.
namespace gps {

struct RunOptions {
    ReadOptions read; // its progress is the run's own
    std::function<void(const Piece&)> pieces;
    // Over the whole run: reading the files fills the first half, the engine
    // the second. What it throws ends the run and comes out of it.
    std::function<void(qint64 done, qint64 total)> progress;
};

struct Run {
    Result result;
    qsizetype units = 0;
    qint64 pings = 0;
    std::vector<FileSpan> spans;
};

// On the shipped boundaries. Throws what the readers throw (store::Refusal
// naming the file and line) before anything is computed.
Run runDistances(const QStringList& files, RunOptions options);

} // namespace gps
