#pragma once

#include "period/postingjournal.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;
struct AppContext;

// The posting journal of a company, newest first: the lines a posting kept
// print again, and the company's latest standing posting can be undone.
class frmJournal : public QWidget {
    Q_OBJECT
public:
    explicit frmJournal(AppContext& context);

    // Reads the journal of the company typed again.
    void recharger();
    // Wide enough for every column of the journal read.
    QSize sizeHint() const override;

protected:
    // Shown again, it reads the journal again: a posting made meanwhile shows.
    void showEvent(QShowEvent* event) override;

private:
    // The posting of the selected row; nothing, after saying so, when none is.
    const period::JournalEntry* choisi();
    void imprimer();
    void annuler();

    AppContext& m_context;
    QLineEdit* m_compagnie;
    QTableWidget* m_grille;
    QPushButton* m_imprimer;
    QPushButton* m_annuler;
    std::vector<period::JournalEntry> m_entrees;
    bool m_montre = false;
};
