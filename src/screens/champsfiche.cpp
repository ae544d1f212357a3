/*
 * Turns tables of field definitions into line edits with buddy labels on a record screen, declares
 * each field to the screen through DeclarerChamp, and lays them out in a label-and-field grid. A
 * page holds either one such grid or two side by side; each page is added as a notebook tab and
 * listed in the screen's frames. A field's width follows its most characters. Labels are renamed
 * to English afterwards, found by their object names.
 */
#include "screens/champsfiche.h"

#include "app/appcontext.h"
#include "screens/ecranfiche.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// A null text, such as a label or a hint left out, gives an empty string.
QString texte(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

} // namespace

ChampsCrees CreerChamps(EcranFiche& fiche, QWidget* cadre, const std::vector<DefChamp>& defs)
{
    ChampsCrees crees;
    for (const DefChamp& def : defs) {
        const QString colonne = QString::fromLatin1(def.colonne);
        auto* field = new QLineEdit(cadre);
        field->setObjectName(QStringLiteral("txt") + colonne);
        if (def.longueur > 0)
            field->setMaxLength(def.longueur);
        QLabel* label = nullptr;
        // A field with no French label gets no label, but a null entry is still appended so that
        // the three lists stay aligned by index.
        if (def.labelFr) {
            label = new QLabel(texte(def.labelFr), cadre);
            label->setObjectName(QStringLiteral("lbl") + colonne);
            label->setBuddy(field);
        }
        Champ champ;
        champ.majuscules = def.majuscules;
        champ.curseurFin = def.curseurFin;
        // Emptying the status bar wins over any hint text; with neither, the field keeps the
        // Champ's own hint.
        if (def.videIndice)
            champ.indice = Indice::vider();
        else if (def.indiceFr || def.indiceEn)
            champ.indice = Indice::texte({texte(def.indiceFr), texte(def.indiceEn)});
        DeclarerChamp(fiche, field, champ);
        crees.labels << label;
        crees.champs << field;
        crees.aCote << def.aCote;
    }
    return crees;
}

QGridLayout* DisposerEnColonne(QWidget* cadre, const ChampsCrees& crees)
{
    auto* grille = new QGridLayout(cadre);
    // Starting before row 0 makes the first field open row 0, even when it is marked to go beside
    // another.
    int rang = -1;
    int colonne = 0;
    int colonnes = 2;
    for (int i = 0; i < crees.champs.size(); ++i) {
        if (crees.aCote[i] && rang >= 0) {
            // Each field uses two grid columns, label then edit. Example: fields A, B marked
            // beside, then C give A at row 0 columns 0–1, B at row 0 columns 2–3 and C at row 1
            // columns 0–1, and colonnes becomes 4.
            colonne += 2;
        } else {
            ++rang;
            colonne = 0;
        }
        if (crees.labels[i])
            grille->addWidget(crees.labels[i], rang, colonne);
        grille->addWidget(crees.champs[i], rang, colonne + 1);
        colonnes = std::max(colonnes, colonne + 2);
    }
    // The empty column and row after the last used ones take the spare space, which keeps the
    // fields packed at the top left.
    grille->setColumnStretch(colonnes, 1);
    grille->setRowStretch(rang + 1, 1);
    return grille;
}

namespace {

QWidget* page(EcranFiche& fiche, QTabWidget* onglets, const QString& nom, const QString& onglet)
{
    auto* page = new QWidget(onglets);
    page->setObjectName(nom);
    onglets->addTab(page, onglet);
    fiche.cadres << page;
    return page;
}

constexpr int kSansLimite = 32767; // a line edit's own most characters

QGridLayout* colonneDeChamps(EcranFiche& fiche, QWidget* cadre, const std::vector<DefChamp>& defs)
{
    const ChampsCrees crees = CreerChamps(fiche, cadre, defs);
    // A field is as wide as what it holds, and a long label takes two lines,
    // so that two fields fit on one row of a narrow page.
    const QFontMetrics metrics = cadre->fontMetrics();
    // Fields left at the line edit's own limit keep their width. Example: a limit of 5 gives the
    // width of six X plus 8 pixels.
    for (QLineEdit* field : crees.champs)
        if (field->maxLength() < kSansLimite)
            field->setMaximumWidth(metrics.horizontalAdvance(QString(field->maxLength() + 1, QLatin1Char('X'))) + 8);
    for (QLabel* label : crees.labels)
        if (label && metrics.horizontalAdvance(label->text()) > metrics.averageCharWidth() * 28)
            label->setWordWrap(true);
    return DisposerEnColonne(cadre, crees);
}

} // namespace

QGridLayout* PageDeChamps(EcranFiche& fiche, QTabWidget* onglets, const QString& nom, const QString& onglet,
                          const std::vector<DefChamp>& defs)
{
    return colonneDeChamps(fiche, page(fiche, onglets, nom, onglet), defs);
}

void PageDeChamps(EcranFiche& fiche, QTabWidget* onglets, const QString& nom, const QString& onglet,
                  const std::vector<DefChamp>& gauche, const std::vector<DefChamp>& droite)
{
    QWidget* cadre = page(fiche, onglets, nom, onglet);
    auto* colonnes = new QHBoxLayout(cadre);
    // Each side is its own widget with its own grid, aligned to the top; the stretch after them
    // keeps both against the left edge.
    for (const std::vector<DefChamp>* defs : {&gauche, &droite}) {
        auto* colonne = new QWidget(cadre);
        colonneDeChamps(fiche, colonne, *defs);
        colonnes->addWidget(colonne, 0, Qt::AlignTop);
    }
    colonnes->addStretch(1);
}

void LabelsAnglais(EcranFiche& fiche, const std::vector<DefChamp>& defs)
{
    if (!enAnglais(fiche.context.state))
        return;
    // Labels are searched by name anywhere in the form, so a definition whose label was never
    // created changes nothing; a null English text empties the label.
    for (const DefChamp& def : defs)
        if (auto* label = fiche.forme->findChild<QLabel*>(QStringLiteral("lbl") + QString::fromLatin1(def.colonne)))
            label->setText(texte(def.labelEn));
}
