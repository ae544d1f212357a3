#pragma once

#include "shell/batchtexts.h"

#include <QString>
#include <QTextStream>
#include <QtGlobal>

// How far long work has gone, on the error output when it is a terminal
// ("\rRegistre : 45 %", then a new line once done); a script, whose error
// output is a file or a pipe, is told nothing.
class TerminalProgress {
public:
    TerminalProgress(QTextStream& err, bool terminal, const store::Bilingual& label, bool english);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // Shown again only when the whole percentage changes.
    void report(qint64 done, qint64 total);

private:
    QTextStream& m_err;
    bool m_terminal;
    QString m_format; // %1 the percentage
    int m_shown = -1;
};
