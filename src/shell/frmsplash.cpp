/*
 * Shows the frameless start-up splash: the logo read from the program folder, the product name,
 * the version and a progress bar without text. A one-millisecond timer calls tick, which advances
 * a counter and the bar up to kTicks, then stops the timer and emits finished once. The widget
 * deletes itself when it is closed. Building it also sets UsagerUnique in the shared state to
 * true.
 */
#include "shell/frmsplash.h"

#include "app/programstate.h"

#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash(ProgramState& state, const QString& programFolder)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The frmSplash selector is the widget's class name, so the dark background applies to the
    // splash itself and white text to every label on it.
    setStyleSheet(QStringLiteral("frmSplash { background: #0b3d6e; } QLabel { color: white; }"));

    auto* layout = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    // A logo file that is missing or unreadable gives a null pixmap, and the label shows nothing.
    logo->setPixmap(QPixmap(programFolder + QStringLiteral("/mainlogo.bmp")));
    logo->setAlignment(Qt::AlignCenter);
    auto* product = new QLabel(QStringLiteral("LE QUENTARIS DU       CAMIONNAGE"), this);
    product->setObjectName(QStringLiteral("lblProductName"));
    product->setWordWrap(true);
    product->setAlignment(Qt::AlignCenter);
    QFont big = product->font();
    big.setPointSize(20);
    big.setBold(true);
    product->setFont(big);
    auto* tm = new QLabel(QStringLiteral("TM"), this);
    tm->setAlignment(Qt::AlignRight);
    auto* version = new QLabel(this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignRight);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setTextVisible(false);
    layout->addWidget(logo);
    layout->addWidget(product);
    layout->addWidget(tm);
    layout->addWidget(version);
    layout->addWidget(m_progress);
    resize(460, 300);

    // The program is marked as single-profile while the splash is built; anything that reads
    // UsagerUnique afterwards sees true unless it is set again.
    state.UsagerUnique = true;
    m_ticks = 0;
    m_progress->setRange(0, kTicks);
    m_progress->setValue(0);
    version->setText(programVersionLabel());

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // The interval asks for one millisecond, so the bar fills after kTicks timeouts; the actual
    // time depends on how fast the event loop delivers them.
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::tick);
    m_timer->start();
}

void frmSplash::tick()
{
    ++m_ticks;
    m_progress->setValue(m_ticks);
    // Equality fires once: the timer stops at the same tick, so no later tick passes kTicks or
    // emits finished again.
    if (m_ticks == kTicks) {
        m_timer->stop();
        emit finished();
    }
}
