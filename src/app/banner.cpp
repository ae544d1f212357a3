/*
 * Builds the banner table from four fixed picture names in the program folder, each paired by
 * index with a link from the settings, and shows one entry at a time in a label. Entries are
 * counted from 1: afficher stores the number and loads entry − 1, the timer's changer picks one at
 * random, and a left click opens the link of the entry on show with the settings' browser command.
 * A picture that fails to load is replaced by the program's name as text.
 */
#include "app/banner.h"

#include "app/appcontext.h"
#include "app/desktop.h"

#include <QDir>
#include <QMouseEvent>
#include <QProcess>
#include <QTimer>

void remplirBannieres(ProgramState& state, const Settings& settings, const QString& programFolder)
{
    const QStringList pictures = {QStringLiteral("mainlogo.bmp"), QStringLiteral("Ban1.bmp"),
                                  QStringLiteral("Ban2.bmp"), QStringLiteral("Ban3.bmp")};
    state.Bannieres.clear();
    for (int i = 0; i < pictures.size(); ++i)
        state.Bannieres.append({QDir(programFolder).filePath(pictures[i]), settings.bannerLinks.value(i)});
    state.NbBannieres = int(state.Bannieres.size());
}

Banner::Banner(AppContext& context, QWidget* parent) : QLabel(parent), m_context(context)
{
    setObjectName(QStringLiteral("picBanner"));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("background: #0b3d6e; color: white; font-weight: bold;"));
    setFixedHeight(60);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setInterval(kInterval);
    connect(m_timer, &QTimer::timeout, this, &Banner::changer);
    m_timer->start();
    // Loads the first entry now rather than waiting ten seconds for the first tick.
    afficher(1);
}

void Banner::afficher(int entree)
{
    m_entree = entree;
    // value() returns an empty entry for a number out of range, such as 0 or any number while the
    // table is empty, so the text is shown instead.
    m_picture = QPixmap(m_context.state.Bannieres.value(entree - 1).image);
    if (m_picture.isNull()) {
        setPixmap({});
        setText(QStringLiteral("TORVA-TAXES"));
    } else {
        ajuster();
    }
}

void Banner::ajuster()
{
    // A narrow screen shows the whole picture, smaller, rather than its middle.
    if (m_picture.isNull())
        return;
    // Scaled only when wider than a label that already has a width, keeping proportions within
    // both sides: a 1200×120 picture in a 600×60 label becomes 600×60. Narrower pictures stay at
    // full size, centred.
    setPixmap(m_picture.width() > width() && width() > 0
                  ? m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  : m_picture);
}

void Banner::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // After the base class, so that ajuster reads the new width.
    ajuster();
}

void Banner::changer()
{
    if (m_context.state.NbBannieres < 1)
        return;
    // random() is below 1, so with 4 banners 4 × 0.99 + 1 = 4.96 truncates to 4 and 4 × 0 + 1
    // gives 1: every entry from 1 to 4 can come, the same one possibly twice in a row.
    afficher(int(m_context.state.NbBannieres * m_context.desktop.random() + 1));
}

void Banner::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ouvrirLien();
    QLabel::mousePressEvent(event);
}

void Banner::ouvrirLien()
{
    const QString link = m_context.state.Bannieres.value(m_entree - 1).link;
    QStringList command = QProcess::splitCommand(m_context.settings.browserCommand);
    // The browser command is split like a command line: its first word is the program, the other
    // words plus the link its arguments. A missing link or command, or a program that did not
    // start, gives a beep.
    if (link.isEmpty() || command.isEmpty() || !m_context.desktop.startProgram(command.takeFirst(), command << link))
        m_context.desktop.beep();
}
