#pragma once

#include <QWidget>

class QProgressBar;
class QTimer;
struct ProgramState;

// Shown while the program starts; counts 30 ticks, then tells start-up to go on.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTicks = 30;
    frmSplash(ProgramState& state, const QString& programFolder);
    int ticks() const { return m_ticks; }

signals:
    void finished();

private:
    void tick();

    QProgressBar* m_progress;
    QTimer* m_timer;
    int m_ticks = 0;
};
