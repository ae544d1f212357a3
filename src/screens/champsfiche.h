#pragma once

#include <QList>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
struct EcranFiche;

// One entry field of a record screen as a row of a table: the field is named
// "txt" + column and its label "lbl" + column. Texts are UTF-8; a hint left
// null leaves the status bar as it is, a French label left null makes no label.
struct DefChamp {
    const char* colonne;
    int longueur; // most characters typed, 0 for no limit
    const char* labelFr;
    const char* labelEn;
    const char* indiceFr = nullptr;
    const char* indiceEn = nullptr;
    bool majuscules = true;
    bool curseurFin = true;
    bool videIndice = false; // entering it empties the status bar whatever the language
    bool aCote = false;      // laid out on the row of the field before, after it
};

struct ChampsCrees {
    QList<QLabel*> labels; // null for a field without a label
    QList<QLineEdit*> champs;
    QList<bool> aCote;
};

// Creates each field and its label in `cadre` (the screen lays them out) and
// declares how it is typed and what it hints.
ChampsCrees CreerChamps(EcranFiche& fiche, QWidget* cadre, const std::vector<DefChamp>& defs);
// Lays the fields out one under the other, each beside its label, a field
// declared beside the one before on that one's row.
QGridLayout* DisposerEnColonne(QWidget* cadre, const ChampsCrees& crees);
// A page of the screen's notebook holding the fields, laid out in a column;
// the page (named `nom`) is one of the frames the states switch on and off,
// so the tabs can be turned in every state. Returns the page's layout.
QGridLayout* PageDeChamps(EcranFiche& fiche, QTabWidget* onglets, const QString& nom, const QString& onglet,
                          const std::vector<DefChamp>& defs);
// The same with the fields in two columns side by side.
void PageDeChamps(EcranFiche& fiche, QTabWidget* onglets, const QString& nom, const QString& onglet,
                  const std::vector<DefChamp>& gauche, const std::vector<DefChamp>& droite);
// For an English profile, the English captions of the labels.
void LabelsAnglais(EcranFiche& fiche, const std::vector<DefChamp>& defs);
