/*
 * Keeps one percentage line on a terminal, rewriting it in place: each change goes back to the
 * start of the line, and the destructor ends the line only when something was shown.
 */
#include "shell/terminalprogress.h"

#include <algorithm>

TerminalProgress::TerminalProgress(QTextStream& err, bool terminal, const store::Bilingual& label, bool english)
    : m_err(err), m_terminal(terminal), m_format(label.in(english) + batchtext::kPercent.in(english))
{}

TerminalProgress::~TerminalProgress()
{
    // m_shown stays at -1 when nothing was shown, either because the output is not a terminal or
    // because report was never called, and then no new line is written.
    if (m_shown < 0)
        return;
    m_err << '\n';
    m_err.flush();
}

void TerminalProgress::report(qint64 done, qint64 total)
{
    if (!m_terminal)
        return;
    // For example, 450 done out of 1000 gives 45. A total of zero or less counts as finished, at
    // 100, and the clamp holds counts outside the range between 0 and 100.
    const int percent = total > 0 ? int(std::clamp(done * 100 / total, qint64(0), qint64(100))) : 100;
    if (percent == m_shown)
        return;
    m_shown = percent;
    m_err << '\r' << m_format.arg(percent);
    m_err.flush();
}
