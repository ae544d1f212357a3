#pragma once

#include "gps/gpstrips.h"
#include "period/postingjournal.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct AppContext;

// The posting journal of a company, newest first: the lines a posting kept
// print again, and the company's latest standing posting can be undone. Below
// it, the kept records of the GPS track files made into its trip sheets.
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
    void afficherFichiers(const std::vector<gps::KeptTrack>& fichiers);

    AppContext& m_context;
    QLineEdit* m_compagnie;
    QTableWidget* m_grille;
    QLabel* m_titreFichiers;
    QTableWidget* m_fichiers;
    QPushButton* m_imprimer;
    QPushButton* m_annuler;
    std::vector<period::JournalEntry> m_entrees;
    bool m_montre = false;
};
