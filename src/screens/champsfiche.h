#pragma once

#include <QList>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;
struct EcranFiche;

// One entry field of a record screen as a row of a table: the field is named
// "txt" + column and its label "lbl" + column. Texts are UTF-8; a hint left
// null leaves the status bar as it is.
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
};

struct ChampsCrees {
    QList<QLabel*> labels;
    QList<QLineEdit*> champs;
};

// Creates each field and its label in `cadre` (the screen lays them out) and
// declares how it is typed and what it hints.
ChampsCrees CreerChamps(EcranFiche& fiche, QWidget* cadre, const std::vector<DefChamp>& defs);
// Lays the fields out one under the other, each beside its label.
void DisposerEnColonne(QWidget* cadre, const ChampsCrees& crees);
// For an English profile, the English captions of the labels.
void LabelsAnglais(EcranFiche& fiche, const std::vector<DefChamp>& defs);
