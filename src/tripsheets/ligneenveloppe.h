#pragma once

#include "store/linetype.h"

#include <QDate>
#include <QString>

namespace tripsheets {

// One trip-sheet line in memory, the twenty stored columns in their order.
// The header fields are filled only when a trip sheet is read; while lines are
// typed the header comes from the screen's header fields at save time.
struct LigneEnveloppe {
    QString encomp;
    qint16 ennume = 0;
    QString encoeq;
    qint16 enchau = 0;
    QDate endate;
    QString enperi;
    QString entype; // as stored; type() is its kind
    QString enfour;
    QString enlieu;
    QString enprov;
    QString ennufa;
    QDate endtfa;
    double enquan = 0;
    double entaux = 0;
    double enmont = 0;
    QString endevi;
    double enmtco = 0;
    QString entaxa;
    QString enchsc;
    QString enutil;

    bool operator==(const LigneEnveloppe&) const = default;
    std::optional<store::LineType> type() const { return store::lineTypeFromCode(entype); }
    bool estDistance() const { return type() == store::LineType::Distance; }
};

} // namespace tripsheets
