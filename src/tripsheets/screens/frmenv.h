#pragma once

#include "screens/ecranfiche.h"
#include "store/linetype.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/odometre.h"
#include "tripsheets/screens/grillelignes.h"

#include <QMessageBox>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollBar;
namespace store {
class Connection;
class Refusal;
}

// The trip-sheet screen: a header, a grid of seven rows over the trip sheet's
// lines and the record screens' buttons. Each window keeps its own connection,
// lines, mode and scroll position for its whole life.
class frmEnv : public QWidget {
    Q_OBJECT
public:
    // The columns of the grid, left to right.
    enum Colonne { Type, Four, Lieu, Prov, Nufa, Dtfa, Quan, Taux, Mont, Devi, NbColonnes };
    // The header fields, in their focus order.
    enum ChampEntete { Comp, Coeq, Chau, Nume, Date, Peri, NbChamps };
    static constexpr int kRangees = GrilleLignes::kRangees;

    explicit frmEnv(AppContext& context, QWidget* parent = nullptr);
    ~frmEnv() override;

    // Adding, modifying, searching and browsing, or idle.
    EditMode ModeEnveloppe() const { return m_mode; }
    const tripsheets::Lignes& lignes() const { return m_grille.lignes(); }
    const GrilleLignes& grille() const { return m_grille; }
    // Shows these trip sheets as a search would have found them, the first
    // one on screen, for review.
    void montrerEnveloppes(std::vector<tripsheets::CleEnveloppe> cles);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building and showing (frmenv.cpp).
    QWidget* construireEntete();
    QWidget* construireLignes(QWidget* parent);
    void ordreDeFocus();
    void LangueLabels();
    void ViderChamps();
    void RendreDisable();
    void RendreEnable(int rangee);
    void ToutVisible();
    void InitialiserVariables();
    void AfficherDonnees();
    void AfficherDonnees2();
    void defiler(int valeur);
    void placerDefilement();
    // The scroll bar works while a trip sheet is typed or a found one is shown.
    void activerDefilement();
    // Tab or Enter from the last cell of row 6: one line down, to its type cell.
    void ligneSuivante();
    void montrerCellules(int rangee, bool distance);
    void titres(bool distance);
    void colorerMontant(int rangee);
    void indice(const store::Bilingual& texte);
    // Selects the whole text of a field just entered, also when a mouse press
    // brought the focus there (the press would place the caret afterwards).
    static void selectionner(QLineEdit* field);
    void message(const QString& text, const QString& title, QMessageBox::Icon icon = QMessageBox::Information);
    void refuser(const store::Refusal& refus);
    // The window's own connection, opened again if the store was out of reach
    // when the window opened. Throws store::DbError.
    store::Connection& connexion();
    bool enSaisie() const { return m_mode == EditMode::Add || m_mode == EditMode::Modify; }

    // The header (frmenventete.cpp).
    void declarerEntete();
    bool quitterCompagnie();
    bool quitterEquipement();
    bool quitterChauffeur();
    bool quitterDate();
    bool quitterPeriode();
    tripsheets::EnteteSaisie saisie() const;

    // The cells (frmenvlignes.cpp).
    void declarerCellules();
    void entrerCellule(Colonne colonne, int rangee);
    bool quitterType(int rangee);
    bool quitterTexte(Colonne colonne, int rangee);
    bool quitterProvince(int rangee);
    bool quitterDateFacture(int rangee);
    bool quitterQuantite(int rangee);
    bool quitterPrix(int rangee);
    bool quitterMontant(int rangee);
    void typeAchat(int rangee, store::LineType type);
    void typeDistance(int rangee);
    void dateDeLaRangeeDessus(int rangee);
    void ajouterLigne(int rangee);
    void ecrireMontant(int rangee, double quantite, double prix);
    tripsheets::LigneEnveloppe& ligne(int rangee);
    // The number in the line list of the line the row shows: the odometer
    // offers follow the list, whatever row a line is scrolled into.
    int numeroLigne(int rangee) const;
    std::optional<double> nombre(Colonne colonne, int rangee) const;

    // The buttons and the search (frmenvboutons.cpp).
    void declarerBoutons();
    bool ajouter();
    bool requete();
    bool lancer();
    bool modifier();
    bool confirmer();
    bool effacer();
    bool annuler();
    // Every typed line passes the file import's whole-line check before a
    // save; the first refused is shown, its message told, the focus in its cell.
    bool lignesAdmises();
    void montrerLigne(int numero);
    // The check of the field being typed in, as a button's click runs it;
    // false when it refused the value.
    bool quitterChampCourant();
    bool enregistrer();
    void deplacer(Pas pas);
    void parcourir(std::vector<tripsheets::CleEnveloppe> trouvees);
    void montrerResultat();
    void repos();

    AppContext& m_context;
    EcranFiche m_fiche;
    std::unique_ptr<store::Connection> m_connexion;
    GrilleLignes m_grille;
    tripsheets::OdometreDepart m_odo;
    EditMode m_mode = EditMode::None;
    // The search's result and the trip sheet shown from it; a modified trip
    // sheet is saved over the one it was read as.
    std::vector<tripsheets::CleEnveloppe> m_resultat;
    int m_position = -1;
    std::optional<tripsheets::EnveloppeLue> m_lue;

    QWidget* m_fraMain = nullptr;
    QWidget* m_fraLignes = nullptr;
    QLineEdit* m_entete[NbChamps] = {};
    QLabel* m_labels[NbChamps] = {};
    QLineEdit* m_Textconome = nullptr;
    QLineEdit* m_Textchnomc = nullptr;
    QLabel* m_lblTitreTab[NbColonnes] = {};
    QLineEdit* m_cellules[NbColonnes][kRangees] = {};
    QScrollBar* m_VS = nullptr;
};
