#include "screens/navigateur.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <optional>

namespace {

QToolButton* fleche(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Keeps the caption between the arrows while the navigator is wide enough
// to show it whole there, and puts it on a line of its own above them when
// a narrow frame would cut it.
class Disposition : public QObject {
public:
    Disposition(QFrame* navigateur, QLabel* legende, const QList<QToolButton*>& fleches)
        : QObject(navigateur), m_navigateur(navigateur), m_legende(legende), m_fleches(fleches),
          m_grille(new QGridLayout(navigateur))
    {
        m_grille->setContentsMargins(1, 1, 1, 1);
        m_grille->setSpacing(0);
        placer(false);
        navigateur->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_navigateur && event->type() == QEvent::Resize) {
            // Decided on the width alone, so that the height it changes
            // cannot bring it back.
            int besoin = m_legende->fontMetrics().horizontalAdvance(m_legende->text()) + 2;
            for (const QToolButton* f : std::as_const(m_fleches))
                besoin += f->sizeHint().width();
            placer(m_navigateur->contentsRect().width() < besoin);
        }
        return false;
    }

private:
    void placer(bool dessus)
    {
        if (m_dessus && *m_dessus == dessus)
            return;
        m_dessus = dessus;
        m_grille->removeWidget(m_legende);
        for (QToolButton* f : std::as_const(m_fleches))
            m_grille->removeWidget(f);
        // Between: the caption takes the middle column and the room left.
        // Above: it spans the four columns the arrows share evenly.
        const int rangee = dessus ? 1 : 0;
        for (int i = 0; i < 4; ++i) {
            const int colonne = dessus || i < 2 ? i : i + 1;
            m_grille->addWidget(m_fleches[i], rangee, colonne);
        }
        if (dessus)
            m_grille->addWidget(m_legende, 0, 0, 1, 4);
        else
            m_grille->addWidget(m_legende, 0, 2);
        for (int colonne = 0; colonne < 5; ++colonne)
            m_grille->setColumnStretch(colonne, dessus ? int(colonne < 4) : int(colonne == 2));
    }

    QFrame* m_navigateur;
    QLabel* m_legende;
    QList<QToolButton*> m_fleches;
    QGridLayout* m_grille;
    std::optional<bool> m_dessus;
};

} // namespace

Navigateur::Navigateur(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("rs"));
    setFrameShape(QFrame::StyledPanel);
    m_premier = fleche(this, "rsPremier", QStringLiteral("|◀"));
    m_precedent = fleche(this, "rsPrecedent", QStringLiteral("◀"));
    m_suivant = fleche(this, "rsSuivant", QStringLiteral("▶"));
    m_dernier = fleche(this, "rsDernier", QStringLiteral("▶|"));
    auto* caption = new QLabel(QStringLiteral("Data1"), this);
    caption->setObjectName(QStringLiteral("rsCaption"));
    caption->setAlignment(Qt::AlignCenter);
    new Disposition(this, caption, {m_premier, m_precedent, m_suivant, m_dernier});
}
