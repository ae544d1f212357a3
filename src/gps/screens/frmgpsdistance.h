#pragma once

#include "app/appcontext.h"
#include "gps/distance.h"
#include "gps/gpstrips.h"
#include "tripsheets/screens/frmenv.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>

class CarteGps;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class QTimer;
namespace gps {
class TrackMap;
}

// Distance per jurisdiction from the trucks' GPS tracks: files chosen, the
// engine run off the screen's thread with a progress bar that can be
// cancelled, the result per unit and jurisdiction, its flags and the map;
// the report and the map saved or printed; trip sheets made from it.
class frmGpsDistance : public QWidget {
    Q_OBJECT
public:
    explicit frmGpsDistance(AppContext& context, QWidget* parent = nullptr);
    ~frmGpsDistance() override;

    bool enCalcul() const { return m_calcul != nullptr; }
    const std::optional<gps::Result>& resultat() const { return m_resultat; }
    // The trip-sheet window opened on the sheets last created.
    frmEnv* revue() const { return m_revue; }

signals:
    // A run ended: computed, refused or cancelled.
    void calculTermine();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Calcul;

    void ajouterFichiers();
    void retirerFichier();
    void choisirCompagnie();
    void calculer();
    void arreter();
    void termine();
    void montrerResultat();
    void signalementChoisi(int row);
    void imprimer();
    enum class Sortie { RapportPdf, RapportCsv, CartePng, CartePdf };
    void enregistrer(Sortie sortie);
    void creerEnveloppes();
    void etat();
    bool ecrire(const QString& file, const QByteArray& bytes);
    void message(const QString& text, QMessageBox::Icon icon = QMessageBox::Warning);
    // The period typed, 0 when none; nullopt (after saying so) when it is not a month.
    std::optional<int> periode();

    AppContext& m_context;
    QListWidget* m_fichiers;
    QLineEdit* m_compagnie;
    QComboBox* m_unite;
    QLineEdit* m_periode;
    QLineEdit* m_chauffeur;
    QPushButton* m_ajouter;
    QPushButton* m_retirer;
    QPushButton* m_calculer;
    QPushButton* m_arreter;
    QProgressBar* m_progression;
    QTableWidget* m_resultats;
    QListWidget* m_signalements;
    CarteGps* m_carte;
    QList<QPushButton*> m_sorties;
    QPushButton* m_enveloppes;

    std::shared_ptr<Calcul> m_calcul;
    QThread* m_fil = nullptr;
    QTimer* m_minuterie;
    std::optional<gps::Result> m_resultat;
    std::shared_ptr<gps::TrackMap> m_map;
    std::unique_ptr<gps::Stays> m_stays;
    std::vector<gps::FileSpan> m_spans;
    QString m_compagnieCalculee;
    QString m_uniteCalculee;
    int m_periodeCalculee = 0;
    QPointer<frmEnv> m_revue;
};
