/*
 * Builds a status bar of five sunken label panels: a stretching hint panel on the left and four
 * fixed ones on the right. A one-second timer keeps the clock panel current. An application-wide
 * event filter catches key presses and flips the key panels. A key panel shows its state by being
 * enabled or greyed out.
 */
#include "screens/barreetat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTime>
#include <QTimer>

namespace {

QLabel* panneau(QStatusBar* bar, const QString& name, const QString& text, int stretch)
{
    auto* label = new QLabel(text, bar);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Sets a floor on every panel's width, the caption "SCRL" plus 12 pixels, so that an empty
    // panel does not collapse; the hint panel and the clock before it is first set start empty.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
    // A panel with a stretch goes on the left and takes the spare width; a stretch of 0 makes a
    // permanent panel on the right.
    if (stretch)
        bar->addWidget(label, stretch);
    else
        bar->addPermanentWidget(label);
    return label;
}

} // namespace

BarreEtat::BarreEtat(const QString& name, QWidget* parent) : QStatusBar(parent)
{
    setObjectName(name);
    setSizeGripEnabled(false);
    m_indice = panneau(this, QStringLiteral("Panel1"), QString(), 1);
    m_insert = panneau(this, QStringLiteral("Panel2"), QStringLiteral("INS"), 0);
    m_num = panneau(this, QStringLiteral("Panel3"), QStringLiteral("NUM"), 0);
    m_scroll = panneau(this, QStringLiteral("Panel4"), QStringLiteral("SCRL"), 0);
    m_heure = panneau(this, QStringLiteral("Panel5"), QString(), 0);
    montrerTouche(m_insert, m_insertOn);
    montrerTouche(m_num, m_numOn);
    montrerTouche(m_scroll, m_scrollOn);
    // The clock shows at once instead of after the first tick.
    heure();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &BarreEtat::heure);
    timer->start(1000);
    qApp->installEventFilter(this);
}

QString BarreEtat::indice() const { return m_indice->text(); }

void BarreEtat::setIndice(const QString& text) { m_indice->setText(text); }

void BarreEtat::montrerTouche(QLabel* panel, bool on) { panel->setEnabled(on); }

void BarreEtat::heure() { m_heure->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat)); }

bool BarreEtat::eventFilter(QObject* watched, QEvent* event)
{
    // One key press reaches several objects on its way; count it once, at the
    // widget that has the focus.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key held down repeats; only its first press flips the panel, so holding Insert makes
        // one change.
        if (!key->isAutoRepeat()) {
            if (key->key() == Qt::Key_Insert)
                montrerTouche(m_insert, m_insertOn = !m_insertOn);
            else if (key->key() == Qt::Key_NumLock)
                montrerTouche(m_num, m_numOn = !m_numOn);
            else if (key->key() == Qt::Key_ScrollLock)
                montrerTouche(m_scroll, m_scrollOn = !m_scrollOn);
        }
    }
    return QStatusBar::eventFilter(watched, event);
}
