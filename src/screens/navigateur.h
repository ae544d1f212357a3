#pragma once

#include <QFrame>

class QToolButton;

// One step of the navigator.
enum class Pas { Premier, Precedent, Suivant, Dernier };

// The record navigator "rs": first / previous / next / last arrows around its
// caption. Switched off it stays visible and its arrows do nothing.
class Navigateur : public QFrame {
    Q_OBJECT
public:
    explicit Navigateur(QWidget* parent = nullptr);
    QToolButton* premier() const { return m_premier; }
    QToolButton* precedent() const { return m_precedent; }
    QToolButton* suivant() const { return m_suivant; }
    QToolButton* dernier() const { return m_dernier; }

private:
    QToolButton* m_premier;
    QToolButton* m_precedent;
    QToolButton* m_suivant;
    QToolButton* m_dernier;
};
