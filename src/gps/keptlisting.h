#pragma once

#include "gps/gpstrips.h"
#include "store/bilingual.h"

#include <QList>
#include <QStringList>
#include <vector>

namespace gps {

// The kept records of the track files brought in, as the posting journal lists
// them after its postings: the window's grid and the command's lines show the
// same columns with the same words.
QList<store::Bilingual> keptTrackHeadings();
QStringList keptTrackCells(const KeptTrack& track, bool english);
// As plain text: a heading line that names the columns, then a line a record.
QStringList keptTrackLines(const std::vector<KeptTrack>& tracks, bool english);

} // namespace gps
