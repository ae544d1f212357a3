#include "screens/navigateur.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

QToolButton* fleche(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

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
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_premier);
    layout->addWidget(m_precedent);
    layout->addWidget(caption, 1);
    layout->addWidget(m_suivant);
    layout->addWidget(m_dernier);
}
