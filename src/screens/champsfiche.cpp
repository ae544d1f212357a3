#include "screens/champsfiche.h"

#include "screens/ecranfiche.h"
#include "shell/appcontext.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QString texte(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

} // namespace

ChampsCrees CreerChamps(EcranFiche& fiche, QWidget* cadre, const std::vector<DefChamp>& defs)
{
    ChampsCrees crees;
    for (const DefChamp& def : defs) {
        const QString colonne = QString::fromLatin1(def.colonne);
        auto* label = new QLabel(texte(def.labelFr), cadre);
        label->setObjectName(QStringLiteral("lbl") + colonne);
        auto* field = new QLineEdit(cadre);
        field->setObjectName(QStringLiteral("txt") + colonne);
        if (def.longueur > 0)
            field->setMaxLength(def.longueur);
        label->setBuddy(field);
        Champ champ;
        champ.majuscules = def.majuscules;
        champ.curseurFin = def.curseurFin;
        if (def.videIndice)
            champ.indice = Indice::vider();
        else if (def.indiceFr || def.indiceEn)
            champ.indice = Indice::texte(texte(def.indiceFr), texte(def.indiceEn));
        DeclarerChamp(fiche, field, champ);
        crees.labels << label;
        crees.champs << field;
    }
    return crees;
}

void DisposerEnColonne(QWidget* cadre, const ChampsCrees& crees)
{
    auto* grille = new QGridLayout(cadre);
    for (int i = 0; i < crees.champs.size(); ++i) {
        grille->addWidget(crees.labels[i], i, 0);
        grille->addWidget(crees.champs[i], i, 1);
    }
    grille->setColumnStretch(2, 1);
    grille->setRowStretch(int(crees.champs.size()), 1);
}

void LabelsAnglais(EcranFiche& fiche, const std::vector<DefChamp>& defs)
{
    if (!enAnglais(fiche.context.state))
        return;
    for (const DefChamp& def : defs)
        if (auto* label = fiche.forme->findChild<QLabel*>(QStringLiteral("lbl") + QString::fromLatin1(def.colonne)))
            label->setText(texte(def.labelEn));
}
